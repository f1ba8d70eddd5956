#pragma once
// The one state kept between runs: integers and reals by key, in one small text file in the user's
// configuration folder. An absent key reads 0. Writing an unchanged value does nothing; changes reach
// the disk within a second, at a scene change and at exit, by write-and-rename.
//
// The file holds a line a key, "int KEY=VALUE" or "real KEY=VALUE". Bytes of a key that would break
// the line (controls, spaces, '=', '#', '%') are written as %XX, so any key comes back as it went in.

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nl {

class Preferences {
public:
    /// Kept in memory only.
    Preferences() = default;
    /// Read from and written to this file. A damaged line or a non-finite number reads as absent and
    /// the other keys survive.
    explicit Preferences(std::filesystem::path file);
    ~Preferences();
    /// $XDG_CONFIG_HOME/nightlatch/preferences, or ~/.config/nightlatch/preferences.
    static std::filesystem::path defaultFile();

    /// A key written as the other kind reads converted (a real towards zero).
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    bool has(std::string_view key) const;

    /// Writes to disk once half a second has passed since the first unsaved change; called each frame.
    void tick() { tick(std::chrono::steady_clock::now()); }
    void tick(std::chrono::steady_clock::time_point now);
    /// Writes now if anything is unsaved. A folder that cannot be written gives one clear line on
    /// standard error, once, and play goes on with the values in memory; a later flush tries again.
    /// A file that exists but could not be read is never written over, so no kept key is lost.
    void flush();
    /// Something is not on disk yet.
    bool dirty() const { return dirty_; }
    /// Problems met while reading, for the rig and the tests.
    const std::vector<std::string>& warnings() const { return warnings_; }

private:
    struct Value {
        bool real;
        int i;
        float f;
    };
    void load();
    bool save();
    void markDirty();
    void complain(const std::string& why);
    void warn(std::string line) { warnings_.push_back(std::move(line)); }
    std::map<std::string, Value, std::less<>> values_;
    std::optional<std::filesystem::path> file_;
    bool dirty_ = false;
    bool complained_ = false;
    /// The file was there but could not be read.
    bool untrusted_ = false;
    std::chrono::steady_clock::time_point dirtySince_{};
    std::vector<std::string> warnings_;
};

}  // namespace nl

#pragma once
// The one state kept between runs: integers and reals by key, in one small text file in the user's
// configuration folder. An absent key reads 0. Writing an unchanged value does nothing; changes reach
// the disk within a second, at a scene change and at exit, by write-and-rename.

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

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

    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    bool has(std::string_view key) const;

    /// Writes to disk if something changed and a second has passed since the first unsaved change.
    void tick();
    /// Writes now if anything is unsaved. A folder that cannot be written gives one clear line on
    /// standard error, once, and play goes on.
    void flush();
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
    void markDirty();
    std::map<std::string, Value, std::less<>> values_;
    std::optional<std::filesystem::path> file_;
    bool dirty_ = false;
    bool complained_ = false;
    std::chrono::steady_clock::time_point dirtySince_{};
    std::vector<std::string> warnings_;
};

}  // namespace nl

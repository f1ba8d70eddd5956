/*
 * Keeps integers and reals by key in memory and mirrors them to one text file. The constructor
 * loads the file into values_, the getters read that map, and the setters mark it dirty only when
 * the stored value differs. tick() and the destructor lead to flush(), which has save() write the
 * whole map to a second file and rename it over the first. Without a file the object never becomes
 * dirty, so save() and complain() can use file_ unchecked. A file that load() could not open sets
 * untrusted_, and save() then refuses to write.
 */
#include "platform/preferences/preferences.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>

#include <fmt/format.h>

namespace nl {

namespace {

using std::chrono::steady_clock;

// Per-frame writes of a dragged slider are gathered this long before they go to disk.
constexpr auto kSaveAfter = std::chrono::milliseconds(500);
// Ours is a few hundred bytes; anything much bigger is not ours to read whole.
constexpr std::size_t kLargestFile = 1 << 20;

// Bytes from 0x80 up pass, so UTF-8 keys stay readable in the file. escapeKey and unescapeKey must
// share this test, or a key saved by one would be refused by the other.
bool mustEscape(unsigned char c) {
    return c <= ' ' || c == 0x7f || c == '=' || c == '#' || c == '%';
}

// The key "a b" is written "a%20b". Escaping '%' as well keeps a key that really contains "%20"
// apart from one with a space.
std::string escapeKey(std::string_view key) {
    std::string out;
    for (unsigned char c : key) {
        if (mustEscape(c))
            out += fmt::format("%{:02X}", c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Undoes escapeKey and takes hex digits of either case. An empty result means the key is damaged,
// and load() then drops its line.
std::optional<std::string> unescapeKey(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // Both digits must lie inside the text: at i = 0 "%3D" (size 3) passes, while "%3"
            // (size 2) is refused.
            if (i + 2 >= text.size()) return std::nullopt;
            const int hi = hexDigit(text[i + 1]), lo = hexDigit(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (mustEscape(static_cast<unsigned char>(c))) {
            return std::nullopt;  // never written like this: not our line
        } else {
            out += c;
        }
    }
    return out;
}

// from_chars stops quietly at the first byte it cannot use, so "12x" would read as 12; comparing
// end with the end of the text refuses that. It ignores the locale, so a real uses a point
// everywhere, and it reports a number too large for T through ec.
template <class T>
std::optional<T> parseWhole(std::string_view text) {
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    load();
}

Preferences::~Preferences() {
    flush();
}

// Only works out a path and creates nothing. When XDG_CONFIG_HOME is unset or relative, HOME comes
// next, then the home folder in the password database, then .config under the working directory.
std::filesystem::path Preferences::defaultFile() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    if (!home || !home[0])
        if (const passwd* user = ::getpwuid(::getuid())) home = user->pw_dir;
    std::filesystem::path base;
    // The XDG rule: only an absolute path counts. Never a shared folder such as /tmp, where another
    // user could lay a trap for the file.
    if (xdg && xdg[0] == '/')
        base = xdg;
    else if (home && home[0])
        base = std::filesystem::path(home) / ".config";
    else
        base = ".config";
    return base / "nightlatch" / "preferences";
}

// ---- reading -----------------------------------------------------------------------------------------

void Preferences::load() {
    std::error_code ec;
    // Having no file yet is an ordinary first start: no warning, and saving stays allowed.
    if (!std::filesystem::exists(*file_, ec)) return;
    std::ifstream in(*file_, std::ios::binary);
    // Opening a directory as a stream can succeed on Linux, so that case is asked about
    // separately.
    if (!in || std::filesystem::is_directory(*file_, ec)) {
        untrusted_ = true;
        warn("could not be read, so it will not be written over");
        return;
    }
    // One byte more than the limit, so that a file of exactly 1048576 bytes can be told from a
    // longer one.
    std::string bytes(kLargestFile + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kLargestFile) {
        bytes.resize(kLargestFile);
        warn("is far too large; only its first megabyte was read");
    }

    std::size_t start = 0;
    for (int number = 1; start < bytes.size(); ++number) {
        const std::size_t end = bytes.find('\n', start);
        std::string_view line(bytes.data() + start, (end == std::string::npos ? bytes.size() : end) - start);
        start = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos) {
            // Every line we write ends in a newline: one without was cut short.
            warn(fmt::format("line {} is cut short and was ignored", number));
            break;
        }
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;

        // In "int volume=5" the space is at 3 and the equals sign at 10, which leaves "volume" and
        // "5". The first equals sign ends the key, as one inside a key is written %3D. In "int=5
        // x" the sign comes before the space, so the line is refused.
        const std::size_t space = line.find(' '), equals = line.find('=');
        if (space == std::string_view::npos || equals == std::string_view::npos || equals < space) {
            warn(fmt::format("line {} is damaged and was ignored", number));
            continue;
        }
        const std::string_view type = line.substr(0, space);
        const std::optional<std::string> key = unescapeKey(line.substr(space + 1, equals - space - 1));
        const std::string_view text = line.substr(equals + 1);
        Value v{};
        bool ok = key.has_value();
        if (ok && type == "int") {
            const auto i = parseWhole<int>(text);
            ok = i.has_value();
            v = {false, i.value_or(0), 0};
        } else if (ok && type == "real") {
            const auto f = parseWhole<float>(text);
            ok = f.has_value();
            // from_chars accepts "nan" and "inf", so they parse well and need this test of their
            // own.
            if (ok && !std::isfinite(*f)) {
                warn(fmt::format("line {}: {} is not a finite number and reads as absent", number, *key));
                continue;
            }
            v = {true, 0, f.value_or(0)};
        } else {
            ok = false;
        }
        if (!ok) {
            warn(fmt::format("line {} is damaged and was ignored", number));
            continue;
        }
        // A key met twice keeps its last good line.
        values_[*key] = v;
    }
}

bool Preferences::has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int Preferences::getInt(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    if (!it->second.real) return it->second.i;
    const float f = std::trunc(it->second.f);
    constexpr float lo = static_cast<float>(std::numeric_limits<int>::min());
    // 2147483647 has no exact float and rounds up to 2147483648. Comparing with >= catches that
    // value too, whose cast to int would be undefined.
    constexpr float hi = static_cast<float>(std::numeric_limits<int>::max());
    return f <= lo   ? std::numeric_limits<int>::min()
           : f >= hi ? std::numeric_limits<int>::max()
                     : static_cast<int>(f);
}

float Preferences::getFloat(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    return it->second.real ? it->second.f : static_cast<float>(it->second.i);
}

// ---- writing -----------------------------------------------------------------------------------------

void Preferences::setInt(std::string_view key, int value) {
    auto it = values_.find(key);
    // Replacing a real 5 by an int 5 does count as a change, because the stored kind changes with
    // it.
    if (it != values_.end() && !it->second.real && it->second.i == value) return;
    values_.insert_or_assign(std::string(key), Value{false, value, 0});
    markDirty();
}

void Preferences::setFloat(std::string_view key, float value) {
    auto it = values_.find(key);
    // Compared bit for bit, so that a NaN written every frame is still "unchanged".
    if (it != values_.end() && it->second.real &&
        std::bit_cast<std::uint32_t>(it->second.f) == std::bit_cast<std::uint32_t>(value))
        return;
    values_.insert_or_assign(std::string(key), Value{true, 0, value});
    markDirty();
}

void Preferences::markDirty() {
    // The wait runs from the first unsaved change and later ones do not restart it; otherwise a
    // slider dragged without a pause would put off the save for as long as it moved.
    if (!file_ || dirty_) return;
    dirty_ = true;
    dirtySince_ = steady_clock::now();
}

void Preferences::tick(steady_clock::time_point now) {
    if (dirty_ && now - dirtySince_ >= kSaveAfter) flush();
}

void Preferences::flush() {
    if (!dirty_) return;
    // After a failure dirty_ stays set and the wait starts anew, so tick() tries again half a
    // second later and not on the very next frame.
    if (save())
        dirty_ = false;
    else
        dirtySince_ = steady_clock::now();  // tried again in a while, quietly
}

void Preferences::complain(const std::string& why) {
    // Failed saves are retried about twice a second; one line for the object's whole life keeps
    // them from flooding the console.
    if (complained_) return;
    complained_ = true;
    std::fprintf(stderr, "nightlatch: cannot save settings to %s (%s); they last until the game closes\n",
                 file_->c_str(), why.c_str());
}

bool Preferences::save() {
    if (untrusted_) {
        complain("it could not be read, and writing would lose what it holds");
        return false;
    }
    // The heading starts with '#', which load() skips. The file is built from the map alone, in
    // key order.
    std::string text = "# Nightlatch settings\n";
    for (const auto& [key, v] : values_) {
        if (v.real && !std::isfinite(v.f)) continue;  // it would read back as absent anyway
        // With no precision given, fmt writes the shortest digits that read back as the same
        // float, so a value does not drift from run to run.
        text += v.real ? fmt::format("real {}={}\n", escapeKey(key), v.f)
                       : fmt::format("int {}={}\n", escapeKey(key), v.i);
    }

    const std::filesystem::path folder = file_->parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        complain(ec.message());
        return false;
    }
    // A file marked read-only by its owner is left alone, though its folder would let us replace it.
    if (::access(file_->c_str(), F_OK) == 0 && ::access(file_->c_str(), W_OK) != 0) {
        complain("the file is read-only");
        return false;
    }

    // In the same folder as the real file, because rename() can replace a file in one step only
    // within one file system.
    std::filesystem::path temp = *file_;
    temp += ".new";
    // A fresh file of our own: what a crash left behind goes, and a link laid in its place is not
    // followed.
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        complain(std::strerror(errno));
        return false;
    }
    bool ok = true;
    // write() may take only part of the text, so done advances by what it took. An interrupted
    // call is repeated, and a return of zero counts as a failure so that the loop cannot spin.
    for (std::size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    // On disk before it takes the old file's place, so a crash leaves one whole file or the other.
    ok = ok && ::fsync(fd) == 0;
    // Holds what write() or fsync() reported, since close() may change errno.
    const int failure = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), file_->c_str()) != 0) {
        const int why = ok ? errno : failure;
        ::unlink(temp.c_str());
        complain(std::strerror(why));
        return false;
    }
    // Trouble with the folder is not reported: the new file already stands in place by now.
    if (const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dir >= 0) {
        ::fsync(dir);  // the rename itself
        ::close(dir);
    }
    return true;
}

}  // namespace nl

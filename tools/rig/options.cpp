/*
 * Reads the rig's command line into ParsedOptions. One pass goes over the arguments: an option
 * that takes a value consumes the next argument as well, and a bare word is the script. The first
 * mistake ends the pass with a message in error, while --help only sets a flag and lets parsing go
 * on. The small parsers at the top return false for bad text and leave the wording of the message
 * to parseOptions.
 */
#include "rig/options.h"

#include <charconv>
#include <cstdio>

#include <fmt/format.h>

namespace nl::rig {

const char* const kUsage =
    "usage: nightlatch-rig [--seed N] [--fps N] [--size WxH] [--date YYYY-MM-DD] [--prefs FILE] [SCRIPT]\n"
    "One command a line from SCRIPT or standard input; each answers with one line of JSON.\n"
    "  looking:    show OBJECT | tagged TAG | state | events | shot FILE | view X Y Z YAW PITCH FILE\n"
    "              | listen SECONDS FILE | figure bob|buck|player MOVE SECONDS X Y Z YAW\n"
    "  setting up: pref KEY [VALUE] | load Menu|Scene | put OBJECT X Y Z | put OBJECT OTHER | hide OBJECT\n"
    "  playing:    wait SECONDS | finger ID down|move|up X Y | tap OBJECT | press OBJECT | release OBJECT\n"
    "              | key NAME [down|up] | stick X Y | face OBJECT\n"
    "  whole runs: audit | bench | patrol SECONDS [chase]";

namespace {

template <class T>
bool parseNumber(std::string_view s, T& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The number must fill the whole text, so "60fps" fails although from_chars reads 60 from it;
    // out may have been written by then. An unsigned T also refuses a minus sign, and a value too
    // large for T sets ec.
    return ec == std::errc{} && end == s.data() + s.size();
}

bool parseSize(std::string_view s, ivec2& out) {
    const auto x = s.find('x');
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    if (!parseNumber(s.substr(0, x), w) || !parseNumber(s.substr(x + 1), h)) return false;
    // Each side must be from 16 to 8192, so "1280x720" passes and "8x720" does not.
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    out = {w, h};
    return true;
}

bool parseDate(std::string_view s, std::chrono::year_month_day& out) {
    // The length is checked first, which makes the fixed positions below valid; "2026-6-16" has
    // nine characters and is refused.
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    int y = 0;
    unsigned m = 0, d = 0;
    if (!parseNumber(s.substr(0, 4), y) || !parseNumber(s.substr(5, 2), m) || !parseNumber(s.substr(8, 2), d))
        return false;
    std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
    // Digits alone do not make a day: 2026-02-30 parses but is not in the calendar.
    if (!ymd.ok()) return false;
    out = ymd;
    return true;
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions p;
    // Returns a copy of p as it stands, with the options read so far and the help flag still in
    // it.
    auto fail = [&](std::string message) {
        p.error = std::move(message);
        return p;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            p.help = true;
            continue;
        }
        // A lone "-" is not an option; it falls through and is taken as a script name.
        if (a.size() > 1 && a[0] == '-') {
            const bool takesValue =
                a == "--seed" || a == "--fps" || a == "--size" || a == "--date" || a == "--prefs";
            if (!takesValue) return fail(fmt::format("unknown option {}", a));
            if (i + 1 >= args.size()) return fail(fmt::format("{} needs a value", a));
            // Taken as it is, even if it starts with a dash: "--prefs --seed" names a file called
            // "--seed".
            const std::string& v = args[++i];
            if (a == "--seed") {
                if (!parseNumber(v, p.options.seed))
                    return fail(fmt::format("--seed wants a whole number, not {}", v));
            } else if (a == "--fps") {
                if (!parseNumber(v, p.options.fps) || p.options.fps < 1 || p.options.fps > 1000)
                    return fail(fmt::format("--fps wants 1 to 1000 frames a second, not {}", v));
            } else if (a == "--size") {
                if (!parseSize(v, p.options.size))
                    return fail(fmt::format("--size wants WxH, such as 1280x720, not {}", v));
            } else if (a == "--date") {
                if (!parseDate(v, p.options.date))
                    return fail(fmt::format("--date wants YYYY-MM-DD, not {}", v));
            } else {
                p.options.prefsFile = v;
            }
            continue;
        }
        if (!p.options.script.empty())
            return fail(fmt::format("one script at a time: {} and {}", p.options.script, a));
        p.options.script = a;
    }
    return p;
}

}  // namespace nl::rig

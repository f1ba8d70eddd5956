#pragma once
// The rig's command line: [--seed N] [--fps N] [--size WxH] [--date YYYY-MM-DD] [--prefs FILE] [SCRIPT]

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/math.h"

namespace nl::rig {

struct Options {
    std::uint64_t seed = 1;
    int fps = 60;
    ivec2 size{1280, 720};
    /// The calendar the game sees. A day in June keeps the December decorations away by default.
    std::chrono::year_month_day date{std::chrono::year{2026}, std::chrono::June, std::chrono::day{16}};
    /// Empty: preferences live in memory only.
    std::string prefsFile;
    /// Empty: commands come from standard input.
    std::string script;
};

struct ParsedOptions {
    Options options;
    /// Set when the command line is wrong; the rig says it and exits 2.
    std::optional<std::string> error;
    bool help = false;
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
extern const char* const kUsage;

}  // namespace nl::rig

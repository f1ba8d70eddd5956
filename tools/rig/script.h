#pragma once
// Reading the rig's commands: one a line, words split at spaces, a name with spaces in double quotes,
// and everything after a '#' outside quotes a comment.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nl::rig {

struct Words {
    std::vector<std::string> words;
    /// Set when the line could not be read (an unclosed quote).
    std::optional<std::string> error;
};

Words splitLine(std::string_view line);

}  // namespace nl::rig

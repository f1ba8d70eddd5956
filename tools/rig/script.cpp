/*
 * Splits a command line in one pass over its characters, two flags carrying the state between
 * them.
 */
#include "rig/script.h"

namespace nl::rig {

Words splitLine(std::string_view line) {
    Words out;
    std::string word;
    bool inWord = false, inQuotes = false;
    for (char c : line) {
        if (inQuotes) {
            if (c == '"')
                inQuotes = false;
            else
                word += c;
            continue;
        }
        if (c == '#') break;
        if (c == '"') {
            // Setting inWord here lets "" count as an empty word; a"b c"d stays one word, ab cd.
            inQuotes = inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (inWord) out.words.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is cleared before reuse.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inQuotes) {
        out.error = "unclosed quote";
        out.words.clear();
        return out;
    }
    if (inWord) out.words.push_back(std::move(word));
    return out;
}

}  // namespace nl::rig

/*
 * Builds one flat JSON object as text. Each adder writes its key through key(), appends the value
 * already in JSON form, and returns the object so that calls chain. The braces are not kept in the
 * body, so the fields can also be spliced into another answer. Nothing looks for a key used twice;
 * both would be written.
 */
#include "rig/json.h"

#include <cmath>

#include <fmt/format.h>

namespace nl::rig {

std::string quoted(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast
                // they would pass for control characters.
                if (static_cast<unsigned char>(c) < 0x20)
                    out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
                else
                    out += c;
        }
    }
    return out + "\"";
}

std::string number(double v) {
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(v)) return "null";
    // Four decimals, trailing zeros dropped, and never "-0".
    double r = std::round(v * 10000.0) / 10000.0;
    // Minus zero equals 0, so this drops its sign: -0.00001 rounds to -0 and prints as 0.
    if (r == 0) r = 0;
    // The point stops the loop below from eating zeros of the whole part: 100 goes from "100.0000"
    // to "100." to "100".
    std::string s = fmt::format("{:.4f}", r);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

void Json::key(std::string_view k) {
    if (!body_.empty()) body_ += ',';
    body_ += quoted(k);
    body_ += ':';
}

Json& Json::add(std::string_view k, bool v) {
    key(k);
    body_ += v ? "true" : "false";
    return *this;
}

Json& Json::add(std::string_view k, int v) {
    key(k);
    body_ += std::to_string(v);
    return *this;
}

Json& Json::add(std::string_view k, double v) {
    key(k);
    body_ += number(v);
    return *this;
}

Json& Json::add(std::string_view k, std::string_view v) {
    key(k);
    body_ += quoted(v);
    return *this;
}

Json& Json::add(std::string_view k, const std::vector<std::string>& v) {
    key(k);
    body_ += '[';
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) body_ += ',';
        body_ += quoted(v[i]);
    }
    body_ += ']';
    return *this;
}

Json& Json::add(std::string_view k, vec3 v) {
    key(k);
    body_ += fmt::format("[{},{},{}]", number(v.x), number(v.y), number(v.z));
    return *this;
}

Json& Json::addRaw(std::string_view k, std::string_view json) {
    key(k);
    body_ += json;
    return *this;
}

Json& Json::addNull(std::string_view k) {
    key(k);
    body_ += "null";
    return *this;
}

}  // namespace nl::rig

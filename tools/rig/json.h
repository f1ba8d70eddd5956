#pragma once
// The rig's answers: one line of JSON each, keys in the order they were written.

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/math.h"

namespace nl::rig {

/// Quotes and escapes a string for JSON.
std::string quoted(std::string_view s);

class Json {
public:
    Json& add(std::string_view key, bool v);
    Json& add(std::string_view key, int v);
    Json& add(std::string_view key, double v);
    Json& add(std::string_view key, float v) { return add(key, static_cast<double>(v)); }
    Json& add(std::string_view key, const char* v) { return add(key, std::string_view(v)); }
    Json& add(std::string_view key, std::string_view v);
    Json& add(std::string_view key, const std::string& v) { return add(key, std::string_view(v)); }
    Json& add(std::string_view key, const std::vector<std::string>& v);
    Json& add(std::string_view key, vec3 v);
    /// A value already written as JSON.
    Json& addRaw(std::string_view key, std::string_view json);
    Json& addNull(std::string_view key);

    bool empty() const { return body_.empty(); }
    /// The fields as "k":v,... without braces, for splicing into an answer.
    const std::string& body() const { return body_; }
    std::string str() const { return "{" + body_ + "}"; }

private:
    void key(std::string_view k);
    std::string body_;
};

/// A number as short as it can be while still telling a millimetre apart.
std::string number(double v);

}  // namespace nl::rig

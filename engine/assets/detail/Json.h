#pragma once

// Internal to engine/assets: a small strict JSON reader for templates, scenes and data assets.
// The engine may not use the framework's JSON, and needs only reading.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::detail {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Json {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0.0;
    bool integral = false; // written without fraction or exponent and fits in 64 bits
    std::int64_t integer = 0;
    std::string text;        // strings; numbers keep their source text here
    std::vector<Json> items; // arrays
    std::vector<std::pair<std::string, Json>> members; // objects, in file order

    bool isObject() const { return kind == Kind::Object; }
    bool isArray() const { return kind == Kind::Array; }
    bool isString() const { return kind == Kind::String; }
    bool isNumber() const { return kind == Kind::Number; }
    // nullptr for a missing member (or when this is not an object).
    const Json* Find(std::string_view key) const;
    const char* kindName() const;
};

// Depth is limited so that hostile files cannot exhaust the stack. Duplicate keys, trailing
// commas, comments, invalid UTF-8, lone surrogates and text after the value are errors; the
// message gives line and column.
Json ParseJson(std::string_view text, int maxDepth = 64);

} // namespace engine::detail

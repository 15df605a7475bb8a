#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace KPlugin::Data::Json {

class JToken;
class JArray;
enum class ParserToken : int;

// Every failure of the JSON tree, reader and writer. Derives from std::runtime_error so a
// caller that guards outside input can catch all of them at once.
class JsonException : public std::runtime_error {
public:
    JsonException();
    explicit JsonException(std::string message);
    JsonException(std::string message, std::exception_ptr inner);
    // "Invalid character '{0}' in input string"; U+FFFF stands for the end of the text.
    explicit JsonException(char32_t offendingCharacter);
    // "Invalid token '{0}' in input string": the symbol's name for Number, True, False, Null and
    // CharSeq, otherwise the decimal character code.
    explicit JsonException(ParserToken token);

    const std::exception_ptr& InnerException() const { return inner_; }

private:
    std::exception_ptr inner_;
};

class JInvalidTypeException : public JsonException {
public:
    explicit JInvalidTypeException(std::string message);
    // "Try to do {0}() on {1} token! (name="{2}")"
    JInvalidTypeException(const JToken& token, std::string_view operation);

    // "Can not cast from {0} to {1}!" with full type names; an empty source name reads "null".
    static JInvalidTypeException CannotCast(std::string_view fromType, std::string_view toType);
};

class JIndexOutOfRangeException : public JsonException {
public:
    explicit JIndexOutOfRangeException(std::string message);
    // "Index {0} out of array range! (count={1},name="{2}")"
    JIndexOutOfRangeException(const JArray& array, long long position);
};

} // namespace KPlugin::Data::Json

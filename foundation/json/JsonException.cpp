#include "foundation/json/JsonException.h"

#include "engine/device/Utf8.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JToken.h"
#include "foundation/json/JsonNodes.h"
#include "foundation/json/Lexer.h"

#include <string>

namespace KPlugin::Data::Json {

namespace {

std::string EncodeUtf8(char32_t c) {
    std::string out;
    engine::AppendUtf8(out, c);
    return out;
}

std::string TokenText(ParserToken token) {
    switch (token) {
    case ParserToken::Number:
        return "Number";
    case ParserToken::True:
        return "True";
    case ParserToken::False:
        return "False";
    case ParserToken::Null:
        return "Null";
    case ParserToken::CharSeq:
        return "CharSeq";
    default:
        return std::to_string(static_cast<int>(token));
    }
}

} // namespace

JsonException::JsonException() : std::runtime_error("Error in the application.") {}

JsonException::JsonException(std::string message) : std::runtime_error(std::move(message)) {}

JsonException::JsonException(std::string message, std::exception_ptr inner)
    : std::runtime_error(std::move(message)), inner_(std::move(inner)) {}

JsonException::JsonException(char32_t offendingCharacter)
    : std::runtime_error("Invalid character '" + EncodeUtf8(offendingCharacter) +
                         "' in input string") {}

JsonException::JsonException(ParserToken token)
    : std::runtime_error("Invalid token '" + TokenText(token) + "' in input string") {}

JInvalidTypeException::JInvalidTypeException(std::string message)
    : JsonException(std::move(message)) {}

JInvalidTypeException::JInvalidTypeException(const JToken& token, std::string_view operation)
    : JsonException("Try to do " + std::string(operation) + "() on " +
                    detail::TypeName(token.Type()) + " token! (name=\"" +
                    token.Name().value_or("") + "\")") {}

JInvalidTypeException JInvalidTypeException::CannotCast(std::string_view fromType,
                                                        std::string_view toType) {
    return JInvalidTypeException("Can not cast from " +
                                 (fromType.empty() ? std::string("null") : std::string(fromType)) +
                                 " to " + std::string(toType) + "!");
}

JIndexOutOfRangeException::JIndexOutOfRangeException(std::string message)
    : JsonException(std::move(message)) {}

JIndexOutOfRangeException::JIndexOutOfRangeException(const JArray& array, long long position)
    : JsonException("Index " + std::to_string(position) +
                    " out of array range! (count=" + std::to_string(array.Count()) + ",name=\"" +
                    array.Name().value_or("") + "\")") {}

} // namespace KPlugin::Data::Json

#pragma once

#include "foundation/json/Lexer.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace KPlugin::Data::Json {

// Reader tokens. Fixed numbering.
enum class JsonToken : std::int32_t {
    None = 0,
    ObjectStart = 1,
    PropertyName = 2,
    ObjectEnd = 3,
    ArrayStart = 4,
    ArrayEnd = 5,
    Int = 6,
    Long = 7,
    Float = 8,
    Double = 9,
    String = 10,
    Boolean = 11,
    Null = 12,
};

// A table-driven predictive parser: one complete reader token per Read(). The text must
// begin with an object or an array. Refuses nesting deeper than MaxDepth with a JsonException,
// so no input can exhaust the stack of the code that builds a tree from the tokens.
class JsonReader {
public:
    static constexpr int MaxDepth = 512;

    // Text for String and PropertyName, bool for Boolean, the number for Int (int32), Long
    // (int64, or uint64 for an integer from 2^63 to 2^64 - 1), Float and Double; nothing
    // otherwise.
    using ValueType = std::variant<std::monostate, std::string, bool, std::int32_t, std::int64_t,
                                   std::uint64_t, float, double>;

    // Keeps its own copy of the text.
    explicit JsonReader(std::string_view json);
    // Reads the whole source at once; the source is not kept.
    explicit JsonReader(std::istream& source);
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    // Advances to the next reader token; false at the end of the text. Throws JsonException on
    // malformed text.
    bool Read();
    JsonToken Token() const { return token_; }
    ValueType Value() const;

    bool AllowComments() const { return lexer_.AllowComments(); }
    void SetAllowComments(bool value) { lexer_.SetAllowComments(value); }
    bool AllowSingleQuotedStrings() const { return lexer_.AllowSingleQuotedStrings(); }
    void SetAllowSingleQuotedStrings(bool value) { lexer_.SetAllowSingleQuotedStrings(value); }
    // Kept for other token consumers; the reader itself does not act on it.
    bool SkipNonMembers() const { return skipNonMembers_; }
    void SetSkipNonMembers(bool value) { skipNonMembers_ = value; }
    bool EndOfInput() const { return endOfInput_; }
    // A complete top-level value has been read.
    bool EndOfJson() const { return endOfJson_; }
    void Close();

private:
    friend class TreeBuilder;
    struct ViewTag {};
    // Views `json` without copying; for the tree builder, whose text outlives the reader.
    JsonReader(std::string_view json, ViewTag);

    bool FetchToken();
    void Process(int symbol);
    void ClassifyNumber(std::string_view text);

    std::string owned_;
    Lexer lexer_;
    void ResetStack();
    // Grammar symbols; a nesting level holds at most three, so the depth limit bounds it.
    std::array<std::uint8_t, 3 * MaxDepth + 16> stack_{};
    int top_ = 0; // index of the top symbol
    int currentInput_ = 0;
    bool endOfJson_ = false;
    bool endOfInput_ = false;
    bool parserInString_ = false;
    bool parserReturn_ = false;
    bool readStarted_ = false;
    bool skipNonMembers_ = true;
    int depth_ = 0;

    JsonToken token_ = JsonToken::None;
    // The current token's value, kept unboxed.
    std::string_view text_;
    bool bool_ = false;
    std::int64_t integer_ = 0;
    bool unsigned_ = false;
    double floating_ = 0;
};

} // namespace KPlugin::Data::Json

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace KPlugin::Data::Json {

// Grammar symbols, numbered after the 16-bit character range so that a character code can
// stand for itself as a terminal.
enum class ParserToken : std::int32_t {
    None = 65536,
    Number,
    True,
    False,
    Null,
    CharSeq,
    Char,
    Text,
    Object,
    ObjectPrime,
    Pair,
    PairRest,
    Array,
    ArrayPrime,
    Value,
    ValueRest,
    String,
    End,
    Epsilon,
};

// Splits JSON text into lexer tokens with a 28-state machine driven by a transition table
// (state x character class). Accepts comments and single-quoted strings unless switched off.
// Text is UTF-8; a \u escape adds one UTF-16 code unit, and an escaped surrogate pair becomes
// the one character it spells (a lone surrogate becomes U+FFFD).
class Lexer {
public:
    // Views `text`, which must outlive the lexer.
    explicit Lexer(std::string_view text) : text_(text) {}

    // Fetches the next token; false at the end of the text. Throws JsonException on a
    // character no state accepts.
    bool NextToken();
    // A ParserToken value (Number, True, False, Null, CharSeq) or a punctuation character code.
    int Token() const { return token_; }
    // The token's text (string contents, number digits); valid until the next NextToken.
    std::string_view StringValue() const { return value_; }
    bool EndOfInput() const { return endOfInput_; }
    bool AllowComments() const { return allowComments_; }
    void SetAllowComments(bool value) { allowComments_ = value; }
    bool AllowSingleQuotedStrings() const { return allowSingleQuotedStrings_; }
    void SetAllowSingleQuotedStrings(bool value) { allowSingleQuotedStrings_ = value; }

private:
    friend class JsonReader;
    // Whether the last Number token has a fraction or an exponent: states 3 and 4 return
    // integers, 6 and 8 the rest.
    bool NumberIsDecimal() const { return lastState_ >= 5; }

    void EnsureBuffered();
    void AppendSource(std::size_t begin, std::size_t end);
    void AppendByte(char c);
    void AppendCodeUnit(std::uint32_t unit);
    void FlushSurrogate();
    void FinishToken();
    [[noreturn]] void Fail(std::size_t at) const;

    std::string_view text_;
    std::size_t pos_ = 0;
    int state_ = 1;
    int returnState_ = 0; // the string state an escape goes back to
    int token_ = 0;
    int lastState_ = 0; // the state that returned the last token
    std::string_view value_;
    // The token text is a slice of the source until an escape forces a copy.
    std::size_t sliceBegin_ = 0;
    std::size_t sliceLength_ = 0;
    bool buffered_ = false;
    std::uint32_t pendingHigh_ = 0; // a high surrogate waiting for its low half
    std::string buffer_;
    std::string finished_;
    bool endOfInput_ = false;
    bool allowComments_ = true;
    bool allowSingleQuotedStrings_ = true;
};

} // namespace KPlugin::Data::Json

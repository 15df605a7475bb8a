#include "foundation/json/JsonReader.h"

#include "foundation/json/JToken.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonNodes.h"

#include <array>
#include <charconv>
#include <cmath>
#include <istream>
#include <iterator>
#include <limits>
#include <typeinfo>

namespace KPlugin::Data::Json {

namespace {

// Grammar symbols, renumbered compactly for the parse stack: the terminals are the lexer's
// token kinds, then the non-terminals.
enum Symbol : std::uint8_t {
    SQuote,
    SComma,
    SColon,
    SOpenBracket,
    SCloseBracket,
    SOpenBrace,
    SCloseBrace,
    SNumber,
    STrue,
    SFalse,
    SNull,
    SCharSeq,
    SOther,
    TerminalCount,
    SText = TerminalCount,
    SObject,
    SObjectPrime,
    SPair,
    SPairRest,
    SArray,
    SArrayPrime,
    SValue,
    SValueRest,
    SString,
    SEnd,
    SymbolCount,
};

constexpr int NonterminalCount = SymbolCount - TerminalCount;

struct Production {
    std::uint8_t length = 0;
    std::array<std::uint8_t, 3> symbols{};
};

struct ParseTable {
    // 0: no production; otherwise 1 + the index into `productions`.
    std::array<std::array<std::uint8_t, TerminalCount>, NonterminalCount> entry{};
    std::array<Production, 24> productions{};
    std::uint8_t count = 0;

    void Add(Symbol nonterminal, std::initializer_list<Symbol> on,
             std::initializer_list<Symbol> production) {
        Production p;
        for (Symbol s : production)
            p.symbols[p.length++] = s;
        productions[count++] = p;
        for (Symbol t : on)
            entry[nonterminal - TerminalCount][t] = count;
    }

    ParseTable() {
        const auto valueStarts = {SQuote, SOpenBracket, SOpenBrace, SNumber, STrue, SFalse, SNull};
        Add(SText, {SOpenBracket}, {SArray});
        Add(SText, {SOpenBrace}, {SObject});
        Add(SArray, {SOpenBracket}, {SOpenBracket, SArrayPrime});
        Add(SArrayPrime, valueStarts, {SValue, SValueRest, SCloseBracket});
        Add(SArrayPrime, {SCloseBracket}, {SCloseBracket});
        Add(SObject, {SOpenBrace}, {SOpenBrace, SObjectPrime});
        Add(SObjectPrime, {SQuote}, {SPair, SPairRest, SCloseBrace});
        Add(SObjectPrime, {SCloseBrace}, {SCloseBrace});
        Add(SPair, {SQuote}, {SString, SColon, SValue});
        Add(SPairRest, {SComma}, {SComma, SPair, SPairRest});
        Add(SPairRest, {SCloseBrace}, {}); // epsilon
        Add(SString, {SQuote}, {SQuote, SCharSeq, SQuote});
        Add(SValue, {SQuote}, {SString});
        Add(SValue, {SOpenBracket}, {SArray});
        Add(SValue, {SOpenBrace}, {SObject});
        Add(SValue, {SNumber}, {SNumber});
        Add(SValue, {STrue}, {STrue});
        Add(SValue, {SFalse}, {SFalse});
        Add(SValue, {SNull}, {SNull});
        Add(SValueRest, {SComma}, {SComma, SValue, SValueRest});
        Add(SValueRest, {SCloseBracket}, {}); // epsilon
    }
};

const ParseTable& GetParseTable() {
    static const ParseTable table;
    return table;
}

struct TerminalTable {
    std::array<std::uint8_t, 128> chars{};
    std::array<std::uint8_t, 8> symbols{};
    TerminalTable() {
        chars.fill(SOther);
        chars['"'] = SQuote;
        chars[','] = SComma;
        chars[':'] = SColon;
        chars['['] = SOpenBracket;
        chars[']'] = SCloseBracket;
        chars['{'] = SOpenBrace;
        chars['}'] = SCloseBrace;
        symbols.fill(SOther);
        auto set = [this](ParserToken t, Symbol s) {
            symbols[static_cast<std::size_t>(static_cast<int>(t) - FirstSymbol)] = s;
        };
        set(ParserToken::Number, SNumber);
        set(ParserToken::True, STrue);
        set(ParserToken::False, SFalse);
        set(ParserToken::Null, SNull);
        set(ParserToken::CharSeq, SCharSeq);
    }
    static constexpr int FirstSymbol = static_cast<int>(ParserToken::None);
};

std::uint8_t TerminalOf(int lexerToken) {
    static const TerminalTable table;
    if (lexerToken >= 0 && lexerToken < 128)
        return table.chars[static_cast<std::size_t>(lexerToken)];
    const int symbol = lexerToken - TerminalTable::FirstSymbol;
    if (symbol >= 0 && symbol < static_cast<int>(table.symbols.size()))
        return table.symbols[static_cast<std::size_t>(symbol)];
    return SOther;
}

// Decimal exponent of the leading significant digit of a number text: positive when a value
// out of the double range is too large, negative when it is too small.
long long LeadingExponent(std::string_view t) {
    std::size_t i = t[0] == '-' ? 1 : 0;
    long long lead = 0;
    bool found = false;
    long long integerDigits = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
        if (found || t[i] != '0') {
            found = true;
            ++integerDigits;
        }
    }
    if (found) lead = integerDigits - 1;
    if (i < t.size() && t[i] == '.') {
        long long zeros = 0;
        for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
            if (!found) {
                if (t[i] == '0')
                    ++zeros;
                else {
                    found = true;
                    lead = -(zeros + 1);
                }
            }
        }
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
        long long exponent = 0;
        for (; i < t.size(); ++i)
            exponent = std::min(exponent * 10 + (t[i] - '0'), 1000000LL);
        lead += negative ? -exponent : exponent;
    }
    return lead;
}

[[noreturn]] void OutOfRange(std::string_view text) {
    throw JsonException("Number '" + std::string(text) + "' is out of range");
}

} // namespace

JsonReader::JsonReader(std::string_view json) : owned_(json), lexer_(owned_) {
    ResetStack();
}

JsonReader::JsonReader(std::string_view json, ViewTag) : lexer_(json) {
    ResetStack();
}

namespace {
std::string ReadAll(std::istream& source) {
    return std::string(std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>());
}
} // namespace

JsonReader::JsonReader(std::istream& source) : owned_(ReadAll(source)), lexer_(owned_) {
    ResetStack();
}

void JsonReader::ResetStack() {
    stack_[0] = SEnd;
    stack_[1] = SText;
    top_ = 1;
}

void JsonReader::Close() {
    if (endOfInput_) return;
    endOfInput_ = true;
    endOfJson_ = true;
}

bool JsonReader::FetchToken() {
    if (!lexer_.NextToken()) {
        Close();
        return false;
    }
    currentInput_ = TerminalOf(lexer_.Token());
    return true;
}

bool JsonReader::Read() {
    if (endOfInput_) return false;
    if (endOfJson_) {
        endOfJson_ = false;
        ResetStack();
    }
    parserInString_ = false;
    parserReturn_ = false;
    token_ = JsonToken::None;
    text_ = {};

    if (!readStarted_) {
        readStarted_ = true;
        if (!FetchToken()) return false;
    }
    const ParseTable& table = GetParseTable();
    // The top lives in a register; every way out stores it back.
    std::uint8_t* const stack = stack_.data();
    int top = top_;
    for (;;) {
        if (parserReturn_) {
            top_ = top;
            if (stack[top] == SEnd) endOfJson_ = true;
            return true;
        }
        // Only a Read after a caught failure can find the stack empty.
        if (top < 0) {
            top_ = top;
            throw JsonException("Input doesn't evaluate to proper JSON text");
        }
        std::uint8_t symbol = stack[top--];
        if (symbol >= TerminalCount) {
            if (symbol == SPair) token_ = JsonToken::PropertyName;
            const std::uint8_t entry = table.entry[symbol - TerminalCount][currentInput_];
            if (entry == 0) {
                top_ = top;
                throw JsonException(static_cast<ParserToken>(lexer_.Token()));
            }
            const Production& p = table.productions[entry - 1];
            if (p.length == 0) continue;
            for (int i = p.length - 1; i > 0; --i)
                stack[++top] = p.symbols[i];
            symbol = p.symbols[0];
            if (symbol >= TerminalCount) {
                stack[++top] = symbol;
                continue;
            }
            // A production chosen on the input that begins with a terminal begins with the
            // input itself, so its first symbol is matched here instead of pushed and popped.
        }
        top_ = top;
        Process(symbol);
        if (symbol != currentInput_) throw JsonException(static_cast<ParserToken>(lexer_.Token()));
        if (!FetchToken()) {
            if (stack[top] == SEnd) return parserReturn_;
            throw JsonException("Input doesn't evaluate to proper JSON text");
        }
    }
}

void JsonReader::Process(int symbol) {
    switch (symbol) {
    case SOpenBracket:
    case SOpenBrace:
        if (++depth_ > MaxDepth) throw JsonException(detail::DepthMessage);
        token_ = symbol == SOpenBracket ? JsonToken::ArrayStart : JsonToken::ObjectStart;
        parserReturn_ = true;
        break;
    case SCloseBracket:
    case SCloseBrace:
        --depth_;
        token_ = symbol == SCloseBracket ? JsonToken::ArrayEnd : JsonToken::ObjectEnd;
        parserReturn_ = true;
        break;
    case SQuote:
        if (!parserInString_) {
            if (token_ == JsonToken::None) token_ = JsonToken::String;
            parserInString_ = true;
        } else {
            parserInString_ = false;
            parserReturn_ = true;
        }
        break;
    case SCharSeq:
        // Stays valid until the next CharSeq, which only a later Read can lex.
        text_ = lexer_.StringValue();
        break;
    case SPair:
        token_ = JsonToken::PropertyName;
        break;
    case STrue:
    case SFalse:
        token_ = JsonToken::Boolean;
        bool_ = symbol == STrue;
        parserReturn_ = true;
        break;
    case SNull:
        token_ = JsonToken::Null;
        parserReturn_ = true;
        break;
    case SNumber:
        ClassifyNumber(lexer_.StringValue());
        parserReturn_ = true;
        break;
    default:
        break;
    }
}

void JsonReader::ClassifyNumber(std::string_view text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    unsigned_ = false;
    // The lexer knows whether it passed a point or an exponent.
    if (lexer_.NumberIsDecimal()) {
        float f = 0;
        auto [fp, fe] = std::from_chars(begin, end, f);
        if (fp != end) {
            // Only an exponent sign without digits ("1e+") gets through the lexer like this.
            throw JsonException("Invalid number '" + std::string(text) + "' in input string");
        }
        if (fe == std::errc()) {
            token_ = JsonToken::Float;
            floating_ = f;
            return;
        }
        double d = 0;
        auto [dp, de] = std::from_chars(begin, end, d);
        const bool belowFloat = de == std::errc() ? std::fabs(d) < std::numeric_limits<float>::min()
                                                  : LeadingExponent(text) < 0;
        if (belowFloat) {
            // Underflow is no failure: the value rounds to a subnormal float or to zero.
            token_ = JsonToken::Float;
            floating_ = de == std::errc() ? static_cast<float>(d) : (text[0] == '-' ? -0.0f : 0.0f);
            return;
        }
        if (de != std::errc()) OutOfRange(text);
        token_ = JsonToken::Double;
        floating_ = d;
        return;
    }
    std::int32_t i = 0;
    if (auto [p, e] = std::from_chars(begin, end, i); e == std::errc() && p == end) {
        token_ = JsonToken::Int;
        integer_ = i;
        return;
    }
    std::int64_t l = 0;
    if (auto [p, e] = std::from_chars(begin, end, l); e == std::errc() && p == end) {
        token_ = JsonToken::Long;
        integer_ = l;
        return;
    }
    std::uint64_t u = 0;
    if (auto [p, e] = std::from_chars(begin, end, u); e == std::errc() && p == end) {
        token_ = JsonToken::Long;
        integer_ = static_cast<std::int64_t>(u);
        unsigned_ = true;
        return;
    }
    OutOfRange(text);
}

JsonReader::ValueType JsonReader::Value() const {
    switch (token_) {
    case JsonToken::String:
    case JsonToken::PropertyName:
        return std::string(text_);
    case JsonToken::Boolean:
        return bool_;
    case JsonToken::Int:
        return static_cast<std::int32_t>(integer_);
    case JsonToken::Long:
        if (unsigned_) return static_cast<std::uint64_t>(integer_);
        return integer_;
    case JsonToken::Float:
        return static_cast<float>(floating_);
    case JsonToken::Double:
        return floating_;
    default:
        return std::monostate{};
    }
}

// Builds the node tree from the reader's tokens with an explicit stack of open containers.
class TreeBuilder {
public:
    static JToken Build(std::string_view json) {
        JsonReader reader(json, JsonReader::ViewTag{});
        detail::NodeArena arena;
        reader.Read();
        JToken root = Convert(reader, arena);
        if (!root) return root;
        std::vector<detail::Node*> open;
        if (IsContainer(root)) open.push_back(detail::Access::Get(root));
        std::string key;
        while (!open.empty()) {
            if (!reader.Read()) break;
            detail::Node* top = open.back();
            if (top->kind == detail::Kind::Array) {
                if (reader.token_ == JsonToken::ArrayEnd) {
                    open.pop_back();
                    continue;
                }
                JToken value = Convert(reader, arena);
                if (!value) { // ends the array early
                    open.pop_back();
                    continue;
                }
                detail::Node* child = IsContainer(value) ? detail::Access::Get(value) : nullptr;
                auto& items = detail::AsArrayNode(*top).items;
                if (items.capacity() == 0) items.reserve(4); // skips the 1, 2, 4 regrowth
                items.push_back(std::move(value));
                if (child) open.push_back(child);
            } else {
                if (reader.token_ != JsonToken::PropertyName) {
                    open.pop_back();
                    continue;
                }
                key.assign(reader.text_);
                if (!reader.Read()) break;
                JToken value = Convert(reader, arena);
                if (!value) {
                    open.pop_back();
                    continue;
                }
                detail::Node* child = IsContainer(value) ? detail::Access::Get(value) : nullptr;
                detail::AsObjectNode(*top).Store(key, std::move(value));
                if (child) open.push_back(child);
            }
        }
        return root;
    }

private:
    static bool IsContainer(const JToken& token) {
        detail::Kind k = detail::Access::Get(token)->kind;
        return k == detail::Kind::Object || k == detail::Kind::Array;
    }

    template <class T, class... Args>
    static JToken Make(detail::NodeArena& arena, Args&&... args) {
        return detail::Access::Adopt(arena.New<T>(std::forward<Args>(args)...));
    }

    template <class T>
    static JToken MakeScalar(detail::NodeArena& arena, detail::Kind kind,
                             T detail::ScalarNode::*field, T value) {
        auto* node = arena.New<detail::ScalarNode>(kind);
        node->*field = value;
        return detail::Access::Adopt(node);
    }

    static JToken Convert(const JsonReader& reader, detail::NodeArena& arena) {
        using detail::Kind;
        using detail::ScalarNode;
        switch (reader.token_) {
        case JsonToken::ObjectStart:
            return Make<detail::ObjectNode>(arena);
        case JsonToken::ArrayStart:
            return Make<detail::ArrayNode>(arena);
        case JsonToken::String:
            return Make<detail::StringNode>(arena, std::string(reader.text_));
        case JsonToken::Boolean:
            return MakeScalar(arena, Kind::Bool, &ScalarNode::b, reader.bool_);
        case JsonToken::Null:
            return Make<detail::Node>(arena, Kind::Null);
        case JsonToken::Int:
            return MakeScalar(arena, Kind::Int, &ScalarNode::i,
                              static_cast<std::int32_t>(reader.integer_));
        case JsonToken::Long:
            // An integer from 2^63 up fits no node type.
            if (reader.unsigned_) throw std::bad_cast();
            return MakeScalar(arena, Kind::Long, &ScalarNode::l, reader.integer_);
        case JsonToken::Float:
            return MakeScalar(arena, Kind::Float, &ScalarNode::f,
                              static_cast<float>(reader.floating_));
        case JsonToken::Double:
            return MakeScalar(arena, Kind::Double, &ScalarNode::d, reader.floating_);
        default:
            return JToken();
        }
    }
};

JToken JToken::Parse(std::string_view json) {
    return TreeBuilder::Build(json);
}

} // namespace KPlugin::Data::Json

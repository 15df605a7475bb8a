#include "foundation/json/Lexer.h"

#include "engine/device/Utf8.h"
#include "foundation/json/JsonException.h"

#include <array>
#include <cstring>

namespace KPlugin::Data::Json {

namespace {

// Character classes of the transition table.
enum Class : std::uint8_t {
    COther,
    // No byte maps to this class; NextToken uses it once the position reaches the length. A zero
    // byte in the text is therefore COther and not the end.
    CEnd,
    CSpace, // space and 9, 11, 12, 13
    CLineFeed,
    CDoubleQuote,
    CSingleQuote,
    CComma,
    CColon,
    COpenBracket,
    CCloseBracket,
    COpenBrace,
    CCloseBrace,
    CMinus,
    CPlus,
    CZero,
    CDigit, // 1 to 9
    CPoint,
    CUpperE,
    CLowerE,
    CLetterT,
    CLetterR,
    CLetterU,
    CLetterF,
    CLetterA,
    CLetterL,
    CLetterS,
    CLetterN,
    CLetterB,
    CSlash,
    CBackslash,
    CStar,
    ClassCount,
};

// What NextToken does with the current character. The next state comes from the table too, except
// after an escape, which goes back to the remembered string state.
enum Action : std::uint8_t {
    AError,
    ASkip,
    AAppend,
    AReturnChar,     // consume; the token is the character itself
    AReturn,         // consume; the token is the state's
    AReturnPushBack, // the token is the state's; the character is read again
    AEnd,
    AEscape,        // remember the string state, go to 21
    AEscapedChar,   // append the escaped character, back to the string state
    AUnicodeEscape, // states 21 'u' and 22: four hexadecimal digits
    AOpenSingleQuote,
    ACloseSingleQuote,
    AOpenComment,
};

struct Transition {
    // The default, so each pair of state and class that the constructor does not set is refused.
    Action action = AError;
    std::uint8_t next = 0;
};

constexpr int StateCount = 29; // 1 to 28; 0 unused

// All lookup data of the machine, derived once from the rules in the constructor. State 1 lies
// between tokens, 2 to 8 read numbers, 9 to 18 the three words, 19 to 24 strings and their
// escapes, and 25 to 28 comments.
struct Tables {
    std::array<std::uint8_t, 256> cls{};
    std::array<std::array<Transition, ClassCount>, StateCount> tr{};
    // Whether a byte keeps the machine in the same state with a skip or an append, so a run
    // of such bytes can be taken in one step.
    std::array<std::array<bool, 256>, StateCount> stays{};
    // The token that a state yields when AReturn or AReturnPushBack ends it.
    std::array<int, StateCount> returns{};
    std::array<char, 256> escaped{};

    Tables() {
        cls.fill(COther);
        for (int c : {' ', '\t', '\v', '\f', '\r'})
            cls[static_cast<std::uint8_t>(c)] = CSpace;
        cls['\n'] = CLineFeed;
        cls['"'] = CDoubleQuote;
        cls['\''] = CSingleQuote;
        cls[','] = CComma;
        cls[':'] = CColon;
        cls['['] = COpenBracket;
        cls[']'] = CCloseBracket;
        cls['{'] = COpenBrace;
        cls['}'] = CCloseBrace;
        cls['-'] = CMinus;
        cls['+'] = CPlus;
        cls['0'] = CZero;
        for (int c = '1'; c <= '9'; ++c)
            cls[c] = CDigit;
        cls['.'] = CPoint;
        cls['E'] = CUpperE;
        cls['e'] = CLowerE;
        cls['t'] = CLetterT;
        cls['r'] = CLetterR;
        cls['u'] = CLetterU;
        cls['f'] = CLetterF;
        cls['a'] = CLetterA;
        cls['l'] = CLetterL;
        cls['s'] = CLetterS;
        cls['n'] = CLetterN;
        cls['b'] = CLetterB;
        cls['/'] = CSlash;
        cls['\\'] = CBackslash;
        cls['*'] = CStar;

        // Later calls overwrite earlier ones, so for a given state `all` has to come before the
        // exceptions made with `set`.
        auto set = [this](int state, std::initializer_list<Class> classes, Action a, int next) {
            for (Class c : classes)
                tr[state][c] = {a, static_cast<std::uint8_t>(next)};
        };
        auto all = [this](int state, Action a, int next) {
            for (auto& t : tr[state])
                t = {a, static_cast<std::uint8_t>(next)};
        };
        const auto digits = {CZero, CDigit};
        const auto white = {CSpace, CLineFeed};
        const auto delimiters = {CComma, CCloseBracket, CCloseBrace};
        const int Number = static_cast<int>(ParserToken::Number);

        set(1, white, ASkip, 1);
        set(1, {CEnd}, AEnd, 1);
        set(1, {CDoubleQuote}, AReturnChar, 19);
        set(1, {CSingleQuote}, AOpenSingleQuote, 23);
        set(1, {CComma, CColon, COpenBracket, CCloseBracket, COpenBrace, CCloseBrace}, AReturnChar,
            1);
        set(1, {CMinus}, AAppend, 2);
        set(1, {CZero}, AAppend, 4);
        set(1, {CDigit}, AAppend, 3);
        set(1, {CLetterT}, ASkip, 9);
        set(1, {CLetterF}, ASkip, 12);
        set(1, {CLetterN}, ASkip, 16);
        set(1, {CSlash}, AOpenComment, 25);

        set(2, {CZero}, AAppend, 4);
        set(2, {CDigit}, AAppend, 3);

        set(3, digits, AAppend, 3);
        set(3, {CEnd}, AEnd, 3);
        // A number has no closing character of its own. White space after it is consumed, but a
        // comma or bracket is a token itself and must be read again: "12," yields Number and then
        // ','.
        for (int s : {3, 4, 6, 8}) {
            set(s, white, AReturn, 1);
            set(s, delimiters, AReturnPushBack, 1);
            returns[s] = Number;
        }
        set(3, {CPoint}, AAppend, 5);
        set(3, {CUpperE, CLowerE}, AAppend, 7);
        set(4, {CPoint}, AAppend, 5);
        set(4, {CUpperE, CLowerE}, AAppend, 7);
        set(5, digits, AAppend, 6);
        set(6, digits, AAppend, 6);
        set(6, {CEnd}, AEnd, 6);
        set(6, {CUpperE, CLowerE}, AAppend, 7);
        set(7, digits, AAppend, 8);
        set(7, {CPlus, CMinus}, AAppend, 8);
        set(8, digits, AAppend, 8);
        set(8, {CEnd}, AEnd, 8);

        set(9, {CLetterR}, ASkip, 10);
        set(10, {CLetterU}, ASkip, 11);
        set(11, {CLowerE}, AReturn, 1);
        returns[11] = static_cast<int>(ParserToken::True);
        set(12, {CLetterA}, ASkip, 13);
        set(13, {CLetterL}, ASkip, 14);
        set(14, {CLetterS}, ASkip, 15);
        set(15, {CLowerE}, AReturn, 1);
        returns[15] = static_cast<int>(ParserToken::False);
        set(16, {CLetterU}, ASkip, 17);
        set(17, {CLetterL}, ASkip, 18);
        set(18, {CLetterL}, AReturn, 1);
        returns[18] = static_cast<int>(ParserToken::Null);

        // The closing quote is pushed back, so the characters come out as one token and state 20
        // then returns the quote. An empty string still yields its character token, with no text.
        all(19, AAppend, 19);
        set(19, {CEnd}, AEnd, 19);
        set(19, {CBackslash}, AEscape, 21);
        set(19, {CDoubleQuote}, AReturnPushBack, 20);
        returns[19] = static_cast<int>(ParserToken::CharSeq);
        set(20, {CDoubleQuote}, AReturnChar, 1);

        set(21,
            {CDoubleQuote, CSingleQuote, CSlash, CBackslash, CLetterB, CLetterF, CLetterN, CLetterR,
             CLetterT},
            AEscapedChar, 0);
        set(21, {CLetterU}, AUnicodeEscape, 0);
        // Both quotes can be escaped in either kind of string, since states 19 and 23 share state
        // 21.
        for (int c : {'"', '\'', '/', '\\'})
            escaped[c] = static_cast<char>(c);
        escaped['b'] = '\b';
        escaped['f'] = '\f';
        escaped['n'] = '\n';
        escaped['r'] = '\r';
        escaped['t'] = '\t';

        // Single-quoted strings mirror states 19 and 20; a double quote is plain text here.
        all(23, AAppend, 23);
        set(23, {CEnd}, AEnd, 23);
        set(23, {CBackslash}, AEscape, 21);
        set(23, {CSingleQuote}, AReturnPushBack, 24);
        returns[23] = static_cast<int>(ParserToken::CharSeq);
        set(24, {CSingleQuote}, ACloseSingleQuote, 1);

        set(25, {CStar}, ASkip, 27);
        set(25, {CSlash}, ASkip, 26);
        // A line comment runs up to and including the line feed, then the machine is between
        // tokens again.
        all(26, ASkip, 26);
        set(26, {CLineFeed}, ASkip, 1);
        set(26, {CEnd}, AEnd, 26);
        all(27, ASkip, 27);
        set(27, {CStar}, ASkip, 28);
        set(27, {CEnd}, AEnd, 27);
        all(28, ASkip, 27);
        set(28, {CStar}, ASkip, 28);
        set(28, {CSlash}, ASkip, 1);
        set(28, {CEnd}, AEnd, 28);

        // Runs last because it is derived from the finished transitions.
        for (int s = 1; s < StateCount; ++s) {
            for (int b = 0; b < 256; ++b) {
                Transition t = tr[s][cls[b]];
                stays[s][b] = (t.action == ASkip || t.action == AAppend) && t.next == s;
            }
        }
    }
};

const Tables& GetTables() {
    static const Tables tables;
    return tables;
}

// Gives -1 for anything but a hexadecimal digit, which the caller turns into an error.
int HexValue(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::uint32_t Replacement = 0xFFFD;

// One in each byte: multiplying by a byte value repeats it eight times, and shifting left by 7
// gives the top bit of each byte.
constexpr std::uint64_t Ones = 0x0101010101010101ULL;

std::uint64_t Load8(const char* p) {
    std::uint64_t word;
    // memcpy reads eight bytes from any address without an alignment requirement. The caller makes
    // sure that eight bytes are left.
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Whether any byte of `word` is `c`.
bool HasByte(std::uint64_t word, char c) {
    // The xor turns matching bytes into zero. Subtracting 1 from a zero byte borrows and sets its
    // top bit, while ~x rules out bytes whose top bit was already set, so the result is nonzero
    // exactly when some byte matches.
    const std::uint64_t x = word ^ (Ones * static_cast<std::uint8_t>(c));
    return ((x - Ones) & ~x & (Ones << 7)) != 0;
}

// Runs of indentation and of plain string text are long; eight bytes at a time take them
// while the machine stays in its state. The byte loop after it finishes the run exactly.
std::size_t SkipWords(int state, const char* s, std::size_t pos, std::size_t n) {
    if (state == 1) {
        while (pos + 8 <= n && Load8(s + pos) == Ones * ' ')
            pos += 8;
    } else if (state == 19 || state == 23) {
        const char quote = state == 19 ? '"' : '\'';
        // Stops in front of the word that holds the quote or backslash, not at the character
        // itself. With fewer than eight bytes left nothing is skipped here.
        while (pos + 8 <= n) {
            const std::uint64_t word = Load8(s + pos);
            if (HasByte(word, quote) || HasByte(word, '\\')) break;
            pos += 8;
        }
    }
    return pos;
}

} // namespace

// Returns true with token_ and value_ set, or false at the end of the text. pos_ and state_ carry
// the machine over to the next call; an error leaves through Fail.
bool Lexer::NextToken() {
    const Tables& t = GetTables();
    const char* const s = text_.data();
    const std::size_t n = text_.size();
    // Locals, so that the hot loops keep them in registers.
    std::size_t pos = pos_;
    int state = state_;
    // Stores the locals back and sets the token's text. A plain slice is handled here; buffered
    // text or a waiting surrogate needs FinishToken. Either way the slice length drops to 0, so
    // the next token starts empty and punctuation carries no text.
    auto finish = [&](int token, std::size_t newPos, int next) {
        token_ = token;
        pos_ = newPos;
        state_ = next;
        if (pendingHigh_ || buffered_) {
            FinishToken();
        } else {
            value_ = std::string_view(s + sliceBegin_, sliceLength_);
            sliceLength_ = 0;
        }
        return true;
    };
    for (;;) {
        const Class c =
            pos < n ? static_cast<Class>(t.cls[static_cast<std::uint8_t>(s[pos])]) : CEnd;
        const Transition tr = t.tr[state][c];
        switch (tr.action) {
        case ASkip: {
            ++pos;
            state = tr.next;
            const auto& stays = t.stays[state];
            // The run is judged by the new state, not the old one, so the character that enters a
            // state and the run after it are taken in one pass.
            pos = SkipWords(state, s, pos, n);
            while (pos < n && stays[static_cast<std::uint8_t>(s[pos])])
                ++pos;
            continue;
        }
        case AAppend: {
            // The current character is part of the text, so the run starts here and not after the
            // increment. For "-12" the minus is one piece and "12" the next, and since they touch,
            // the slice simply grows.
            const std::size_t begin = pos++;
            state = tr.next;
            const auto& stays = t.stays[state];
            pos = SkipWords(state, s, pos, n);
            while (pos < n && stays[static_cast<std::uint8_t>(s[pos])])
                ++pos;
            // Most tokens are one slice of the source, grown in place.
            if (!buffered_ && !pendingHigh_ &&
                (sliceLength_ == 0 || sliceBegin_ + sliceLength_ == begin)) {
                if (sliceLength_ == 0) sliceBegin_ = begin;
                sliceLength_ += pos - begin;
            } else {
                AppendSource(begin, pos);
            }
            continue;
        }
        case AReturnChar:
            // Punctuation and quotes use their own character code as the token number.
            return finish(static_cast<std::uint8_t>(s[pos]), pos + 1, tr.next);
        case AReturn:
            lastState_ = state;
            return finish(t.returns[state], pos + 1, tr.next);
        case AReturnPushBack:
            lastState_ = state;
            // `pos` is left on the delimiter, which the next call reads in state 1, or in the
            // closing-quote state after string text.
            return finish(t.returns[state], pos, tr.next);
        case AEnd:
            pos_ = pos;
            state_ = state;
            endOfInput_ = true;
            return false;
        case AError:
            // Fail throws on every path, so control never runs on into the next case.
            Fail(pos);
        case AEscape:
            // State 21 serves both kinds of string, so the one to go back to is kept here.
            returnState_ = state;
            ++pos;
            state = tr.next;
            continue;
        case AEscapedChar:
            AppendByte(t.escaped[static_cast<std::uint8_t>(s[pos])]);
            ++pos;
            state = returnState_;
            continue;
        case AUnicodeEscape: {
            ++pos;
            std::uint32_t unit = 0;
            for (int i = 0; i < 4; ++i) {
                // The text ends inside the escape. State 22 has no transitions of its own, so one
                // more call would throw.
                if (pos >= n) {
                    pos_ = pos;
                    state_ = 22;
                    endOfInput_ = true;
                    return false;
                }
                int v = HexValue(static_cast<unsigned char>(s[pos]));
                if (v < 0) Fail(pos);
                // Builds the unit from the left: 00E9 goes 0, 0, 14, then 14 * 16 + 9 = 233.
                unit = unit * 16 + static_cast<std::uint32_t>(v);
                ++pos;
            }
            AppendCodeUnit(unit);
            state = returnState_;
            continue;
        }
        case AOpenSingleQuote:
            if (!allowSingleQuotedStrings_) Fail(pos);
            // Reported as a double quote, so the consumer of the tokens sees one kind of string.
            return finish('"', pos + 1, tr.next);
        case ACloseSingleQuote:
            return finish('"', pos + 1, tr.next);
        case AOpenComment:
            if (!allowComments_) Fail(pos);
            ++pos;
            state = tr.next;
            continue;
        }
    }
}

// Adds source bytes from `begin` up to but not including `end`. While nothing is buffered it tries
// to start or extend the slice; otherwise it copies. A waiting high surrogate comes first, since
// plain text after it means that its other half is missing.
void Lexer::AppendSource(std::size_t begin, std::size_t end) {
    if (pendingHigh_) FlushSurrogate();
    if (!buffered_) {
        if (sliceLength_ == 0) {
            sliceBegin_ = begin;
            sliceLength_ = end - begin;
            return;
        }
        if (sliceBegin_ + sliceLength_ == begin) {
            sliceLength_ += end - begin;
            return;
        }
        EnsureBuffered();
    }
    buffer_.append(text_.data() + begin, end - begin);
}

// Moves the token from slice to buffer. For ab\ncd the slice "ab" is copied at the escape, then
// the line feed and "cd" go to the buffer. Further calls for the same token do nothing.
void Lexer::EnsureBuffered() {
    if (!buffered_) {
        buffered_ = true;
        buffer_.assign(text_.substr(sliceBegin_, sliceLength_));
    }
}

// Takes a character that an escape stands for. It differs from the source bytes, so the token can
// no longer be a slice.
void Lexer::AppendByte(char c) {
    if (pendingHigh_) FlushSurrogate();
    EnsureBuffered();
    buffer_ += c;
}

void Lexer::AppendCodeUnit(std::uint32_t unit) {
    if (unit >= 0xDC00 && unit <= 0xDFFF && pendingHigh_) {
        // Joins the two halves: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        const std::uint32_t c = 0x10000 + ((pendingHigh_ - 0xD800) << 10) + (unit - 0xDC00);
        pendingHigh_ = 0;
        EnsureBuffered();
        engine::AppendUtf8(buffer_, c);
        return;
    }
    // Any other unit after a high surrogate leaves that one unpaired. Of two high ones in a row,
    // the first becomes U+FFFD and the second starts waiting.
    if (pendingHigh_) FlushSurrogate();
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        pendingHigh_ = unit;
        return;
    }
    EnsureBuffered();
    // A low surrogate that gets here had no high one before it and has no UTF-8 form, so U+FFFD
    // takes its place.
    engine::AppendUtf8(buffer_, unit >= 0xDC00 && unit <= 0xDFFF ? Replacement : unit);
}

// Writes U+FFFD for a high surrogate that found no partner. Afterwards the token is always
// buffered, which AppendSource relies on.
void Lexer::FlushSurrogate() {
    pendingHigh_ = 0;
    EnsureBuffered();
    engine::AppendUtf8(buffer_, Replacement);
}

void Lexer::FinishToken() {
    // The string may end right after a high surrogate, so this has to run before buffered_ is
    // tested.
    if (pendingHigh_) FlushSurrogate();
    if (buffered_) {
        // finished_ keeps this token's text while buffer_ collects the next one. Swapping lets
        // both strings reuse their storage.
        finished_.swap(buffer_);
        buffer_.clear();
        value_ = finished_;
        buffered_ = false;
    } else {
        value_ = text_.substr(sliceBegin_, sliceLength_);
    }
    sliceLength_ = 0;
}

void Lexer::Fail(std::size_t at) const {
    // At the end of the text there is no byte to decode, so 0xFFFF is passed in place of a
    // character.
    if (at >= text_.size()) throw JsonException(char32_t{0xFFFF});
    // Name the whole character, not the first byte of its UTF-8 form.
    const auto* p = reinterpret_cast<const unsigned char*>(text_.data()) + at;
    const std::size_t left = text_.size() - at;
    char32_t c = p[0];
    // Length by lead byte; 0 marks a continuation byte, which cannot start a character.
    std::size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (length > 1 && length <= left) {
        // Removes the length marker from the lead byte: the mask is 0x1F for two bytes, 0x0F for
        // three and 0x07 for four.
        c &= 0x3F >> (length - 1);
        for (std::size_t i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80) {
                c = Replacement;
                break;
            }
            c = (c << 6) | (p[i] & 0x3F);
        }
    } else if (length != 1) {
        // A stray continuation byte or a sequence cut off by the end of the text is reported as
        // U+FFFD.
        c = Replacement;
    }
    throw JsonException(c);
}

} // namespace KPlugin::Data::Json

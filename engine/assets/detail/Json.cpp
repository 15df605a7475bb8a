/*
 * Parses JSON text into a tree of Json values by recursive descent, strictly and in one pass.
 * Document starts at Value, which picks a method by the first character, and Object and Array call
 * back into Value for their contents. These methods share one cursor, pos_, and each leaves it
 * just past what it consumed. Errors go through Fail, which throws JsonError with the position, so
 * a caller gets a whole tree or none.
 */
#include "engine/assets/detail/Json.h"

#include "engine/device/Utf8.h"

#include <charconv>

namespace engine::detail {
namespace {

class Parser {
public:
    Parser(std::string_view text, int maxDepth) : s_(text), maxDepth_(maxDepth) {}

    // Only white space may surround the single top-level value; "1 2" fails at the 2.
    Json Document() {
        SkipSpace();
        Json value = Value(0);
        SkipSpace();
        if (pos_ != s_.size()) Fail("unexpected text after the value");
        return value;
    }

private:
    // Finds the position by rescanning the text up to pos_, so the cost falls on failures only.
    // Line and column start at 1, and columns count bytes, so a two-byte character moves the
    // column by 2.
    [[noreturn]] void Fail(const std::string& what) const {
        int line = 1, column = 1;
        for (std::size_t i = 0; i < pos_ && i < s_.size(); ++i) {
            if (s_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw JsonError("JSON error at line " + std::to_string(line) + ", column " +
                        std::to_string(column) + ": " + what);
    }

    void SkipSpace() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
            ++pos_;
    }

    // Moves the cursor only on a full match. What follows the word is not checked here: "truex"
    // yields true, and the caller then fails on the x.
    bool Consume(std::string_view word) {
        if (s_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    // The depth is the number of containers already open around this value. Expects white space to
    // be skipped already.
    Json Value(int depth) {
        if (pos_ >= s_.size()) Fail("unexpected end of text");
        Json v;
        char c = s_[pos_];
        if (c == '{' || c == '[') {
            // Bounds the recursion, and with it the stack. With maxDepth 2, "[[1]]" parses, while
            // the third bracket of "[[[1]]]" arrives at depth 2 and fails. Scalars are not
            // limited.
            if (depth >= maxDepth_) Fail("nesting deeper than " + std::to_string(maxDepth_));
            return c == '{' ? Object(depth + 1) : Array(depth + 1);
        }
        if (c == '"') {
            v.kind = Json::Kind::String;
            v.text = String();
            return v;
        }
        if (Consume("true")) {
            v.kind = Json::Kind::Bool;
            v.boolean = true;
            return v;
        }
        if (Consume("false")) {
            v.kind = Json::Kind::Bool;
            return v;
        }
        // A default-constructed Json stands for null, so nothing needs setting.
        if (Consume("null")) return v;
        if (c == '-' || (c >= '0' && c <= '9')) return Number();
        Fail(std::string("unexpected character '") + c + "'");
    }

    // Entered with the cursor on '{'. Members are kept in the order of the text.
    Json Object(int depth) {
        Json v;
        v.kind = Json::Kind::Object;
        ++pos_;
        SkipSpace();
        if (pos_ < s_.size() && s_[pos_] == '}') {
            ++pos_;
            return v;
        }
        for (;;) {
            SkipSpace();
            // After a comma this demands another name, so a trailing comma as in {"a": 1,} is an
            // error.
            if (pos_ >= s_.size() || s_[pos_] != '"') Fail("expected a member name");
            std::string key = String();
            // Repeated names are refused, so Find has just one possible match. The scan is linear
            // for each member, so the cost grows with the square of the member count.
            for (const auto& m : v.members)
                if (m.first == key) Fail("duplicate member \"" + key + "\"");
            SkipSpace();
            if (pos_ >= s_.size() || s_[pos_] != ':') Fail("expected ':'");
            ++pos_;
            SkipSpace();
            v.members.emplace_back(std::move(key), Value(depth));
            SkipSpace();
            if (pos_ < s_.size() && s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < s_.size() && s_[pos_] == '}') {
                ++pos_;
                return v;
            }
            Fail("expected ',' or '}'");
        }
    }

    Json Array(int depth) {
        Json v;
        v.kind = Json::Kind::Array;
        ++pos_;
        SkipSpace();
        if (pos_ < s_.size() && s_[pos_] == ']') {
            ++pos_;
            return v;
        }
        for (;;) {
            SkipSpace();
            // After a trailing comma Value meets the ']' and fails on it, so "[1,]" is refused.
            v.items.push_back(Value(depth));
            SkipSpace();
            if (pos_ < s_.size() && s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < s_.size() && s_[pos_] == ']') {
                ++pos_;
                return v;
            }
            Fail("expected ',' or ']'");
        }
    }

    // First walks the text by the JSON grammar, then converts the slice it covered. The walk is
    // needed because from_chars alone would accept forms that JSON forbids, such as "1." or "01".
    Json Number() {
        const std::size_t start = pos_;
        auto digits = [&] {
            std::size_t n = 0;
            while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') {
                ++pos_;
                ++n;
            }
            return n;
        };
        bool integral = true;
        if (s_[pos_] == '-') ++pos_;
        // A leading zero stands alone: "01" ends the number after the 0, and the caller then fails
        // on the 1.
        if (pos_ < s_.size() && s_[pos_] == '0') {
            ++pos_;
        } else if (digits() == 0) {
            Fail("bad number");
        }
        if (pos_ < s_.size() && s_[pos_] == '.') {
            ++pos_;
            // A fraction or exponent rules out an integer even when the value is whole, so 1e2 is
            // not marked integral.
            integral = false;
            if (digits() == 0) Fail("bad number");
        }
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            ++pos_;
            integral = false;
            if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
            if (digits() == 0) Fail("bad number");
        }
        Json v;
        v.kind = Json::Kind::Number;
        // The original spelling is kept beside the converted values.
        v.text = std::string(s_.substr(start, pos_ - start));
        const char* first = v.text.data();
        const char* last = first + v.text.size();
        if (std::from_chars(first, last, v.number).ec != std::errc{}) {
            // Out of double range: refuse rather than guess.
            Fail("number out of range");
        }
        // An integer too large for v.integer is not an error: it keeps its double and its text but
        // is not marked integral.
        if (integral && std::from_chars(first, last, v.integer).ec == std::errc{})
            v.integral = true;
        return v;
    }

    // Reads four hex digits with the cursor just past the 'u'. Each digit shifts the value by 4
    // bits, so "00e9" goes 0, 0, 0xE, 0xE9.
    unsigned Hex4() {
        if (pos_ + 4 > s_.size()) Fail("bad \\u escape");
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            char c = s_[pos_++];
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= unsigned(c - 'A' + 10);
            else
                Fail("bad \\u escape");
        }
        return value;
    }

    // Copies one UTF-8 sequence, checking it is well formed (no overlongs, no surrogates).
    void Utf8(std::string& out) {
        const auto b0 = static_cast<unsigned char>(s_[pos_]);
        int extra;
        unsigned cp;
        // The lead byte gives the sequence length and the top bits. 0xC0 and 0xC1 could only begin
        // overlong forms, and bytes above 0xF4 would pass 0x10FFFF. For C3 A9 cp starts at 3 and
        // becomes (3 << 6) | 0x29 = 0xE9.
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            extra = 1;
            cp = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            extra = 2;
            cp = b0 & 0x0F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            extra = 3;
            cp = b0 & 0x07;
        } else {
            Fail("invalid UTF-8");
        }
        // The last continuation byte sits at pos_ + extra, so that index itself must lie inside
        // the text.
        if (pos_ + extra >= s_.size()) Fail("invalid UTF-8");
        for (int i = 1; i <= extra; ++i) {
            const auto b = static_cast<unsigned char>(s_[pos_ + i]);
            if ((b & 0xC0) != 0x80) Fail("invalid UTF-8");
            cp = (cp << 6) | (b & 0x3F);
        }
        // Two-byte forms need no overlong check, as their lead starts at 0xC2. E0 80 AF decodes to
        // 0x2F, below 0x800, and is refused here.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            Fail("invalid UTF-8");
        out.append(s_.substr(pos_, extra + 1));
        pos_ += extra + 1;
    }

    // Entered with the cursor on the opening quote; returns the unescaped text with the cursor
    // past the closing one.
    std::string String() {
        ++pos_; // opening quote
        std::string out;
        for (;;) {
            if (pos_ >= s_.size()) Fail("unterminated string");
            const auto c = static_cast<unsigned char>(s_[pos_]);
            if (c == '"') {
                ++pos_;
                return out;
            }
            // Raw line breaks and tabs are refused too; they have to be written as escapes.
            if (c < 0x20) Fail("control character in string");
            if (c >= 0x80) {
                Utf8(out);
                continue;
            }
            if (c != '\\') {
                out += char(c);
                ++pos_;
                continue;
            }
            ++pos_;
            if (pos_ >= s_.size()) Fail("unterminated string");
            const char e = s_[pos_++];
            switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                unsigned cp = Hex4();
                // Characters above 0xFFFF are written as two escapes, a high surrogate followed
                // directly by a low one. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    if (!Consume("\\u")) Fail("lone surrogate");
                    const unsigned low = Hex4();
                    if (low < 0xDC00 || low > 0xDFFF) Fail("lone surrogate");
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    Fail("lone surrogate");
                }
                engine::AppendUtf8(out, cp);
                break;
            }
            default:
                Fail(std::string("bad escape '\\") + e + "'");
            }
        }
    }

    // A view of the caller's text, which must stay alive during the parse.
    std::string_view s_;
    // Never passes s_.size(); Consume relies on this, since substr throws for a start beyond the
    // end.
    std::size_t pos_ = 0;
    int maxDepth_;
};

} // namespace

// Gives nullptr for a missing name. The pointer leads into members, so it lasts only while they
// are unchanged.
const Json* Json::Find(std::string_view key) const {
    for (const auto& m : members)
        if (m.first == key) return &m.second;
    return nullptr;
}

const char* Json::kindName() const {
    switch (kind) {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return "boolean";
    case Kind::Number:
        return "number";
    case Kind::String:
        return "string";
    case Kind::Array:
        return "array";
    case Kind::Object:
        return "object";
    }
    return "?";
}

// Throws JsonError on bad input. A maxDepth of 0 admits only a scalar.
Json ParseJson(std::string_view text, int maxDepth) {
    return Parser(text, maxDepth).Document();
}

} // namespace engine::detail

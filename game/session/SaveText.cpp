/*
 * Turns a SaveValue into compact text and reads such text back with a strict one-pass parser.
 * Write walks the value recursively and appends to one string. Reader keeps a single position in
 * the text: Value looks at the next character and hands over to the method for that kind, which
 * leaves the position just behind what it consumed. Object and Array call Value again with a
 * greater depth. The first error throws a SaveFormatError with the current position, so no partial
 * result gets out.
 */
#include "game/session/SaveText.h"

#include "engine/device/Utf8.h"

#include <charconv>

namespace UIScripts::Game::SaveText {

namespace {

// Garbage that opens thousands of brackets must not run the reader off its stack.
constexpr int kMaxDepth = 64;

void WriteString(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // Unsigned, since bytes of a multi-byte UTF-8 character may be negative as char and would
        // then pass for control characters below.
        const auto byte = static_cast<unsigned char>(c);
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
            if (byte < 0x20) {
                out += "\\u00";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void WriteInt(std::int64_t value, std::string& out) {
    // The longest 64-bit number, -9223372036854775808, takes 20 characters. to_chars writes no
    // terminator, so the end comes from result.ptr.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

class Reader {
public:
    // A reader that does not build checks the text just as strictly but returns null values,
    // which is all a rewrite needs from the members it only copies.
    Reader(std::string_view text, bool build) : text_(text), build_(build) {}

    SaveValue Value(int depth) {
        // The depth is the number of containers around the value: 64 pass, 65 fail.
        if (depth > kMaxDepth) Fail("nesting too deep");
        SkipBlank();
        if (AtEnd()) Fail("value expected");
        const char c = text_[pos_];
        if (c == '{') return Object(depth);
        if (c == '[') return Array(depth);
        if (c == '"') {
            std::string text = String();
            return build_ ? SaveValue::String(std::move(text)) : SaveValue();
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            const std::int64_t value = Integer();
            return build_ ? SaveValue::Int(value) : SaveValue();
        }
        if (Word("true")) return build_ ? SaveValue::Bool(true) : SaveValue();
        if (Word("false")) return build_ ? SaveValue::Bool(false) : SaveValue();
        if (Word("null")) return SaveValue();
        Fail("unexpected character");
    }

    std::vector<Member> Document() {
        std::vector<Member> members;
        SkipBlank();
        if (AtEnd()) return members;
        Expect('{');
        SkipBlank();
        if (Take('}')) return Finish(std::move(members));
        do {
            SkipBlank();
            if (AtEnd() || text_[pos_] != '"') Fail("member name expected");
            Member member;
            member.name = String();
            SkipBlank();
            Expect(':');
            SkipBlank();
            // Blanks are skipped before the start is taken and after the end is used, so in {"a":
            // 5 } the raw text is just 5.
            const std::size_t start = pos_;
            // Depth 1 counts the outer object. Parse later reads the same raw text from depth 0,
            // so nesting that passes here passes there too.
            member.value = Value(1);
            // Empty arrays and objects come back as such even when nothing is built; this reset
            // keeps the promise that every value is then null.
            if (!build_) member.value = SaveValue();
            member.raw = text_.substr(start, pos_ - start);
            members.push_back(std::move(member));
            SkipBlank();
        } while (Take(','));
        Expect('}');
        return Finish(std::move(members));
    }

    void End() {
        SkipBlank();
        if (!AtEnd()) Fail("text after the value");
    }

private:
    std::vector<Member> Finish(std::vector<Member> members) {
        End();
        return members;
    }

    SaveValue Object(int depth) {
        Expect('{');
        SkipBlank();
        // An empty pair of braces has no member to show its kind, so an empty IntMap, written as
        // {}, reads back as an Object.
        if (Take('}')) return SaveValue::Object();
        SaveValue result;
        bool first = true;
        bool firstNumbered = false;
        do {
            SkipBlank();
            if (AtEnd()) Fail("member name expected");
            // Anything but a quote is taken as a numbered member for now; the digit or minus test
            // below rejects the rest.
            const bool numbered = text_[pos_] != '"';
            if (first) {
                // The first member fixes the kind: {1:null} gives an IntMap, {"a":null} an Object,
                // and {1:null,"a":null} fails at the second member.
                result = numbered ? SaveValue::IntMap() : SaveValue::Object();
                firstNumbered = numbered;
                first = false;
            } else if (numbered != firstNumbered) {
                Fail("numbered and named members mixed");
            }
            if (numbered) {
                if (text_[pos_] != '-' && (text_[pos_] < '0' || text_[pos_] > '9'))
                    Fail("member name expected");
                const std::int64_t key = Integer();
                SkipBlank();
                Expect(':');
                SaveValue value = Value(depth + 1);
                if (build_) result.Add(key, std::move(value));
            } else {
                std::string name = String();
                SkipBlank();
                Expect(':');
                SaveValue value = Value(depth + 1);
                if (build_) result.Add(std::move(name), std::move(value));
            }
            SkipBlank();
        } while (Take(','));
        Expect('}');
        return build_ ? std::move(result) : SaveValue();
    }

    SaveValue Array(int depth) {
        Expect('[');
        SaveValue result = SaveValue::Array();
        SkipBlank();
        if (Take(']')) return result;
        do {
            // Also runs after a comma, so [1,] fails because a value must follow.
            SaveValue value = Value(depth + 1);
            if (build_) result.Append(std::move(value));
            SkipBlank();
        } while (Take(','));
        Expect(']');
        return build_ ? std::move(result) : SaveValue();
    }

    std::string String() {
        Expect('"');
        std::string out;
        while (true) {
            if (AtEnd()) Fail("unterminated string");
            const char c = text_[pos_++];
            if (c == '"') return out;
            // Raw line breaks and tabs are refused here too; WriteString puts them out as escapes.
            if (static_cast<unsigned char>(c) < 0x20) Fail("control character in string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (AtEnd()) Fail("unterminated string");
            switch (text_[pos_++]) {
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
            case 'u':
                engine::AppendUtf8(out, CodePoint());
                break;
            default:
                Fail("bad escape");
            }
        }
    }

    // Surrogate pairs are joined; a lone surrogate becomes U+FFFD rather than invalid UTF-8.
    unsigned CodePoint() {
        const unsigned high = Hex4();
        if (high >= 0xD800 && high < 0xDC00 && text_.substr(pos_, 2) == "\\u") {
            const std::size_t mark = pos_;
            pos_ += 2;
            const unsigned low = Hex4();
            if (low >= 0xDC00 && low < 0xE000)
                return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
            pos_ = mark;
        }
        if (high >= 0xD800 && high < 0xE000) return 0xFFFD;
        return high;
    }

    unsigned Hex4() {
        if (text_.size() - pos_ < 4) Fail("bad escape");
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[pos_++];
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= static_cast<unsigned>(c - 'A' + 10);
            else
                Fail("bad escape");
        }
        return value;
    }

    std::int64_t Integer() {
        const std::size_t start = pos_;
        std::int64_t value = 0;
        // from_chars takes a minus but no plus or leading blanks, and reports a value beyond 64
        // bits instead of wrapping.
        const auto result =
            std::from_chars(text_.data() + pos_, text_.data() + text_.size(), value);
        if (result.ec != std::errc())
            Fail(result.ec == std::errc::result_out_of_range ? "number out of range"
                                                             : "bad number");
        pos_ = static_cast<std::size_t>(result.ptr - text_.data());
        // from_chars stops at the point of 1.5 and reports 1, so a fraction or exponent must be
        // caught here; going back to start makes the error name the number's first byte.
        if (!AtEnd() && (text_[pos_] == '.' || text_[pos_] == 'e' || text_[pos_] == 'E')) {
            pos_ = start;
            Fail("only whole numbers are stored");
        }
        return value;
    }

    bool Word(std::string_view word) {
        // Matches a prefix only: for truex it consumes true, and the caller then fails on the x.
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    void SkipBlank() {
        while (!AtEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' ||
                            text_[pos_] == '\r'))
            ++pos_;
    }

    bool Take(char c) {
        // Leaves the position alone on a mismatch, which lets callers use it to test for an
        // optional comma or closing bracket.
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    void Expect(char c) {
        if (!Take(c)) Fail(std::string("'") + c + "' expected");
    }

    bool AtEnd() const { return pos_ >= text_.size(); }

    [[noreturn]] void Fail(const std::string& message) const {
        throw SaveFormatError(message, pos_);
    }

    std::string_view text_;
    bool build_;
    std::size_t pos_ = 0;
};

} // namespace

void Write(const SaveValue& value, std::string& out) {
    switch (value.kind()) {
    case SaveValue::Kind::Null:
        out += "null";
        break;
    case SaveValue::Kind::Bool:
        out += value.boolean() ? "true" : "false";
        break;
    case SaveValue::Kind::Int:
        WriteInt(value.integer(), out);
        break;
    case SaveValue::Kind::String:
        WriteString(value.text(), out);
        break;
    case SaveValue::Kind::Array:
        out += '[';
        for (std::size_t i = 0; i < value.items().size(); ++i) {
            if (i) out += ',';
            Write(value.items()[i], out);
        }
        out += ']';
        break;
    case SaveValue::Kind::Object:
        out += '{';
        // names() and items() run in parallel: entry i of one belongs to entry i of the other.
        for (std::size_t i = 0; i < value.items().size(); ++i) {
            if (i) out += ',';
            WriteString(value.names()[i], out);
            out += ':';
            Write(value.items()[i], out);
        }
        out += '}';
        break;
    case SaveValue::Kind::IntMap:
        out += '{';
        for (std::size_t i = 0; i < value.items().size(); ++i) {
            if (i) out += ',';
            // Keys are written bare, without quotes, which is how the reader tells an IntMap from
            // an Object.
            WriteInt(value.keys()[i], out);
            out += ':';
            Write(value.items()[i], out);
        }
        out += '}';
        break;
    }
}

std::string Write(const SaveValue& value) {
    std::string out;
    Write(value, out);
    return out;
}

SaveValue Parse(std::string_view text) {
    Reader reader(text, true);
    SaveValue value = reader.Value(0);
    // Without this, trailing text such as the 2 in "1 2" would be ignored.
    reader.End();
    return value;
}

std::vector<Member> ParseDocument(std::string_view text, bool buildValues) {
    // The returned members hold views into the caller's text, not into the Reader, so the
    // temporary may end here.
    return Reader(text, buildValues).Document();
}

} // namespace UIScripts::Game::SaveText

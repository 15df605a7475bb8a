/*
 * Turns structural calls into JSON text for one of three targets: the writer's own string, a
 * caller's string or a stream. A public call checks its place against the top of contexts_, counts
 * the item, and then emits the separator, the indentation and the text. contexts_ holds a root
 * entry plus one entry per open container, so opening pushes and closing pops. Strings pass
 * through EscapeInto and numbers through PutNumber. The order matters: a check that can refuse
 * runs before Count, and Count runs before the separator, because the comma depends on the new
 * count.
 */
#include "foundation/json/JsonWriter.h"

#include "engine/device/CultureInfo.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonNodes.h"

#include <array>
#include <charconv>
#include <cmath>
#include <ostream>

namespace KPlugin::Data::Json {

namespace {

// How the writer treats each byte of a string: 0 copies it, 'u' writes a \u escape, '8' starts
// a multi-byte UTF-8 sequence, anything else is the letter of a two-character escape.
struct EscapeTable {
    std::array<char, 256> kind{};
    EscapeTable() {
        for (int c = 0; c < 256; ++c)
            kind[c] = c < 32 || c == 127 ? 'u' : c >= 128 ? '8' : 0;
        kind['\b'] = 'b';
        kind['\t'] = 't';
        kind['\n'] = 'n';
        kind['\f'] = 'f';
        kind['\r'] = 'r';
        kind['"'] = '"';
        kind['\\'] = '\\';
    }
};

// Built on first use and then shared by every call.
const EscapeTable& Escapes() {
    static const EscapeTable table;
    return table;
}

constexpr char Hex[] = "0123456789ABCDEF";

// Decodes one UTF-8 sequence at `p`; returns its length, or 0 when it is malformed (overlong,
// a surrogate, beyond U+10FFFF or cut short).
std::size_t DecodeUtf8(const unsigned char* p, std::size_t left, std::uint32_t& c) {
    const unsigned char b = p[0];
    std::size_t length;
    std::uint32_t min;
    // The lead byte fixes the length. C0 and C1 could only start overlong forms, bytes above F4
    // would pass U+10FFFF, and 80 to BF only continue a sequence, so all of these fall through to
    // 0.
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        c = b & 0x1F;
        min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        c = b & 0x0F;
        min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        c = b & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (left < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        c = (c << 6) | (p[i] & 0x3F);
    }
    // The lead byte alone does not rule out every bad form: E0 80 80 has the right shape but
    // decodes to 0, below the minimum of 0x800.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

void AppendUnitEscape(std::string& out, std::uint32_t unit) {
    char e[6] = {'\\',
                 'u',
                 Hex[(unit >> 12) & 0xF],
                 Hex[(unit >> 8) & 0xF],
                 Hex[(unit >> 4) & 0xF],
                 Hex[unit & 0xF]};
    out.append(e, 6);
}

// Appends `text` without surrounding quotes. Plain bytes are copied a run at a time; the byte that
// ends a run then picks its escape from the table.
void EscapeInto(std::string& out, std::string_view text) {
    const auto& kind = Escapes().kind;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        std::size_t run = i;
        while (run < n && kind[p[run]] == 0)
            ++run;
        out.append(text.data() + i, run - i);
        i = run;
        if (i >= n) break;
        const char k = kind[p[i]];
        if (k == 'u') {
            AppendUnitEscape(out, p[i]);
            ++i;
        } else if (k == '8') {
            std::uint32_t c = 0;
            std::size_t length = DecodeUtf8(p + i, n - i, c);
            if (length == 0) {
                // Not UTF-8: the compact form stays ASCII and valid.
                AppendUnitEscape(out, 0xFFFD);
                ++i;
                continue;
            }
            if (c >= 0x10000) {
                c -= 0x10000;
                AppendUnitEscape(out, 0xD800 + (c >> 10));
                AppendUnitEscape(out, 0xDC00 + (c & 0x3FF));
            } else {
                AppendUnitEscape(out, c);
            }
            i += length;
        } else {
            out += '\\';
            out += k;
            ++i;
        }
    }
}

} // namespace

// out_ points into this same object, which holds because the writer cannot be copied.
JsonWriter::JsonWriter() : out_(&own_) {
    // The root context is neither array nor object. It is never popped, so contexts_.back() is
    // valid in every method.
    contexts_.emplace_back();
}

JsonWriter::JsonWriter(std::string& builder) : out_(&builder) {
    contexts_.emplace_back();
}

// out_ stays null here, and that is how the output functions know to use the sink.
JsonWriter::JsonWriter(std::ostream& sink) : sink_(&sink) {
    contexts_.emplace_back();
}

void JsonWriter::SetIndentValue(int value) {
    // Dividing first recovers the level: 6 tabs at 2 per level is level 3, which at 4 per level
    // becomes 12 tabs.
    indentation_ = indentValue_ == 0 ? 0 : indentation_ / indentValue_ * value;
    indentValue_ = value;
}

// Only reads state, so a throw from here changes nothing. Turning validation off skips these
// rules, but not the depth limit or the refusal of NaN and infinities.
void JsonWriter::Check(Condition condition) {
    if (!validate_) return;
    if (hasReachedEnd_) throw JsonException("A complete JSON symbol has already been written");
    const WriterContext& ctx = contexts_.back();
    switch (condition) {
    case Condition::InArray:
        if (!ctx.InArray) throw JsonException("Can't close an array here");
        break;
    case Condition::InObject:
        if (!ctx.InObject || ctx.ExpectingValue) throw JsonException("Can't close an object here");
        break;
    case Condition::NotAProperty:
        if (ctx.InObject && !ctx.ExpectingValue) throw JsonException("Expected a property");
        break;
    case Condition::Property:
        if (!ctx.InObject || ctx.ExpectingValue) throw JsonException("Can't add a property here");
        break;
    case Condition::Value:
        // The root context fails this test, so a bare number or string cannot be the top-level
        // value.
        if (!ctx.InArray && !(ctx.InObject && ctx.ExpectingValue))
            throw JsonException("Can't add a value here");
        break;
    }
}

// Called once every check of an operation has passed, so a refused call leaves no trace
// (no stray comma before the next item).
void JsonWriter::Count() {
    WriterContext& ctx = contexts_.back();
    // A property's value belongs to the item its name has already counted. Each name and value
    // pair therefore counts once, and no comma lands between the two.
    if (!ctx.ExpectingValue) ++ctx.Count;
}

void JsonWriter::Put(std::string_view text) {
    if (text.empty()) return;
    wroteAny_ = true;
    if (out_)
        out_->append(text);
    else
        sink_->write(text.data(), static_cast<std::streamsize>(text.size()));
}

void JsonWriter::Put(char c) {
    wroteAny_ = true;
    if (out_)
        out_->push_back(c);
    else
        sink_->put(c);
}

// Expects Count to have run for the current item, so a count above 1 means that another item came
// before it. In [1,2] the 1 sees a count of 1 and gets no comma; the 2 sees 2 and gets one.
void JsonWriter::LineStart(bool comma) {
    const WriterContext& ctx = contexts_.back();
    if (comma && !ctx.ExpectingValue && ctx.Count > 1) Put(',');
    // Every target gets the same line breaks: one before each item but the very first.
    if (prettyPrint_ && wroteAny_ && !ctx.ExpectingValue) Put('\n');
}

// A value after its property name stays on the name's line and gets no tabs.
void JsonWriter::PutIndent() {
    if (!prettyPrint_ || contexts_.back().ExpectingValue || indentation_ <= 0) return;
    if (out_)
        out_->append(static_cast<std::size_t>(indentation_), '\t');
    else
        Put(std::string(static_cast<std::size_t>(indentation_), '\t'));
    wroteAny_ = true;
}

void JsonWriter::OpenContainer(bool isObject) {
    Check(Condition::NotAProperty);
    // The root entry is part of the size: with 512 containers open the size is 513, and the next
    // one is refused. This runs before Count so that the refusal leaves the parent's count alone.
    if (static_cast<int>(contexts_.size()) > MaxDepth) throw JsonException(detail::DepthMessage);
    Count();
    LineStart(true);
    PutIndent();
    Put(isObject ? '{' : '[');
    WriterContext ctx;
    ctx.InObject = isObject;
    ctx.InArray = !isObject;
    contexts_.push_back(ctx);
    if (prettyPrint_) indentation_ += indentValue_;
}

void JsonWriter::CloseContainer(bool isObject) {
    Check(isObject ? Condition::InObject : Condition::InArray);
    Count();
    LineStart(false);
    // Without validation the sequence may close more than it opened; the root stays.
    if (contexts_.size() > 1) contexts_.pop_back();
    // The closed container may have been a property's value. ExpectingValue of the parent has to
    // be cleared before PutIndent reads it below, or the closing bracket would lose its tabs.
    if (contexts_.size() == 1)
        hasReachedEnd_ = true;
    else
        contexts_.back().ExpectingValue = false;
    // Lowered before the bracket is written, so that the bracket lines up with the line that
    // opened the container.
    if (prettyPrint_) indentation_ -= indentValue_;
    PutIndent();
    Put(isObject ? '}' : ']');
}

void JsonWriter::WriteObjectStart() {
    OpenContainer(true);
}
void JsonWriter::WriteObjectEnd() {
    CloseContainer(true);
}
void JsonWriter::WriteArrayStart() {
    OpenContainer(false);
}
void JsonWriter::WriteArrayEnd() {
    CloseContainer(false);
}

void JsonWriter::WritePropertyName(std::string_view name) {
    Check(Condition::Property);
    Count();
    LineStart(true);
    PutString(name);
    Put(prettyPrint_ ? std::string_view(": ") : std::string_view(":"));
    // The next value now follows on the same line with no comma, line break or tabs. Whatever
    // writes that value clears the flag.
    contexts_.back().ExpectingValue = true;
}

// Writes its own indentation, so callers run only LineStart before it.
void JsonWriter::PutString(std::string_view text) {
    PutIndent();
    if (out_) {
        out_->push_back('"');
        EscapeInto(*out_, text);
        out_->push_back('"');
        wroteAny_ = true;
        return;
    }
    // For a sink the quoted text is built first and goes out in a single write.
    std::string escaped;
    escaped.push_back('"');
    EscapeInto(escaped, text);
    escaped.push_back('"');
    Put(escaped);
}

// `text` goes out unescaped, so it must already be valid JSON, such as true or a finished number.
void JsonWriter::PutValue(std::string_view text) {
    LineStart(true);
    PutIndent();
    Put(text);
    contexts_.back().ExpectingValue = false;
}

// `begin[-1]` is free, so that a separator and the text go out in one piece.
void JsonWriter::PutNumber(char* begin, char* end) {
    WriterContext& ctx = contexts_.back();
    if (prettyPrint_) {
        PutValue(std::string_view(begin, static_cast<std::size_t>(end - begin)));
        return;
    }
    // The same comma rule as LineStart, applied in place: the separator goes into the free byte,
    // and the second number of [1,2] leaves as ",2" in one write.
    if (!ctx.ExpectingValue && ctx.Count > 1) *--begin = ',';
    Put(std::string_view(begin, static_cast<std::size_t>(end - begin)));
    ctx.ExpectingValue = false;
}

void JsonWriter::Write(bool value) {
    Check(Condition::Value);
    Count();
    PutValue(value ? "true" : "false");
}

namespace {
// Number texts start one byte into their buffer, leaving room for a separator.
constexpr std::size_t Room = 1;

// Both the lowest int64 and the highest uint64 take 20 characters, which with the separator byte
// fit in 24. No terminator is written; the returned pointer marks the end.
template <class I>
char* IntegerText(std::array<char, 24>& buffer, I value) {
    return std::to_chars(buffer.data() + Room, buffer.data() + buffer.size(), value).ptr;
}

// The culture's general number text with en-US symbols ("1.234568E+07", "1E-05"), then ".0"
// so that the text reads back as a decimal.
char* Decimal(char* begin, char* end) {
    // A point or an exponent already marks a decimal, so "1E-05" stays as it is and "3" becomes
    // "3.0". The caller must leave two spare bytes after `end`.
    for (char* p = begin; p != end; ++p)
        if (*p == '.' || *p == 'E') return end;
    *end++ = '.';
    *end++ = '0';
    return end;
}
} // namespace

void JsonWriter::Write(int value) {
    Write(static_cast<long long>(value));
}
void JsonWriter::Write(long value) {
    Write(static_cast<long long>(value));
}

void JsonWriter::Write(long long value) {
    Check(Condition::Value);
    Count();
    std::array<char, 24> buffer;
    PutNumber(buffer.data() + Room, IntegerText(buffer, value));
}

void JsonWriter::Write(unsigned long value) {
    Write(static_cast<unsigned long long>(value));
}

void JsonWriter::Write(unsigned long long value) {
    Check(Condition::Value);
    Count();
    std::array<char, 24> buffer;
    PutNumber(buffer.data() + Room, IntegerText(buffer, value));
}

void JsonWriter::Write(float value) {
    Check(Condition::Value);
    // Tested before Count, so a refused number does not cause a comma before the next item.
    if (!std::isfinite(value)) throw JsonException("NaN and infinities have no JSON form");
    Count();
    // One byte for the separator, the longest number text, and two for ".0".
    std::array<char, Room + engine::NumberText::GeneralTextCapacity + 2> buffer;
    char* const begin = buffer.data() + Room;
    PutNumber(begin, Decimal(begin, engine::NumberText::WriteFloat(begin, value)));
}

void JsonWriter::Write(double value) {
    Check(Condition::Value);
    if (!std::isfinite(value)) throw JsonException("NaN and infinities have no JSON form");
    Count();
    std::array<char, Room + engine::NumberText::GeneralTextCapacity + 2> buffer;
    char* const begin = buffer.data() + Room;
    PutNumber(begin, Decimal(begin, engine::NumberText::WriteDouble(begin, value)));
}

void JsonWriter::Write(std::string_view text) {
    Check(Condition::Value);
    Count();
    // PutValue would indent a second time, since PutString already does, so its steps are spelled
    // out here.
    LineStart(true);
    PutString(text);
    contexts_.back().ExpectingValue = false;
}

void JsonWriter::Write(const char* text) {
    // A string_view must not be built from a null pointer, so null is sorted out first.
    if (text)
        Write(std::string_view(text));
    else
        Write(nullptr);
}

void JsonWriter::Write(std::nullptr_t) {
    Check(Condition::Value);
    Count();
    PutValue("null");
}

void JsonWriter::Reset() {
    // Back to the root context alone. Text already sent to an outside builder or sink stays there,
    // and with wroteAny_ cleared the next value starts without a line break.
    contexts_.assign(1, WriterContext{});
    hasReachedEnd_ = false;
    wroteAny_ = false;
    own_.clear();
}

std::string JsonWriter::ToString() const {
    return out_ == &own_ ? own_ : std::string();
}

} // namespace KPlugin::Data::Json

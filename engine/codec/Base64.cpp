/*
 * Converts between bytes and Base64 text. Encoding turns three bytes into four characters by table
 * lookup and pads the rest; decoding runs the other way, classifying characters through a table
 * built at compile time and collecting them into groups of four. Decoding is strict: apart from
 * white space, whatever does not fit raises CodecError, mostly with its position.
 */
#include "engine/codec/Base64.h"

#include "engine/codec/CodecError.h"

#include <array>

namespace engine {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Negative, so that these classes cannot collide with the digit values 0 to 63.
constexpr int kInvalid = -1;
constexpr int kSpace = -2;
constexpr int kPad = -3;

constexpr std::array<int, 256> MakeTable() {
    std::array<int, 256> table{};
    table.fill(kInvalid);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    for (char c : {' ', '\t', '\n', '\r', '\f', '\v'})
        table[static_cast<unsigned char>(c)] = kSpace;
    table['='] = kPad;
    return table;
}

constexpr std::array<int, 256> kTable = MakeTable();

// Visible ASCII is quoted as it is; the rest is shown in hex, so byte 10 becomes "byte 0x0A" and
// the message stays readable.
std::string DescribeChar(unsigned char c) {
    if (c >= 0x21 && c < 0x7f) return std::string("'") + static_cast<char>(c) + "'";
    constexpr std::string_view hex = "0123456789ABCDEF";
    return std::string("byte 0x") + hex[c >> 4] + hex[c & 0xf];
}

} // namespace

std::string Base64::Encode(ByteSpan bytes) {
    std::string out;
    // The exact output size: 5 bytes give (5 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Packs 24 bits and cuts them into four 6-bit digits: "Man" is 0x4D616E, digits 19, 22, 5,
        // 46, hence "TWFu".
        std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    std::size_t rest = bytes.size() - i;
    // The missing low bits are zero: "M" gives digits 19 and 16, hence "TQ==", and "Ma" gives
    // "TWE=".
    if (rest == 1) {
        std::uint32_t v = bytes[i] << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

Bytes Base64::Decode(std::string_view text) {
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int filled = 0;  // characters of the current group, padding included
    int padding = 0; // '=' seen in the current group
    bool finished = false;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        auto c = static_cast<unsigned char>(text[pos]);
        int value = kTable[c];
        // Skipped before the check for finished, so a line break after the padding is accepted.
        if (value == kSpace) continue;
        if (value == kInvalid)
            throw CodecError("Base64: invalid character " + DescribeChar(c) + " at position " +
                             std::to_string(pos));
        // A padded group must be the last; "TQ==TQ==" fails at position 4.
        if (finished)
            throw CodecError("Base64: data after the padding at position " + std::to_string(pos));
        if (value == kPad) {
            // Padding may only fill the last one or two places of a group.
            if (filled < 2)
                throw CodecError("Base64: misplaced '=' at position " + std::to_string(pos));
            ++padding;
        } else {
            // Rejects a digit after '=' within the group, as in "TW=u".
            if (padding > 0)
                throw CodecError("Base64: data after the padding at position " +
                                 std::to_string(pos));
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        if (++filled < 4) continue;

        // Moves the digits to where a full group would have them. "TWE=" holds 18 bits and is
        // shifted by 6; the casts then take 0x4D and 0x61, and the third byte is left out.
        group <<= 6 * padding;
        out.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding < 2) out.push_back(static_cast<std::uint8_t>(group >> 8));
        if (padding < 1) out.push_back(static_cast<std::uint8_t>(group));
        finished = padding > 0;
        group = 0;
        filled = 0;
        padding = 0;
    }
    // Empty or all-white text never starts a group and gives an empty result; "TWF" ends up here.
    if (filled != 0) throw CodecError("Base64: the text ends inside a group of four characters");
    return out;
}

} // namespace engine

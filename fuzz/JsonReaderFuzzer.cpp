// Arbitrary bytes into the JSON reader. A JsonException is the reader's normal answer to bad
// text, and std::bad_cast its answer to an integer from 2^63 up, which no node can hold;
// anything else that escapes is a finding, as are crashes, leaks and undefined behaviour.
//
// Whatever the reader accepts must also come back through the writer: the compact text of an
// accepted tree has to parse again, and, for input that is valid UTF-8, write the same text once
// more, since stored files are written by one run and read by the next. Bytes that are not
// UTF-8 are written as U+FFFD, so two keys that differ only there may merge on the next read;
// that loss is the input's, not a finding.

#include "foundation/json/JToken.h"
#include "foundation/json/JsonException.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <typeinfo>

using KPlugin::Data::Json::JsonException;
using KPlugin::Data::Json::JToken;

namespace {

bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length;
        char32_t code;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07;
        } else {
            return false;
        }
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    JToken tree;
    try {
        tree = JToken::Parse(text);
    } catch (const JsonException&) {
        return 0;
    } catch (const std::bad_cast&) {
        return 0;
    }
    if (!tree) return 0;

    const std::string first = tree.ToString();
    JToken again;
    try {
        again = JToken::Parse(first);
    } catch (const JsonException& e) {
        std::fprintf(stderr, "written text does not parse: %s\n%s\n", e.what(), first.c_str());
        std::abort();
    }
    if (!again) {
        std::fprintf(stderr, "written text reads as no value:\n%s\n", first.c_str());
        std::abort();
    }
    if (IsUtf8(text) && again.ToString() != first) {
        std::fprintf(stderr, "written text does not read back the same:\n%s\n", first.c_str());
        std::abort();
    }
    return 0;
}

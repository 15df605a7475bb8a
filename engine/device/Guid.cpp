/*
 * Creates random identifiers and formats them as text. NewGuid fills all sixteen bytes with random
 * data, then overwrites the version and variant bits, leaving 122 random ones; ToString prints the
 * bytes in array order.
 */
#include "engine/device/Guid.h"

#include <cerrno>
#include <random>
#include <stdexcept>
#include <sys/random.h>

namespace engine {

namespace {

void FillRandom(std::uint8_t* out, std::size_t size) {
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t n = ::getrandom(out + filled, size - filled, 0);
        if (n < 0) {
            // A signal interrupted the call before it delivered anything, so it is retried; other
            // errors go to the fallback.
            if (errno == EINTR) continue;
            break;
        }
        filled += static_cast<std::size_t>(n);
    }
    if (filled == size) return;
    // Kernels without getrandom: the library's device reads the same pool.
    std::random_device device;
    // Continues after the bytes already filled, keeping the low eight bits of each draw.
    for (; filled < size; ++filled)
        out[filled] = static_cast<std::uint8_t>(device());
}

} // namespace

Guid Guid::NewGuid() {
    Guid guid;
    FillRandom(guid.bytes.data(), guid.bytes.size());
    // For example, 0xAB becomes 0x4B: the low half stays random.
    guid.bytes[6] = static_cast<std::uint8_t>((guid.bytes[6] & 0x0F) | 0x40); // version 4
    guid.bytes[8] = static_cast<std::uint8_t>((guid.bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    return guid;
}

std::string Guid::ToString(std::string_view format) const {
    const bool hyphens = format.empty() || format == "D" || format == "d";
    if (!hyphens && format != "N" && format != "n")
        throw std::invalid_argument("Guid format must be \"D\" or \"N\"");
    constexpr char hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens precede bytes 4, 6, 8 and 10, giving 32 digits plus 4 hyphens, the 36 characters
        // reserved.
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) text += '-';
        text += hex[bytes[i] >> 4];
        text += hex[bytes[i] & 0xF];
    }
    return text;
}

} // namespace engine

/*
 * Gives the decimal text of an int, from a table for small values and by conversion for the rest.
 */
#include "foundation/util/FastIntToString.h"

#include <array>
#include <charconv>

namespace ZeltUtility {
namespace {

constexpr int kLowest = -100;
constexpr int kHighest = 100;

std::string Decimal(int i) {
    // The longest 32-bit value, -2147483648, takes 11 characters, and to_chars writes no
    // terminator.
    char buffer[12];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, i);
    return std::string(buffer, result.ptr);
}

using Table = std::array<std::string, kHighest - kLowest + 1>;

// Slot i + 100 holds the text of i: -100 is at 0, 0 at 100 and 100 at 200.
const Table& Dict() {
    static const Table table = [] {
        Table t;
        for (int i = kLowest; i <= kHighest; ++i)
            t[static_cast<std::size_t>(i - kLowest)] = Decimal(i);
        return t;
    }();
    return table;
}

} // namespace

const std::string* FastIntToString::Cached(int i) {
    if (i < kLowest || i > kHighest) return nullptr;
    return &Dict()[static_cast<std::size_t>(i - kLowest)];
}

std::string FastIntToString::ToStringFast(int i) {
    if (const std::string* cached = Cached(i)) return *cached;
    return Decimal(i);
}

} // namespace ZeltUtility

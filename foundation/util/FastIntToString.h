#pragma once

#include <string>

namespace ZeltUtility {

// Decimal text of integers, with the texts of -100 to 100 made once at first use.
class FastIntToString {
public:
    static std::string ToStringFast(int i);
    // The cached text of i, or nullptr outside -100 to 100. The text lives as long as the
    // program.
    static const std::string* Cached(int i);
};

} // namespace ZeltUtility

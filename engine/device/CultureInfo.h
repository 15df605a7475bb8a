#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Number symbols of a culture. Every language the game ships with writes numbers with a
// decimal point and a comma as group separator, so the table is small; the culture still
// travels as a value so that code states which culture it formats for.
struct CultureInfo {
    std::string Name = "en-US";
    char DecimalSeparator = '.';
    char GroupSeparator = ',';
    char NegativeSign = '-';
    char PositiveSign = '+';

    // "en-US", "zh-CN", "zh-TW", "ja-JP", "ko-KR"; an unknown name yields en-US's symbols under
    // that name.
    static CultureInfo Get(std::string_view name);
    static const CultureInfo& EnUS();

    // The culture of the main thread; starts as en-US until the language sets another.
    static const CultureInfo& CurrentCulture();
    static void SetCurrentCulture(const CultureInfo& culture);
};

// Locale-free number text. Formatting follows the general format: floats with up to 7
// significant digits, doubles with up to 15, no trailing zeros, scientific notation ("1E+20",
// "1E-05") outside the range where fixed notation is shorter. Never touches the C locale.
namespace NumberText {

std::string FormatFloat(float value, const CultureInfo& culture = CultureInfo::CurrentCulture());
std::string FormatDouble(double value, const CultureInfo& culture = CultureInfo::CurrentCulture());
std::string FormatInt(long long value);

// The same text with en-US symbols, written to `out`, which must have room for
// GeneralTextCapacity characters; returns the end. For writers that build text in place.
inline constexpr int GeneralTextCapacity = 32;
char* WriteFloat(char* out, float value);
char* WriteDouble(char* out, double value);

// Integer rules: optional surrounding white space, an optional sign, decimal digits.
// Returns nothing on any other text or on overflow.
std::optional<int> ParseInt(std::string_view text,
                            const CultureInfo& culture = CultureInfo::CurrentCulture());
std::optional<long long> ParseLong(std::string_view text,
                                   const CultureInfo& culture = CultureInfo::CurrentCulture());

// Number rules: optional surrounding white space, a sign, group separators in the integer
// part, a decimal point, an exponent. Returns nothing on other text or when the value is beyond
// the type's range.
std::optional<double> ParseDouble(std::string_view text,
                                  const CultureInfo& culture = CultureInfo::CurrentCulture());
std::optional<float> ParseFloat(std::string_view text,
                                const CultureInfo& culture = CultureInfo::CurrentCulture());

// Boolean rules: "true" or "false" in any letter case, surrounding white space ignored.
std::optional<bool> ParseBool(std::string_view text);

} // namespace NumberText
} // namespace engine

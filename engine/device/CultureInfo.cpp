#include "engine/device/CultureInfo.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>
#include <type_traits>

namespace engine {

namespace {

CultureInfo& Current() {
    static CultureInfo culture;
    return culture;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// General-format text, en-US symbols. A value is scaled by a power of ten so that its
// leading digits form an integer of `precision` digits, in a wider floating type whose
// error bound is known. Only when the scaled value lies within that bound of a rounding
// boundary (a tie included) does the exact but slow std::to_chars decide.
//
// Correctly rounded powers of ten 10^Min..10^Max: from_chars rounds each decimal literal once,
// where repeated multiplication would add an error per step.
template <typename F, int Min, int Max>
struct Pow10Table {
    std::array<F, Max - Min + 1> value{};
    Pow10Table() {
        std::array<char, 8> text{};
        for (int j = Min; j <= Max; ++j) {
            text.fill(0);
            text[0] = '1';
            text[1] = 'e';
            auto end = std::to_chars(text.data() + 2, text.data() + text.size(), j).ptr;
            std::from_chars(text.data(), end, value[static_cast<std::size_t>(j - Min)]);
        }
    }
    F operator[](int j) const { return value[static_cast<std::size_t>(j - Min)]; }
};

// Scales for 7 digits of any float (10^51 lifts the smallest subnormal, 10^-33 lowers
// FLT_MAX) and for 15 digits of any double.
template <int Precision>
const auto& Pow10() {
    if constexpr (Precision == 7) {
        static const Pow10Table<double, -40, 60> table;
        return table;
    } else {
        static const Pow10Table<long double, -300, 350> table;
        return table;
    }
}

constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

constexpr std::uint64_t Pow10Integer(int n) {
    std::uint64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Rounds `value` (> 0, finite) to `Precision` significant digits: the digits as an integer
// in [10^(Precision-1), 10^Precision) and the decimal exponent of the first one. False when
// the scaled value is too close to a rounding boundary to be sure.
template <int Precision, typename Wide>
bool RoundDigits(double value, int binaryExponent, std::uint64_t& digits, int& exponent) {
    // value * 10^j is off by at most two roundings of Wide (the power's and the product's),
    // 2^-(digits - 1) relative: below 2.3e-9 at 10^7 in double and 1.1e-4 at 10^15 in a
    // 64-bit significand. The margins stay well above both.
    constexpr Wide Margin = Precision == 7 ? Wide(1e-6) : Wide(1e-3);
    constexpr std::uint64_t Limit = Pow10Integer(Precision);
    constexpr Wide Integral = [] {
        Wide x = 1;
        for (int i = 1; i < std::numeric_limits<Wide>::digits; ++i)
            x *= 2;
        return x;
    }();
    // floor(e * log10(2)): the true exponent is this or one more.
    int k = (binaryExponent * 78913) >> 18;
    const auto& pow10 = Pow10<Precision>();
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Wide scaled = static_cast<Wide>(value) * pow10[Precision - 1 - k];
        // Adding 2^(digits - 1) leaves no fraction bits, so the sum is rounded to an integer
        // in the hardware; both steps and the remainder are exact. A direct conversion to an
        // integer would switch the x87 rounding mode twice per value.
        const Wide nearest = (scaled + Integral) - Integral;
        const Wide remainder = scaled - nearest;
        if (remainder > Wide(0.5) - Margin || remainder < Margin - Wide(0.5)) return false;
        const auto rounded = static_cast<std::uint64_t>(static_cast<double>(nearest));
        if (rounded < Limit) {
            if (rounded < Limit / 10) return false; // never expected; the slow path decides
            digits = rounded;
            exponent = k;
            return true;
        }
        ++k;
    }
    return false;
}

// Lays out `digits` (exactly `precision` of them as an integer) with decimal exponent
// `exponent` as the general format does: trailing zeros dropped, scientific notation below
// 1E-05 and from 10^precision on, at least two exponent digits.
char* LayOut(char* out, std::uint64_t digits, int precision, int exponent) {
    char text[20];
    int count = precision;
    for (int i = count; i > 0;) {
        if (i >= 2) {
            const auto pair = static_cast<std::size_t>(digits % 100) * 2;
            digits /= 100;
            text[--i] = DigitPairs[pair + 1];
            text[--i] = DigitPairs[pair];
        } else {
            text[--i] = static_cast<char>('0' + digits % 10);
            digits /= 10;
        }
    }
    while (count > 1 && text[count - 1] == '0')
        --count;
    if (exponent < -4 || exponent >= precision) {
        *out++ = text[0];
        if (count > 1) {
            *out++ = '.';
            std::memcpy(out, text + 1, static_cast<std::size_t>(count - 1));
            out += count - 1;
        }
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude >= 100) {
            *out++ = static_cast<char>('0' + magnitude / 100);
            magnitude %= 100;
        }
        *out++ = DigitPairs[magnitude * 2];
        *out++ = DigitPairs[magnitude * 2 + 1];
        return out;
    }
    if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = -1; i > exponent; --i)
            *out++ = '0';
        std::memcpy(out, text, static_cast<std::size_t>(count));
        return out + count;
    }
    const int whole = exponent + 1;
    if (count <= whole) {
        std::memcpy(out, text, static_cast<std::size_t>(count));
        out += count;
        for (int i = count; i < whole; ++i)
            *out++ = '0';
        return out;
    }
    std::memcpy(out, text, static_cast<std::size_t>(whole));
    out += whole;
    *out++ = '.';
    std::memcpy(out, text + whole, static_cast<std::size_t>(count - whole));
    return out + (count - whole);
}

template <typename T>
char* WriteSpecial(char* out, T value) {
    const char* text = std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    const std::size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    return out + length;
}

template <typename T>
char* WriteSlow(char* out, T value, int precision) {
    char* end = std::to_chars(out, out + NumberText::GeneralTextCapacity, value,
                              std::chars_format::general, precision)
                    .ptr;
    for (char* p = out; p != end; ++p)
        if (*p == 'e') *p = 'E';
    return end;
}

// Double-precision scaling carries a float's 7 digits; 15 digits need the 64-bit
// significand of x87 long double, and elsewhere always take the slow path.
constexpr bool WideDoubles = std::numeric_limits<long double>::digits >= 64;

// Writes `value` in the general format with `precision` significant digits, as
// WriteFloat/WriteDouble, and maps the symbols to the culture's.
template <typename T>
std::string FormatGeneral(T value, const CultureInfo& culture) {
    std::array<char, NumberText::GeneralTextCapacity> buffer{};
    char* end;
    if constexpr (std::is_same_v<T, float>)
        end = NumberText::WriteFloat(buffer.data(), value);
    else
        end = NumberText::WriteDouble(buffer.data(), value);
    std::string text(buffer.data(), end);
    if (std::isnan(value) || std::isinf(value)) return text;
    for (char& c : text) {
        if (c == '.')
            c = culture.DecimalSeparator;
        else if (c == '-')
            c = culture.NegativeSign;
    }
    return text;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text, const CultureInfo& culture) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() &&
        (text.front() == culture.NegativeSign || text.front() == culture.PositiveSign)) {
        negative = text.front() == culture.NegativeSign;
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Parse the magnitude as unsigned so that the most negative value is accepted.
    unsigned long long magnitude = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    using Limits = std::numeric_limits<T>;
    if (negative) {
        if (magnitude > static_cast<unsigned long long>(Limits::max()) + 1ULL) return std::nullopt;
        return static_cast<T>(0ULL - magnitude);
    }
    if (magnitude > static_cast<unsigned long long>(Limits::max())) return std::nullopt;
    return static_cast<T>(magnitude);
}

// Rewrites culture-specific number text into the form std::from_chars reads, or returns false
// when the text is not a number.
bool Normalise(std::string_view text, const CultureInfo& culture, std::string& out) {
    text = Trim(text);
    out.clear();
    size_t i = 0;
    if (i < text.size() && (text[i] == culture.NegativeSign || text[i] == culture.PositiveSign)) {
        if (text[i] == culture.NegativeSign) out.push_back('-');
        ++i;
    }
    bool digits = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            out.push_back(c);
            digits = true;
        } else if (c == culture.GroupSeparator && digits) {
            continue;
        } else {
            break;
        }
    }
    if (i < text.size() && text[i] == culture.DecimalSeparator) {
        out.push_back('.');
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            out.push_back(text[i]);
            digits = true;
        }
    }
    if (!digits) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out.push_back('e');
        ++i;
        if (i < text.size() &&
            (text[i] == culture.NegativeSign || text[i] == culture.PositiveSign)) {
            if (text[i] == culture.NegativeSign) out.push_back('-');
            ++i;
        }
        bool exponentDigits = false;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            out.push_back(text[i]);
            exponentDigits = true;
        }
        if (!exponentDigits) return false;
    }
    return i == text.size();
}

// std::from_chars reports both overflow and values below the normal range (subnormals and
// underflow to zero) as out of range and leaves its output untouched. The wider long double
// tells the two apart and yields the subnormal; beyond its range the decimal exponent does.
std::optional<double> OutOfRangeDouble(const std::string& normal) {
    long double wide = 0;
    auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), wide);
    if (ec == std::errc()) {
        if (std::fabs(wide) > static_cast<long double>(std::numeric_limits<double>::max())) {
            return std::nullopt;
        }
        return static_cast<double>(wide);
    }
    // Decimal exponent of the first significant digit: positive means overflow.
    long long exponent = 0;
    size_t e = normal.find('e');
    if (e != std::string::npos) {
        auto parsed =
            std::from_chars(normal.data() + e + 1, normal.data() + normal.size(), exponent);
        if (parsed.ec != std::errc()) exponent = normal[e + 1] == '-' ? -100000 : 100000;
    }
    std::string_view mantissa(normal.data(), e == std::string::npos ? normal.size() : e);
    long long position = 0;
    bool afterPoint = false;
    for (char c : mantissa) {
        if (c == '.') {
            afterPoint = true;
        } else if (c >= '1' && c <= '9') {
            break;
        } else if (c == '0' && afterPoint) {
            --position;
        }
    }
    size_t point = mantissa.find('.');
    size_t firstDigit = mantissa.find_first_of("123456789");
    if (firstDigit != std::string_view::npos &&
        (point == std::string_view::npos || firstDigit < point)) {
        position = static_cast<long long>(
            (point == std::string_view::npos ? mantissa.size() : point) - firstDigit);
    }
    if (exponent + position > 0) return std::nullopt;
    return normal.front() == '-' ? -0.0 : 0.0;
}

} // namespace

CultureInfo CultureInfo::Get(std::string_view name) {
    CultureInfo culture;
    culture.Name = std::string(name);
    return culture;
}

const CultureInfo& CultureInfo::EnUS() {
    static const CultureInfo culture;
    return culture;
}

const CultureInfo& CultureInfo::CurrentCulture() {
    return Current();
}

void CultureInfo::SetCurrentCulture(const CultureInfo& culture) {
    Current() = culture;
}

namespace NumberText {

char* WriteFloat(char* out, float value) {
    if (!std::isfinite(value)) return WriteSpecial(out, value);
    if (value == 0) { // negative zero too
        *out = '0';
        return out + 1;
    }
    if (value < 0) {
        *out++ = '-';
        value = -value;
    }
    // Widening is exact and turns subnormals into normal doubles.
    const double wide = value;
    std::uint64_t bits;
    std::memcpy(&bits, &wide, sizeof bits);
    const int binaryExponent = static_cast<int>(bits >> 52) - 1023;
    std::uint64_t digits;
    int exponent;
    if (!RoundDigits<7, double>(wide, binaryExponent, digits, exponent))
        return WriteSlow(out, value, 7);
    return LayOut(out, digits, 7, exponent);
}

char* WriteDouble(char* out, double value) {
    if (!std::isfinite(value)) return WriteSpecial(out, value);
    if (value == 0) {
        *out = '0';
        return out + 1;
    }
    if (value < 0) {
        *out++ = '-';
        value = -value;
    }
    if constexpr (WideDoubles) {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        const int biased = static_cast<int>(bits >> 52);
        const int binaryExponent = biased != 0 ? biased - 1023 : std::ilogb(value);
        std::uint64_t digits;
        int exponent;
        if (RoundDigits<15, long double>(value, binaryExponent, digits, exponent))
            return LayOut(out, digits, 15, exponent);
    }
    return WriteSlow(out, value, 15);
}

std::string FormatFloat(float value, const CultureInfo& culture) {
    return FormatGeneral(value, culture);
}

std::string FormatDouble(double value, const CultureInfo& culture) {
    return FormatGeneral(value, culture);
}

std::string FormatInt(long long value) {
    std::array<char, 24> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::optional<int> ParseInt(std::string_view text, const CultureInfo& culture) {
    return ParseInteger<int>(text, culture);
}

std::optional<long long> ParseLong(std::string_view text, const CultureInfo& culture) {
    return ParseInteger<long long>(text, culture);
}

std::optional<double> ParseDouble(std::string_view text, const CultureInfo& culture) {
    std::string normal;
    if (!Normalise(text, culture, normal)) return std::nullopt;
    double value = 0;
    auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (ptr != normal.data() + normal.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) return OutOfRangeDouble(normal);
    if (ec != std::errc()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text, const CultureInfo& culture) {
    auto value = ParseDouble(text, culture);
    if (!value) return std::nullopt;
    if (std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    auto equalsIgnoreCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            char c = a[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != b[i]) return false;
        }
        return true;
    };
    if (equalsIgnoreCase(text, "true")) return true;
    if (equalsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

} // namespace NumberText
} // namespace engine

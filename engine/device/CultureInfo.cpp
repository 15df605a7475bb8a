#include "engine/device/CultureInfo.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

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
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Writes `value` in the general format with `precision` significant digits and rewrites the
// C-style exponent ("e+07") into the culture's form ("E+07").
template <typename T>
std::string FormatGeneral(T value, int precision, const CultureInfo& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0"; // also for negative zero
    std::array<char, 64> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                std::chars_format::general, precision);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text) {
        if (c == 'e') c = 'E';
        else if (c == '.') c = culture.DecimalSeparator;
        else if (c == '-') c = culture.NegativeSign;
    }
    return text;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text, const CultureInfo& culture) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == culture.NegativeSign || text.front() == culture.PositiveSign)) {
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
        if (i < text.size() && (text[i] == culture.NegativeSign || text[i] == culture.PositiveSign)) {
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
        auto parsed = std::from_chars(normal.data() + e + 1, normal.data() + normal.size(),
                                      exponent);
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
    if (firstDigit != std::string_view::npos && (point == std::string_view::npos || firstDigit < point)) {
        position = static_cast<long long>((point == std::string_view::npos ? mantissa.size() : point) -
                                          firstDigit);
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

const CultureInfo& CultureInfo::CurrentCulture() { return Current(); }

void CultureInfo::SetCurrentCulture(const CultureInfo& culture) { Current() = culture; }

namespace NumberText {

std::string FormatFloat(float value, const CultureInfo& culture) {
    return FormatGeneral(value, 7, culture);
}

std::string FormatDouble(double value, const CultureInfo& culture) {
    return FormatGeneral(value, 15, culture);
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

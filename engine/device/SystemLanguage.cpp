/*
 * Turns a locale name into a SystemLanguage and a SystemLanguage into its name. The parser cuts
 * the locale down to its language part, lower-cases it and looks it up in kCodes; Chinese goes on
 * to read the later parts for a script or territory. Input that is not recognised gives Unknown,
 * not an exception.
 */
#include "engine/device/SystemLanguage.h"

#include <array>
#include <string>
#include <utility>

namespace engine {

namespace {

// Indexed by the enum's value, so the order must match the declaration of SystemLanguage, and a
// new member needs its name at the same place. The size comes from Unknown, which has to stay the
// last member; too many names would not compile, but too few would leave empty ones at the end.
constexpr std::array<std::string_view, static_cast<int>(SystemLanguage::Unknown) + 1> kNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Hindi",
    "Unknown",
};

// ISO 639 codes (two-letter, and the older or three-letter forms locales still carry).
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
};

// Changes ASCII letters only and so does not depend on the C locale in force.
std::string Lower(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return result;
}

} // namespace

std::string_view ToString(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    // A value outside the enum, a negative one included since it turns into a huge index, gives
    // "Unknown".
    return index < kNames.size() ? kNames[index] : "Unknown";
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // Drop the code set and the modifier: "zh_TW.UTF-8@radical" -> "zh_TW".
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Compared before lower-casing, so only these exact spellings count; "C.UTF-8" has already
    // become "C" here.
    if (locale == "C" || locale == "POSIX") return SystemLanguage::English;

    // For "pt_BR" end is 2 and the language is "pt"; for a bare "pt" end is npos and substr takes
    // the whole text.
    const auto end = locale.find_first_of("_-");
    const std::string language = Lower(locale.substr(0, end));
    // Reached by an empty locale and by one that starts with a separator, such as "_US".
    if (language.empty()) return SystemLanguage::Unknown;
    if (language == "zh") {
        std::string_view rest = end == std::string_view::npos ? "" : locale.substr(end + 1);
        // The first part that is known decides: "zh-Hans-HK" stops at "hans" and is simplified,
        // though HK alone is traditional. Other parts are stepped over.
        while (!rest.empty()) {
            const auto next = rest.find_first_of("_-");
            const std::string part = Lower(rest.substr(0, next));
            if (part == "cn" || part == "sg" || part == "hans")
                return SystemLanguage::ChineseSimplified;
            if (part == "tw" || part == "hk" || part == "mo" || part == "hant")
                return SystemLanguage::ChineseTraditional;
            rest = next == std::string_view::npos ? "" : rest.substr(next + 1);
        }
        return SystemLanguage::Chinese;
    }
    for (const auto& [code, value] : kCodes)
        if (code == language) return value;
    return SystemLanguage::Unknown;
}

} // namespace engine

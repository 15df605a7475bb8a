#pragma once

#include <string_view>

namespace engine {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown,
};

// The member's name ("ChineseSimplified"), as log lines show it.
std::string_view ToString(SystemLanguage language);

// Reads a POSIX locale name ("zh_TW.UTF-8", "pt_BR", "en@euro", "zh-Hans") or a bare language
// code. Chinese is told apart by territory or script: CN, SG and Hans are simplified; TW, HK,
// MO and Hant traditional; bare "zh" stays Chinese. "C" and "POSIX" are English.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

} // namespace engine

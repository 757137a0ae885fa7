// SystemLanguage: the language of the user's desktop session, read from the locale environment
// the way gettext does (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), with the Chinese scripts told apart.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Unknown,
    English,
    Chinese,  // Chinese without a script or a region that implies one
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    Korean,
    French,
    German,
    Spanish,
    Italian,
    Portuguese,
    Russian,
};

// The language of one locale name such as "zh_TW.UTF-8", "zh-Hans-CN", "en_US" or "C".
// Simplified Chinese: script Hans, or region CN or SG; traditional: script Hant, or region TW,
// HK or MO (a script wins over a region); "zh" alone, or with another region, is plain Chinese.
// "C" and "POSIX" are English; an empty or unrecognised language is Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

// The language of the session: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set
// and not empty decides (LANGUAGE is a colon-separated list, of which the first non-empty entry
// counts). lookup answers a variable's value, or null when it is unset.
SystemLanguage SystemLanguageFromEnvironment(
    const std::function<const char*(const char* name)>& lookup);

}  // namespace engine

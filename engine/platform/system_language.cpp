// SystemLanguage: splitting locale names into language, script and region, and picking the
// variable that decides, in gettext's order of precedence.
#include "engine/platform/system_language.h"

#include <cctype>
#include <string>
#include <vector>

namespace engine {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast is needed because std::tolower is undefined for negative values, which non-ASCII
    // bytes have where char is signed.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Expects the lower-cased parts after the language, without "zh" itself; an empty list falls
// through both loops to plain Chinese.
SystemLanguage ChineseVariant(const std::vector<std::string>& parts) {
    // The script is the decisive hint; a region only implies one.
    for (const std::string& part : parts) {
        if (part == "hans") return SystemLanguage::ChineseSimplified;
        if (part == "hant") return SystemLanguage::ChineseTraditional;
    }
    // A separate pass, so a script wins even when it follows the region: "zh_tw-hans" is
    // simplified, though "tw" comes first.
    for (const std::string& part : parts) {
        if (part == "cn" || part == "sg") return SystemLanguage::ChineseSimplified;
        if (part == "tw" || part == "hk" || part == "mo") return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // The codeset (".UTF-8") and the modifier ("@euro") say nothing about the language.
    const std::size_t end = locale.find_first_of(".@");
    // With neither mark present, end is npos and substr keeps the whole name.
    const std::string name = Lower(locale.substr(0, end));
    if (name == "c" || name == "posix") return SystemLanguage::English;

    std::vector<std::string> parts;
    std::size_t start = 0;
    // The bound is <= so that an empty name still yields one empty part; parts.front() below
    // relies on it. For "zh-hans-cn" the cuts fall at 2 and 7, then the end at 10 sets start to 11
    // and stops the loop.
    while (start <= name.size()) {
        const std::size_t cut = name.find_first_of("_-", start);
        const std::size_t stop = cut == std::string::npos ? name.size() : cut;
        parts.push_back(name.substr(start, stop - start));
        start = stop + 1;
    }
    const std::string language = parts.front();
    parts.erase(parts.begin());

    struct Code {
        const char* code;
        SystemLanguage language;
    };
    static constexpr Code kCodes[] = {
        {"en", SystemLanguage::English}, {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},  {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},  {"es", SystemLanguage::Spanish},
        {"it", SystemLanguage::Italian}, {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian},
    };
    // Only Chinese looks at the remaining parts; "en_us" and "en_gb" are both English.
    if (language == "zh") return ChineseVariant(parts);
    for (const Code& code : kCodes) {
        if (language == code.code) return code.language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage SystemLanguageFromEnvironment(
    const std::function<const char*(const char* name)>& lookup) {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(variable);
        if (!value || !*value) continue;
        std::string_view text(value);
        if (std::string_view(variable) == "LANGUAGE") {
            // A list such as "zh_TW:zh:en"; an all-empty list (":") falls through to LC_ALL.
            std::string_view first;
            // Skips leading empty entries: "::de" passes two empty ones, then takes "de". Without
            // a colon the rest is the entry and text becomes empty, which ends the loop.
            while (!text.empty() && first.empty()) {
                const std::size_t colon = text.find(':');
                first = text.substr(0, colon);
                text =
                    colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
            }
            if (first.empty()) continue;
            // The first non-empty entry decides even when it is unrecognised: "nl:de" gives
            // Unknown and German is not tried.
            return SystemLanguageFromLocale(first);
        }
        return SystemLanguageFromLocale(text);
    }
    return SystemLanguage::Unknown;
}

}  // namespace engine

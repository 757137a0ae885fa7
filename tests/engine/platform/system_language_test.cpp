// System language and platform identity: locale names and environment precedence as tables,
// and the test overrides of Application.
#include "engine/platform/system_language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "engine/platform/application.h"
#include "tests/test_env.h"

using engine::Application;
using engine::RuntimePlatform;
using engine::SystemLanguage;

namespace {

TEST(SystemLanguageTest, LocaleNames) {
    // The rows vary one part at a time. A codeset after the dot or a modifier after the @ does not
    // change the language, "-" and "_" both separate, and letter case is ignored. For Chinese the
    // script decides first, then the region: "zh-Hant-CN" is Traditional in spite of CN, while
    // "zh_US" has a region that settles nothing and stays plain Chinese. "C" and "POSIX" count as
    // English, but an empty name is Unknown.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_Hans_HK", SystemLanguage::ChineseSimplified},  // the script wins over the region
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_MO", SystemLanguage::ChineseTraditional},
        {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
        {"ZH_tw", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"zh.UTF-8", SystemLanguage::Chinese},
        {"zh_US", SystemLanguage::Chinese},
        {"en_US.UTF-8", SystemLanguage::English},
        {"en_GB@euro", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"ko_KR", SystemLanguage::Korean},
        {"de_DE@euro", SystemLanguage::German},
        {"fr_CA", SystemLanguage::French},
        {"es", SystemLanguage::Spanish},
        {"it_IT", SystemLanguage::Italian},
        {"pt_BR", SystemLanguage::Portuguese},
        {"ru_RU.KOI8-R", SystemLanguage::Russian},
        {"tlh_KX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases) {
        // The quotes in the message make the empty locale visible when its row fails.
        EXPECT_EQ(engine::SystemLanguageFromLocale(locale), language) << '"' << locale << '"';
    }
}

TEST(SystemLanguageTest, EnvironmentPrecedence) {
    using Env = std::map<std::string, std::string>;
    // The order is LANGUAGE, LC_ALL, LC_MESSAGES, LANG, and a variable that is set but empty is
    // passed over like an absent one. LANGUAGE is a list split at colons whose empty entries are
    // skipped: ":zh_CN:en" gives zh_CN, while "::" holds no entry, so LC_MESSAGES with ja_JP
    // decides. With nothing set the answer is Unknown.
    const std::pair<Env, SystemLanguage> cases[] = {
        {{{"LANGUAGE", "zh_TW:en"}, {"LANG", "en_US.UTF-8"}}, SystemLanguage::ChineseTraditional},
        {{{"LANGUAGE", ":zh_CN:en"}}, SystemLanguage::ChineseSimplified},
        {{{"LANGUAGE", ""}, {"LC_ALL", "zh_CN.UTF-8"}, {"LANG", "en_US"}},
         SystemLanguage::ChineseSimplified},
        {{{"LANGUAGE", "::"}, {"LC_MESSAGES", "ja_JP"}}, SystemLanguage::Japanese},
        {{{"LC_ALL", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "zh"}}, SystemLanguage::German},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "zh"}}, SystemLanguage::Korean},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "zh"}}, SystemLanguage::Chinese},
        {{{"LANG", "C"}}, SystemLanguage::English},
        {{}, SystemLanguage::Unknown},
    };
    for (const auto& [env, language] : cases) {
        std::string described;
        for (const auto& [name, value] : env) described += name + "=" + value + " ";
        SCOPED_TRACE(described);
        // Behaves like getenv: null for an absent name, an empty string for one set to nothing, so
        // both cases reach the code under test. The returned pointer refers to a string inside the
        // table, which outlives the call. The capture is spelled with an initialiser because C++17
        // lambdas cannot capture a structured binding by name.
        const auto lookup = [&env = env](const char* name) -> const char* {
            const auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(engine::SystemLanguageFromEnvironment(lookup), language);
    }
}

TEST(ApplicationTest, SystemLanguageComesFromTheEnvironmentUnlessOverridden) {
    test_env::ScopedEnvironment env;
    // These three outrank LANG, so a value inherited from the shell that runs the tests would
    // otherwise decide the result instead of the zh_HK set below.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.Unset(name);
    env.Set("LANG", "zh_HK.UTF-8");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseTraditional);
    Application::SetSystemLanguageForTesting(SystemLanguage::English);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
    // An empty optional removes the override, and the answer comes from the environment again.
    // Leaving the override in place would also change the language seen by later tests in the same
    // process.
    Application::SetSystemLanguageForTesting(std::nullopt);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseTraditional);
}

TEST(ApplicationTest, DesktopIsNeitherPhoneUnlessATestPretends) {
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    for (const RuntimePlatform phone : {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer}) {
        Application::SetPlatformForTesting(phone);
        EXPECT_EQ(Application::platform(), phone);
    }
    // The pretended platform lasts until it is taken back, so it has to be cleared here before the
    // desktop answer can return.
    Application::SetPlatformForTesting(std::nullopt);
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
}

}  // namespace

// Texts in the three languages, the dictionary rebuilt per language, gun names by language, and
// self-translating labels that refill on the frame after a language change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/debug.h"
#include "game/core/config_table_helper.h"
#include "game/core/localization_manager.h"
#include "game/core/localization_text.h"
#include "game/data/config_table.h"

using engine::LogCapture;
using engine::LogType;

namespace {

LocalizationManager& Manager() { return LocalizationManager::Instance(); }

// Stands in for the interface toolkit's text label: keeps its text and counts fills.
class FakeLabel : public LocalizationLabel {
  public:
    explicit FakeLabel(std::string initial) : text(std::move(initial)) {}
    // Counts every call, even one that brings the same text, so that a test can see a refill that
    // changes nothing visible.
    void SetLabelText(const std::string& value) override {
        text = value;
        ++fills;
    }
    std::string text;
    int fills = 0;
};

// The manager is one shared instance, so its language and dictionary would carry over from test to
// test. Each test therefore sets its own language with Init, and TearDown puts English back.
class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Debug::SetEchoToStderr(false); }
    void TearDown() override {
        Manager().Init(Localization::ENG);
        engine::Debug::SetEchoToStderr(true);
    }

    // A label for key that has started on label and run its first frame.
    static LocalizationText Started(FakeLabel& label, const char* key) {
        LocalizationText text;
        text.m_Key = key;
        text.Start(label);
        // Brings m_Local in line with the current language, so that a later Update fills only
        // after a further change. Under CHS this is already the second fill; under ENG there is
        // just the one from Start.
        text.Update();
        // The returned object still fills the label given to Start, so the label has to outlive
        // it.
        return text;
    }
};

}  // namespace

TEST_F(LocalizationTest, TextsInEachLanguage) {
    struct Case {
        Localization language;
        const char* key;
        const char* text;
    };
    // GetText answers the stored text as it is: the {0} in the last case is still there, since
    // only the label puts arguments in.
    const Case cases[] = {
        {Localization::CHS, "UI_没有广告", "当前没有可用的广告"},
        {Localization::CHT, "UI_没有广告", "當前沒有可用的廣告"},
        {Localization::ENG, "UI_没有广告", "No available advertisement now"},
        {Localization::CHS, "UI_没有空位", "沒有空位"},
        {Localization::CHT, "UI_秒", "秒"},
        {Localization::ENG, "UI_秒", "S"},
        {Localization::ENG, "UI_不要射击X", "Don's shoot the hostages!"},
        {Localization::CHT, "UI_第某关", "第{0}關"},
    };
    for (const Case& c : cases) {
        Manager().Init(c.language);
        EXPECT_EQ(Manager().Current(), c.language);
        EXPECT_EQ(Manager().GetText(c.key), std::optional<std::string>(c.text)) << c.key;
    }
}

TEST_F(LocalizationTest, EveryRowIsInTheDictionaryOfEachLanguage) {
    for (Localization language : {Localization::ENG, Localization::CHS, Localization::CHT}) {
        Manager().Init(language);
        // The column 说明 is the key of the text. Two rows with the same key but different texts
        // would fail here, because a lookup can answer only one of them.
        for (const auto& [id, row] : ConfigTable::文字()) {
            // 中文 is the traditional Chinese column, used for CHT; the simplified text for CHS has
            // a column of its own.
            const std::string& expected = language == Localization::ENG   ? row.英文
                                          : language == Localization::CHS ? row.简体中文
                                                                          : row.中文;
            EXPECT_EQ(Manager().GetText(row.说明).value_or("<missing>"), expected) << row.说明;
        }
    }
}

TEST_F(LocalizationTest, MissingKeyAnswersNullWithoutLogging) {
    Manager().Init(Localization::CHS);
    // Opened after Init, so that only the two lookups are observed. The warning about a missing
    // text comes from the label, not from the manager.
    LogCapture capture;
    EXPECT_EQ(Manager().GetText("UI_没有这个"), std::nullopt);
    EXPECT_EQ(Manager().GetText(""), std::nullopt);
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(LocalizationTest, InitOutsideTheLanguagesLeavesTheDictionaryEmpty) {
    Manager().Init(Localization::CHS);
    // No enumerator has this value; Init still keeps it as the current language.
    Localization other = static_cast<Localization>(7);
    Manager().Init(other);
    EXPECT_EQ(Manager().Current(), other);
    // This key had a text under CHS a moment ago, so Init drops the old dictionary even when it
    // has nothing to put in its place.
    EXPECT_EQ(Manager().GetText("UI_没有广告"), std::nullopt);
    // Gun 3 does have a row, so the empty name comes from the language and not from a missing gun.
    EXPECT_EQ(ConfigTableHelper::GetGunName(3), "");
}

TEST_F(LocalizationTest, SetLocalizationKeepsTheDictionary) {
    Manager().Init(Localization::ENG);
    Manager().SetLocalization(Localization::CHT);
    EXPECT_EQ(Manager().Current(), Localization::CHT);
    // Still the English text although the current language is now CHT: only Init rebuilds the
    // dictionary.
    EXPECT_EQ(Manager().GetText("UI_商店"), std::optional<std::string>("Store"));
}

TEST_F(LocalizationTest, GunNamesFollowTheCurrentLanguage) {
    struct Case {
        Localization language;
        int gun;
        const char* name;
    };
    const Case cases[] = {
        {Localization::CHS, 3, "蝎式手枪"},        {Localization::CHT, 3, "蠍式手槍"},
        {Localization::ENG, 3, "Scorpion pistol"}, {Localization::CHS, 4, "Brannoc冲锋枪"},
        {Localization::CHT, 6, "Ketterl衝鋒槍"},   {Localization::ENG, 6, "Ketterl"},
        {Localization::ENG, 25, "M82a1"},
    };
    for (const Case& c : cases) {
        Manager().Init(c.language);
        EXPECT_EQ(ConfigTableHelper::GetGunName(c.gun), c.name) << c.gun;
    }
    LogCapture capture;
    // The merge table ends at gun 25, so 26 is the first absent key. The empty name comes with an
    // error logged by the table.
    EXPECT_EQ(ConfigTableHelper::GetGunName(26), "");
    EXPECT_TRUE(capture.Contains("枪械合成: no row with key 26", LogType::Error));
}

TEST_F(LocalizationTest, LabelFillsOnStartAndAgainOnItsFirstFrame) {
    Manager().Init(Localization::CHS);
    FakeLabel label("scene text");
    LocalizationText text;
    text.m_Key = "UI_商店";
    text.Start(label);
    // Start fills at once, without waiting for the first frame.
    EXPECT_EQ(label.text, "商店");
    EXPECT_EQ(label.fills, 1);
    // m_Local starts at ENG, so the first frame under CHS fills once more, with the same text.
    text.Update();
    EXPECT_EQ(label.fills, 2);
    EXPECT_EQ(text.m_Local, Localization::CHS);
    text.Update();
    // m_Local now equals the current language, so further frames leave the label alone.
    EXPECT_EQ(label.fills, 2);
}

TEST_F(LocalizationTest, LabelSwitchesOnTheFrameAfterALanguageChange) {
    Manager().Init(Localization::ENG);
    FakeLabel label("");
    LocalizationText text = Started(label, "UI_暂停");
    EXPECT_EQ(label.text, "Pause");
    // One fill only: m_Local starts at ENG, so the first frame under English finds no change.
    EXPECT_EQ(label.fills, 1);

    Manager().Init(Localization::CHT);
    // Init does not reach out to the labels. Each one compares languages in its own Update, so the
    // old text stays until then.
    EXPECT_EQ(label.text, "Pause");
    text.Update();
    EXPECT_EQ(label.text, "暫停");

    // A language set without a new dictionary refills the label with the texts still held.
    Manager().Init(Localization::ENG);
    // This frame takes m_Local back to ENG; without it the label would still hold CHT and the next
    // switch would not count as a change.
    text.Update();
    Manager().SetLocalization(Localization::CHT);
    int before = label.fills;
    text.Update();
    EXPECT_EQ(label.fills, before + 1);
    EXPECT_EQ(label.text, "Pause");
}

TEST_F(LocalizationTest, LabelWithAMissingKeyKeepsItsTextAndWarnsAtEachAttempt) {
    Manager().Init(Localization::ENG);
    // Has to be open before Started, which makes the first failing attempt.
    LogCapture capture;
    FakeLabel label("scene text");
    LocalizationText text = Started(label, "UI_没有这个");
    EXPECT_EQ(label.text, "scene text");
    EXPECT_EQ(label.fills, 0);
    EXPECT_TRUE(capture.Contains("Localization text not found, key=UI_没有这个", LogType::Warning));
    // The one warning is from Start: under ENG the first frame makes no second attempt.
    EXPECT_EQ(capture.Count(LogType::Warning), 1u);
    Manager().Init(Localization::CHS);
    text.Update();
    // The language change causes one more attempt, which fails and warns again.
    EXPECT_EQ(capture.Count(LogType::Warning), 2u);
    EXPECT_EQ(label.text, "scene text");
}

TEST_F(LocalizationTest, FormattedLabelKeepsItsArgumentsAcrossLanguages) {
    Manager().Init(Localization::CHS);
    FakeLabel label("");
    LocalizationText text = Started(label, "UI_第某关");
    // Without arguments the placeholder stays visible in the label.
    EXPECT_EQ(label.text, "第{0}关");
    text.SetText({"12"});
    EXPECT_EQ(label.text, "第12关");
    EXPECT_EQ(text._lastArgs, (std::vector<std::string>{"12"}));
    Manager().Init(Localization::ENG);
    text.Update();
    // The refill puts the remembered "12" into the new language's text, so the caller need not
    // call SetText again.
    EXPECT_EQ(label.text, "Stage 12");

    // A missing text leaves both the label and the remembered arguments alone.
    text.m_Key = "UI_没有这个";
    text.SetText({"99"});
    EXPECT_EQ(label.text, "Stage 12");
    EXPECT_EQ(text._lastArgs, (std::vector<std::string>{"12"}));
}

TEST(LocalizationTextFormat, PlaceholdersAndArguments) {
    struct Case {
        const char* format;
        std::vector<std::string> args;
        const char* result;
    };
    // A number in braces picks the argument at that position, in any order and as often as it
    // occurs. Whatever has no matching argument is copied unchanged: with the single argument "a",
    // {2} stays, and so do {x}, {} and a lone brace.
    const Case cases[] = {
        {"合成{0}级", {"7"}, "合成7级"},   {"{1}-{0}-{1}", {"a", "b"}, "b-a-b"},
        {"Stage {0}", {}, "Stage {0}"},    {"{2} {x} {} {", {"a"}, "{2} {x} {} {"},
        {"no braces", {"a"}, "no braces"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalizationText::Format(c.format, c.args), c.result) << c.format;
    }
}

// Every self-translating label of the shipped scene shows its own text key: the main page, every
// panel of the main screen, the pause menu, the countdown and the failed and victory screens. A
// label is found by its place under the canvas, as the player finds it, and checked by its key and
// by the English text it shows once it has started. (The top bar and the store's rows carry no
// label of their own wording: their texts are figures and names the code writes.)
#include <set>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/core/localization_manager.h"
#include "tests/content/scenes/shipped/shipped_scene_fixture.h"

namespace shipped_test {
namespace {

struct LabelCase {
    const char* path;  // under the canvas
    const char* key;
};

const LabelCase kLabels[] = {
    {"MainPage/BuffItem_UI_加速x5/Tip", "UI_加速x5"},
    {"MainPage/BuffItem_UI_双倍收益/Tip", "UI_双倍收益"},
    {"MainPage/BuffItem_UI_自动合成/Tip", "UI_自动合成"},
    {"MainPage/IncomePlate/IncomeLabel", "UI_收益x"},
    {"MainPage/ChangeGunBtn/Label", "UI_枪械库"},
    {"MainPage/StoreBtn/Label", "UI_商店"},
    {"MainPage/GameStartBtn/Label", "UI_开始游戏"},
    {"MainPage/ChallengeBtn/ChallengeTitle", "UI_挑战模式"},
    {"BattlePanels/PausePanel/Content/Header/Title", "UI_暂停"},
    {"BattlePanels/PausePanel/Content/SoundBtnLabel", "UI_提示音效"},
    {"BattlePanels/PausePanel/Content/MusicBtnLabel", "UI_背景音乐"},
    {"BattlePanels/PausePanel/Content/ShockBtnLabel", "UI_震动"},
    {"BattlePanels/PausePanel/Content/CloseBtn/Label", "UI_返回"},
    {"BattlePanels/PausePanel/Content/QuitStageBtn/Label", "UI_退出本局"},
    {"BattlePanels/CountdownPanel/AdBtn/Label", "UI_免费复活"},
    {"BattlePanels/BattleFailedPanel/Tip", "UI_通过失败提示"},
    {"BattlePanels/BattleFailedPanel/CloseGroup/QuitBtn/Label", "UI_返回"},
    {"BattlePanels/BattleVictoryPanel/Tip", "UI_通关成功提示"},
    {"BattlePanels/BattleVictoryPanel/AdGroup/AdBtn/Label", "UI_10倍收益"},
    {"BattlePanels/BattleVictoryPanel/AdGroup/AdBtn/UpTo", "UI_最高可得"},
    {"BattlePanels/BattleVictoryPanel/CloseGroup/CloseBtn/Label", "UI_返回"},
    {"PlayerInfo/Content/Header/Title", "UI_个人信息"},
    {"PlayerInfo/Content/ProfitRow/Caption", "UI_每秒收益"},
    {"PlayerInfo/Content/AllProfitRow/Caption", "UI_累计收益"},
    {"PlayerInfo/Content/SoundRow/Caption", "UI_提示音效"},
    {"PlayerInfo/Content/MusicRow/Caption", "UI_背景音乐"},
    {"PlayerInfo/Content/ShockRow/Caption", "UI_震动"},
    {"ProfitQuicken/Content/Header/Title", "UI_加速x5"},
    {"ProfitQuicken/Content/Tip", "UI_5倍加速_tips"},
    {"ProfitQuicken/Content/AdBtn/Label", "UI_免费获得"},
    {"DoubleProfit/Content/Header/Title", "UI_双倍收益"},
    {"DoubleProfit/Content/Tip", "UI_2倍奖励_tips"},
    {"DoubleProfit/Content/AdBtn/Label", "UI_免费获得"},
    {"AutoMerge/Content/Header/Title", "UI_自动合成"},
    {"AutoMerge/Content/Tip", "UI_自动合成_tips"},
    {"AutoMerge/Content/AdBtn/Label", "UI_免费获得"},
    {"GunSupplyBox/Content/Header/Title", "UI_武器补给"},
    {"GunSupplyBox/Content/Tip", "UI_武器补给说明"},
    {"GunSupplyBox/Content/AdBtn/Label", "UI_免费获得"},
    {"GoldSupplyPanel/Content/Header/Title", "UI_现金补给"},
    {"GoldSupplyPanel/Content/Tip", "UI_现金补给_tips"},
    {"GoldSupplyPanel/Content/AdBtn/Label", "UI_免费获得"},
    {"DiamondSupplyPanel/Content/Header/Title", "UI_金条补给"},
    {"DiamondSupplyPanel/Content/Tip", "UI_金条补给_tips"},
    {"DiamondSupplyPanel/Content/AdBtn/Label", "UI_领取钻石"},
    {"PlayerLvUpPanel/Content/Header/Title", "UI_等级提升至"},
    {"PlayerLvUpPanel/Content/DoubleTitle", "UI_双倍奖励"},
    {"PlayerLvUpPanel/Content/AdBtn/Label", "UI_免费获得"},
    {"GunStorePanel/Content/Header/Title", "UI_商店"},
    {"ChangeGunPanel/Content/Header/Title", "UI_枪械库"},
    {"ChangeGunPanel/Content/Attribute_UI_伤害/Caption", "UI_伤害"},
    {"ChangeGunPanel/Content/Attribute_UI_射速/Caption", "UI_射速"},
    {"ChangeGunPanel/Content/Attribute_UI_弹夹容量/Caption", "UI_弹夹容量"},
    {"ChangeGunPanel/Content/Attribute_UI_精确度/Caption", "UI_精确度"},
    {"ChangeGunPanel/Content/Attribute_UI_换弹速度/Caption", "UI_换弹速度"},
    {"ChangeGunPanel/Content/SelectBtn/Label", "UI_使用枪械"},
    {"UnlockGunPanel/Content/Header/Title", "UI_新解锁"},
    {"UnlockGunPanel/Content/Attribute_UI_伤害/Caption", "UI_伤害"},
    {"UnlockGunPanel/Content/Attribute_UI_射速/Caption", "UI_射速"},
    {"UnlockGunPanel/Content/Attribute_UI_弹夹容量/Caption", "UI_弹夹容量"},
    {"UnlockGunPanel/Content/Attribute_UI_精确度/Caption", "UI_精确度"},
    {"UnlockGunPanel/Content/Attribute_UI_换弹速度/Caption", "UI_换弹速度"},
    {"UnlockGunPanel/Content/AdBtn/Label", "UI_领取钻石"},
    {"ChangeFreeGunPanel/TitleTxt", "UI_挑战模式"},
    {"ChangeFreeGunPanel/Tip", "UI_量产提升"},
    {"ChangeFreeGunPanel/CloseGroup/QuitBtn/Label", "UI_确定量产"},
};

TEST_F(ShippedSceneTest, EveryLabelShowsItsOwnKey) {
    Load();
    // The labels of hidden panels fill their text when they first start: open every parent that
    // is hidden for one frame, so each label shows what it would show on its panel.
    for (const auto& label : AllLabels())
        for (engine::Transform* t = label->transform(); t; t = t->parent())
            if (!t->gameObject()->activeSelf()) t->gameObject()->SetActive(true);
    harness.Step();

    std::set<std::string> listed;
    for (const LabelCase& c : kLabels) {
        SCOPED_TRACE(c.path);
        listed.insert(c.path);
        engine::GameObject* at = AtPath(c.path);
        ASSERT_TRUE(at) << "no object there";
        auto label = at->GetComponent<content::LocalizedLabel>();
        ASSERT_TRUE(label) << "not a translated label";
        EXPECT_EQ(label->key(), c.key);
        const std::optional<std::string> english = LocalizationManager::Instance().GetText(c.key);
        ASSERT_TRUE(english.has_value());
        EXPECT_FALSE(english->empty());
        auto text = at->GetComponent<engine::Text>();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text(), *english);
    }
    // A label the table does not know is a label nobody checks.
    for (const auto& label : AllLabels())
        EXPECT_TRUE(listed.count(PathOf(label->transform())))
            << "unlisted label " << PathOf(label->transform()) << " (" << label->key() << ")";
}

}  // namespace
}  // namespace shipped_test

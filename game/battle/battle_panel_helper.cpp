// BattlePanelHelper: titles and title pictures of the result screens.
#include "game/battle/battle_panel_helper.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/core/localization_manager.h"
#include "game/core/localization_text.h"
#include "game/services/sdk_manager.h"
#include "game/ui/tips_manager.h"

// Stateless helpers that the battle's panels call while they set themselves up and when their
// button asks for an advertisement. Texts come from the current localization, and a missing key
// gives an empty string. Null images, groups or toast managers are passed over, so a panel with
// unset editor fields can call these without checks of its own.
std::string BattlePanelHelper::StageTitle(BattleType type, int stage) {
    const LocalizationManager& texts = LocalizationManager::Instance();
    if (type == BattleType::Challenge) return texts.GetText("UI_挑战模式").value_or("");
    return LocalizationText::Format(texts.GetText("UI_第某关").value_or(""),
                                    {std::to_string(stage)});
}

void BattlePanelHelper::ShowTitlePicture(engine::Image* image,
                                         const std::shared_ptr<engine::Sprite>& ch,
                                         const std::shared_ptr<engine::Sprite>& en) {
    if (!image) return;
    const Localization language = LocalizationManager::Instance().Current();
    const bool chinese = language == Localization::CHS || language == Localization::CHT;
    image->SetSprite(chinese ? ch : en);
    // Follows SetSprite because the native size is that of the sprite the image holds now.
    image->SetNativeSize();
}

void BattlePanelHelper::SetTakesInput(engine::CanvasGroup* group, bool takes) {
    if (!group) return;
    // Alpha is left alone, so a group can fade in while it still refuses taps.
    group->SetInteractable(takes);
    group->SetBlocksRaycasts(takes);
}

void BattlePanelHelper::Toast(const char* key) {
    if (TipsManager* tips = TipsManager::Instance.get())
        tips->ShowTip(LocalizationManager::Instance().GetText(key).value_or(""));
}

void BattlePanelHelper::RequestRewardedAd(std::function<void()> finish,
                                          std::function<void()> failed,
                                          const std::string& clickEvent) {
    if (!SDKManager::HasRewardedVideo(false)) Toast("UI_没有广告");
    // The callbacks are moved away here; neither may be used after this line.
    SDKManager::ShowRewardedVideoAd(std::move(finish), std::move(failed));
    SDKManager::CustomEvent(clickEvent);
}

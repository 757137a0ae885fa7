// ResultPanelTexts: titles and title pictures of the result screens.
#include "game/battle/result_panel_texts.h"

#include "engine/ui/image.h"
#include "game/core/localization_manager.h"
#include "game/core/localization_text.h"

// Looks up a result screen's wording and picture in the current language; a missing text becomes
// an empty string, so a title is still returned.
std::string ResultPanelTexts::StageTitle(BattleType type, int stage) {
    const LocalizationManager& texts = LocalizationManager::Instance();
    if (type == BattleType::Challenge) return texts.GetText("UI_挑战模式").value_or("");
    return LocalizationText::Format(texts.GetText("UI_第某关").value_or(""),
                                    {std::to_string(stage)});
}

void ResultPanelTexts::ShowTitlePicture(engine::Image* image,
                                        const std::shared_ptr<engine::Sprite>& ch,
                                        const std::shared_ptr<engine::Sprite>& en) {
    if (!image) return;
    // The language is read on each call, so a screen shown after a language change gets the
    // matching picture.
    const Localization language = LocalizationManager::Instance().Current();
    const bool chinese = language == Localization::CHS || language == Localization::CHT;
    image->SetSprite(chinese ? ch : en);
    // Must follow SetSprite, since the native size is that of the sprite now set.
    image->SetNativeSize();
}

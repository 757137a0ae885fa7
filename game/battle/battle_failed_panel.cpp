// BattleFailedPanel: the title and picture of a lost stage, its entrance and the way out.
#include "game/battle/battle_failed_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/battle_panel_helper.h"
#include "game/core/user_data.h"
#include "game/services/audio_manager.h"

void BattleFailedPanel::Start() {
    if (m_QuitBtn) quitClicked = m_QuitBtn->onClick.Connect([this] { Hide(); });
}

void BattleFailedPanel::Show(BattleType type) {
    if (m_StageNum) m_StageNum->SetText(BattlePanelHelper::StageTitle(type, UserData::Stage()));
    BattlePanelHelper::ShowTitlePicture(m_FailedImg, m_FailedSprite_CH, m_FailedSprite_EN);
    // The backdrop starts as dark as the countdown's that this panel follows, so the battle never
    // shows bright between the two; its fade in the intro then holds that level.
    BattlePanelHelper::SetAlpha(m_Bg, kBackdropAlpha);
    BattlePanelHelper::SetAlpha(m_StageNum, 0.0f);
    BattlePanelHelper::SetAlpha(m_FailedImg, 0.0f);
    BattlePanelHelper::SetAlpha(m_Tip, 0.0f);
    if (m_CloseGroup) {
        m_CloseGroup->SetAlpha(0.0f);
        m_CloseGroup->gameObject()->SetActive(false);
    }
    // The way out takes no tap until it has faded in: this panel follows the revive offer, and a
    // tap meant for the revive must not end the battle on a button the player has not seen yet.
    BattlePanelHelper::SetTakesInput(m_CloseGroup, false);
    gameObject()->SetActive(true);
    if (m_AudioClip) AudioManager::Instance()->PlaySound(m_AudioClip, 1.0f);
    StartCoroutine(PlayIntro());
}

engine::Routine BattleFailedPanel::PlayIntro() {
    co_await engine::WaitForEndOfFrame();
    engine::Ref<engine::CanvasGroup> close = m_CloseGroup;
    engine::Sequence intro = engine::Sequence::Create();
    intro.Append(engine::DOFade(m_FailedImg, 1.0f, 0.5f));
    intro.Append(engine::DOFade(m_Bg, kBackdropAlpha, 0.5f));
    intro.Append(engine::DOFade(m_StageNum, 1.0f, 0.2f));
    intro.Append(engine::DOFade(m_Tip, 1.0f, 0.5f));
    intro.AppendCallback([close] {
        if (close) close->gameObject()->SetActive(true);
    });
    intro.Append(engine::DOFade(m_CloseGroup, 1.0f, 0.5f).OnComplete([close] {
        BattlePanelHelper::SetTakesInput(close, true);
    }));
    intro.SetUpdate(true);
}

void BattleFailedPanel::Hide() {
    gameObject()->SetActive(false);
    if (UIMain* main = UIMain::Instance.get()) {
        main->ShowBlackMask();
        main->LeaveBattleHandle.Invoke();
    }
}

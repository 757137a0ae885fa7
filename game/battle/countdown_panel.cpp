// CountdownPanel: the reason of the loss, the ten-second revive offer and its advertisement.
#include "game/battle/countdown_panel.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/battle_panel_helper.h"
#include "game/core/localization_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/sdk_manager.h"

// Runs a timed revive offer. Show words the reason, refills the timer and starts the entrance,
// while Update counts down without waiting for that entrance to finish. Two ways lead out, and
// both deactivate the panel: at zero, Hide opens the failed panel; after a finished advertisement,
// RespawnHandle is raised instead and the battle goes on.
void CountdownPanel::Start() {
    if (m_AdBtn) adClicked = m_AdBtn->onClick.Connect([this] { OnAdBtnClick(); });
}

void CountdownPanel::Show(FailType type) {
    if (m_FailTip) {
        const char* key = type == FailType::打到X靶 ? "UI_不要射击X" : "UI_时间到了";
        m_FailTip->SetText(LocalizationManager::Instance().GetText(key).value_or(""));
    }
    oneSecond = 0.0f;
    currTime = static_cast<float>(maxTime);
    BattlePanelHelper::SetAlpha(m_FailTip, 0.0f);
    BattlePanelHelper::SetAlpha(m_Bg, 0.0f);
    if (m_TimeGroup) m_TimeGroup->SetAlpha(0.0f);
    // The offer is clear until the intro fades it in, and takes no tap before: a revive the
    // player never saw offered would be a tap on nothing.
    BattlePanelHelper::SetTakesInput(m_AdGroup, false);
    if (m_AdGroup) m_AdGroup->SetAlpha(0.0f);
    if (m_TimeRT) m_TimeRT->SetLocalScale(engine::Vector3::zero());
    if (m_AdBtnRT) m_AdBtnRT->SetLocalScale(engine::Vector3::zero());
    gameObject()->SetActive(true);
    StartCoroutine(PlayIntro());
}

engine::Routine CountdownPanel::PlayIntro() {
    co_await engine::WaitForEndOfFrame();
    engine::Ref<engine::CanvasGroup> offer = m_AdGroup;
    engine::Sequence intro = engine::Sequence::Create();
    intro.Append(engine::DOFade(m_FailTip, 1.0f, 0.5f));
    intro.Append(engine::DOFade(m_Bg, 0.627451f, 0.5f));
    intro.Append(engine::DOScale(m_TimeRT, 1.2f, 0.2f));
    intro.Join(engine::DOFade(m_TimeGroup, 1.0f, 0.4f));
    intro.Append(engine::DOScale(m_TimeRT, 1.0f, 0.2f));
    intro.Append(engine::DOScale(m_AdBtnRT, 1.2f, 0.2f));
    intro.Join(engine::DOFade(m_AdGroup, 1.0f, 0.4f).OnComplete([offer] {
        BattlePanelHelper::SetTakesInput(offer, true);
    }));
    intro.Append(engine::DOScale(m_AdBtnRT, 1.0f, 0.2f));
    intro.SetUpdate(true);
}

void CountdownPanel::Update() {
    const float dt = engine::Time::deltaTime();
    currTime -= dt;
    // The fill is the share of time left: 2.5 s of 10 gives 0.25. maxTime must not be zero.
    if (m_TimeImg) m_TimeImg->SetFillAmount(currTime / static_cast<float>(maxTime));
    oneSecond += dt;
    if (oneSecond >= 1.0f) {
        // Subtracting keeps the remainder, so ticks do not drift: 1.02 becomes 0.02. A long frame
        // still plays at most one tick.
        oneSecond -= 1.0f;
        if (m_CountdownSound) AudioManager::Instance()->PlaySound(m_CountdownSound, 1.0f);
    }
    // Rounding up shows 10 at 9.4 s and 1 at 0.2 s, so 0 appears only when the offer is over.
    if (m_TimeNum) m_TimeNum->SetText(std::to_string(static_cast<int>(std::ceil(currTime))));
    if (currTime <= 0.0f) Hide();
}

void CountdownPanel::Hide() {
    gameObject()->SetActive(false);
    if (UIMain* main = UIMain::Instance.get()) main->ShowBattleFailedPanel();
}

void CountdownPanel::OnAdBtnClick() {
    BattlePanelHelper::RequestRewardedAd(this, SDKManager::Revive_Ad_Click);
}

void CountdownPanel::AdFinishCallback() {
    // One revive per showing, and none once the offer has run out: a reward that arrives after
    // the failed panel opened must not set the lost battle going again.
    if (!gameObject()->activeSelf()) return;
    gameObject()->SetActive(false);
    if (UIMain* main = UIMain::Instance.get()) main->RespawnHandle.Invoke();
    SDKManager::CustomEvent(SDKManager::Revive_Ad_Finish);
}

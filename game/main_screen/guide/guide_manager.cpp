// GuideManager: the tutorial's steps, their conditions and the hand's animations.
#include "game/main_screen/guide/guide_manager.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/loop/engine.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/rect_transform.h"
#include "game/core/user_data.h"
#include "game/core/user_data_helper.h"
#include "game/main_screen/guide/guide_mask.h"
#include "game/ui/main_screen_links.h"

namespace {
// The handle would outlive the scene a reset of the engine tears down.
[[maybe_unused]] const bool g_resetHooked = [] {
    // The lambda is called at once to initialise a namespace-scope constant, so the subscription
    // is made during static initialisation and no other code has to ask for it.
    engine::Engine::resetting().Subscribe([] { GuideManager::Instance.Reset(); });
    return true;
}();
}  // namespace

namespace {

// An index of -1 on either side means no pair. An unset link also counts as no pair, because
// calling an empty function would throw.
bool HasMergePair() {
    if (!MainScreenLinks::GetMergeItemIndex) return false;
    const std::pair<int, int> pair = MainScreenLinks::GetMergeItemIndex();
    return pair.first != -1 && pair.second != -1;
}

engine::RectTransform* LinkedRect(const std::function<engine::RectTransform*()>& link) {
    return link ? link() : nullptr;
}

}  // namespace

// The hand and the mask are switched on themselves, so that from here on showing or hiding this
// one object shows or hides the whole overlay.
void GuideManager::Awake() {
    Instance = this;
    if (m_HandeImgRT) m_HandeImgRT->gameObject()->SetActive(true);
    if (m_GuideMask) m_GuideMask->gameObject()->SetActive(true);
    // The tutorial starts hidden.
    gameObject()->SetActive(false);
}

// Step 2 lasts until the grid holds two equal guns to merge, or until the top gun has already
// reached level 2.
bool GuideManager::Guide2Holds() {
    return UserData::Guide() == 2 && !HasMergePair() && UserDataHelper::GetTopGunLv() < 2;
}

bool GuideManager::Guide3Holds() {
    return UserData::Guide() == 3 && UserDataHelper::GetTopGunLv() < 2;
}

bool GuideManager::Guide4Holds() { return UserData::Guide() == 4 && UserData::Stage() < 3; }

// Both sequences are killed without being completed, so no callback of an earlier step fires into
// the new one. Auto-kill is off because the pulse callbacks call Restart on a sequence that has
// just finished.
void GuideManager::ResetTween() {
    if (mTween) {
        if (mTween.isPlaying()) mTween.Pause();
        mTween.Kill(false);
    }
    if (mMoveTween) mMoveTween.Kill(false);
    mTween = engine::Sequence::Create();
    mTween.SetUpdate(true).SetAutoKill(false);
    mTween.SetTarget(this, [self = engine::Ref<GuideManager>(this)] { return bool(self); });
}

// The saved step is the gate: a caller that moves on must save the new step first, or this returns
// false and nothing is shown.
bool GuideManager::StartGuide(int step) {
    if (UserData::Guide() != step) return false;
    gameObject()->SetActive(true);
    ResetTween();
    return true;
}

void GuideManager::ShowGuide2() {
    if (StartGuide(2)) Guide2();
}

void GuideManager::ShowGuide3() {
    if (StartGuide(3)) Guide3();
}

void GuideManager::ShowGuide4() {
    if (StartGuide(4)) Guide4();
}

void GuideManager::HideOverlay() { gameObject()->SetActive(false); }

// Appends to mTween, so ResetTween must have run before. The hand is placed once, and a restart
// replays only the scaling: 0.2 s up and 0.2 s down, so a callback appended by the caller runs
// after 0.4 s.
void GuideManager::PulseOver(engine::RectTransform* target) {
    if (m_GuideMask) m_GuideMask->SetTarget(target);
    if (m_HandeImgRT && target) m_HandeImgRT->SetPosition(target->position());
    mTween.Append(engine::DOScale(m_HandeImgRT, 1.2f, 0.2f));
    mTween.Append(engine::DOScale(m_HandeImgRT, 1.0f, 0.2f));
}

// Runs as a loop: pulse, test the condition, then either restart the same sequence or save step 3
// and hand over to ShowGuide3.
void GuideManager::Guide2() {
    if (!Guide2Holds()) {
        UserData::Guide(3);
        ShowGuide3();
        return;
    }
    PulseOver(LinkedRect(MainScreenLinks::GetQuickBuyBtnRT));
    mTween.AppendCallback([this] {
        if (Guide2Holds()) {
            mTween.Restart();
        } else {
            UserData::Guide(3);
            ShowGuide3();
        }
    });
}

// Each round looks the pair up afresh, so a grid changed in the meantime is followed from the next
// round on. One round takes 0.2 + 0.5 + 0.2 = 0.9 s, and its callback calls this method again.
void GuideManager::Guide3() {
    if (!Guide3Holds()) {
        // Step 4 starts when the new-gun panel closes, or at the next start.
        UserData::Guide(4);
        HideOverlay();
        return;
    }
    if (m_GuideMask) m_GuideMask->SetTarget(LinkedRect(MainScreenLinks::GetContainerRT));
    if (!MainScreenLinks::GetMergeItemIndex || !MainScreenLinks::GetSlotItem) return;
    const std::pair<int, int> pair = MainScreenLinks::GetMergeItemIndex();
    if (pair.first == -1 || pair.second == -1) return;
    engine::Transform* fromItem = MainScreenLinks::GetSlotItem(pair.first);
    engine::Transform* toItem = MainScreenLinks::GetSlotItem(pair.second);
    if (!fromItem || !toItem || !m_HandeImgRT) return;
    const engine::Vector3 to = toItem->position();
    m_HandeImgRT->SetPosition(fromItem->position());
    m_HandeImgRT->gameObject()->SetActive(true);

    mMoveTween = engine::Sequence::Create();
    mMoveTween.AppendInterval(0.2f);
    mMoveTween.Append(engine::DOMove(m_HandeImgRT, to, 0.5f, false));
    mMoveTween.AppendInterval(0.2f);
    mMoveTween.AppendCallback([this] {
        // The hand vanishes at the end of its path and reappears at the start cell in the next
        // round, so it is never seen jumping back.
        if (m_HandeImgRT) m_HandeImgRT->gameObject()->SetActive(false);
        Guide3();
    });
    mMoveTween.SetTarget(this, [self = engine::Ref<GuideManager>(this)] { return bool(self); });
}

void GuideManager::Guide4() {
    if (!Guide4Holds()) {
        // The saved step stays 4 until the start button sets 5.
        HideOverlay();
        return;
    }
    // Step 3 leaves the hand switched off after its last move, so it has to be switched on again
    // here.
    if (m_HandeImgRT) m_HandeImgRT->gameObject()->SetActive(true);
    PulseOver(LinkedRect(MainScreenLinks::GetGameStartBtnRT));
    mTween.AppendCallback([this] {
        if (Guide4Holds())
            mTween.Restart();
        else
            HideOverlay();
    });
}

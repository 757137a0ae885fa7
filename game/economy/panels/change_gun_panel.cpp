// ChangeGunPanel: the carousel's opening, its information area and its snap.
#include "game/economy/panels/change_gun_panel.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/core/big_number.h"
#include "game/core/config_table_helper.h"
#include "game/core/localization_text.h"
#include "game/core/user_data.h"
#include "game/core/user_data_helper.h"
#include "game/data/config_table.h"
#include "game/economy/panels/change_gun_item.h"
#include "game/economy/panels/gun_attribute_item.h"
#include "game/economy/panels/panel_utils.h"
#include "game/services/vibrate.h"
#include "game/ui/main_screen_links.h"
#include "game/ui/ui_utils.h"
#include "game/ui/ui_warp_content.h"

// Runs the gun carousel and keeps its information area in step with the centred cell. BeforeShow
// fills the area with the current gun, and OnShowComplete fills the carousel and moves it to that
// gun. From then on cells report through UpdateGunInfo, while scrollbar changes reach
// onValueChanged, which hands over to ScrollViewEnd when the movement fades. Both inputs are shut
// out while mIsTweening is set, and mShowGunId is at once the gun displayed, the target of the
// snap and the gun that the select button passes on.
ChangeGunPanel::ChangeGunPanel() {
    // The text has to match the name given to Invoke in OnShowComplete, which finds the method by
    // it.
    RegisterInvokable("SetTweeningFalse", &ChangeGunPanel::SetTweeningFalse);
}

engine::RectTransform* ChangeGunPanel::GetViewportRT() const {
    return m_UIWarpContent ? engine::RectTransform::From(m_UIWarpContent->transform()) : nullptr;
}

void ChangeGunPanel::ChildStart() {
    if (m_CloseBtn) connections.push_back(m_CloseBtn->onClick.Connect([this] { Hide(0.3f); }));
    if (m_SelectBtn)
        connections.push_back(m_SelectBtn->onClick.Connect([this] { OnSelectBtnClick(); }));
    PanelUtils::BindFill(m_UIWarpContent.get(), this);
    // The scrollbar is the panel's only sign of movement; without one the carousel scrolls but
    // never snaps.
    if (m_ScrollView && m_ScrollView->horizontalScrollbar())
        connections.push_back(m_ScrollView->horizontalScrollbar()->onValueChanged.Connect(
            [this](float value) { onValueChanged(value); }));
}

void ChangeGunPanel::BeforeShow(std::any) {
    // The carousel waits off screen while the entrance runs.
    if (m_ScrollView) {
        mScrollViewRT = engine::RectTransform::From(m_ScrollView->transform());
        // OnShowComplete brings the view back to 0 once its cells have been filled.
        PanelUtils::SetAnchoredX(mScrollViewRT, 10000.0f);
    }
    if (m_CloseBtn) m_CloseBtn->gameObject()->SetActive(false);
    // Has to come before the flag is set below, since UpdateGunInfo returns at once while
    // mIsTweening is true.
    UpdateGunInfo(UserData::CurrentGunID());
    mIsTweening = true;

    // The loops are made once and reused; making new ones at each opening would leave several
    // sequences pulling at one arrow.
    if (!mLeftArrowTween)
        mLeftArrowTween = MakeArrowLoop(m_LeftArrowRT, 80.0f, 40.0f);
    else
        RestartLoop(mLeftArrowTween);
    if (!mRightArrowTween)
        mRightArrowTween = MakeArrowLoop(m_RightArrowRT, -80.0f, -40.0f);
    else
        RestartLoop(mRightArrowTween);
}

engine::Sequence ChangeGunPanel::MakeArrowLoop(engine::RectTransform* arrow, float outX,
                                               float inX) {
    engine::Sequence loop = engine::Sequence::Create();
    loop.Append(engine::DOAnchorPosX(arrow, outX, 0.5f));
    loop.Append(engine::DOAnchorPosX(arrow, inX, 0.5f));
    // Without automatic killing the sequence outlives its own completion, which the restart in
    // OnComplete depends on.
    loop.SetUpdate(true).SetAutoKill(false);
    // The callback needs a handle of its own, because loop is a local variable that is gone by the
    // time the first round ends. One round takes a second: the left arrow goes to 80, then back to
    // 40.
    engine::Sequence self = loop;
    loop.OnComplete([self]() mutable { self.Restart(); });
    return loop;
}

void ChangeGunPanel::RestartLoop(engine::Sequence& loop) {
    if (!loop.isPlaying()) return;
    loop.Pause();
    loop.Restart();
}

void ChangeGunPanel::OnShowComplete(std::any) {
    if (m_CloseBtn) m_CloseBtn->gameObject()->SetActive(true);
    // A panel without an entrance animation completes its show before its start step has run,
    // so the fill callback is bound here as well.
    PanelUtils::BindFill(m_UIWarpContent.get(), this);
    // Filled with one entry per row of the merge table, then moved to the current gun. That move
    // takes an index, so the gun ID is converted first.
    if (m_UIWarpContent) m_UIWarpContent->Init(ConfigTable::枪械合成().Count());
    PanelUtils::SetAnchoredX(mScrollViewRT, 0.0f);
    if (m_UIWarpContent)
        m_UIWarpContent->SetContentPosByIndex(PanelUtils::GetGunIndex(UserData::CurrentGunID()));
    // The flag stays set for another half second, so the scrollbar changes caused by placing the
    // content do not start a snap.
    Invoke("SetTweeningFalse", 0.5f);
}

void ChangeGunPanel::OnInitializeItem(engine::GameObject* item, int dataIndex) {
    if (!item) return;
    engine::Ref<ChangeGunItem> cell = item->GetComponent<ChangeGunItem>();
    // The carousel counts positions while the cells work with gun IDs, so the index is translated
    // here; ScrollViewEnd goes the other way.
    if (cell) cell->Init(PanelUtils::GetGunIdByIndex(dataIndex));
}

void ChangeGunPanel::UpdateGunInfo(int _gunId) {
    // A repeated report of the gun already shown stops here and causes neither a new pop nor
    // another vibration.
    if (_gunId == mShowGunId || mIsTweening) return;
    mShowGunId = _gunId;
    const 枪械合成Data row = ConfigTable::枪械合成().Get(_gunId);
    if (m_GunImg) {
        m_GunImg->SetSprite(UIUtils::GetGunSprite(_gunId));
        mNewGunImgRT = m_GunImg->rectTransform();
    }
    if (m_GunLvTxt) m_GunLvTxt->SetText(std::to_string(row.等级));
    if (m_GunNameTxt) m_GunNameTxt->SetText(ConfigTableHelper::GetGunName(_gunId));

    if (UserDataHelper::GetTopGunID() < _gunId) {
        // A gun not reached yet: black, without figures, and not to be chosen.
        if (m_GunImg) m_GunImg->SetColor(engine::Color::black());
        if (m_GunTipTxt) m_GunTipTxt->SetText(PanelUtils::GetText("UI_枪械收益") + ":???");
        // A pop still running for the previous gun is ended, or its pending callbacks would call
        // Show on rows that are about to become unknown.
        if (mTween) mTween.Kill();
        for (const engine::Ref<GunAttributeItem>& item : m_GunAttributeItems)
            if (item) item->Unknown();
        if (m_SelectBtn) m_SelectBtn->gameObject()->SetActive(false);
    } else {
        // Switched back on explicitly, since the gun shown before may have been one that hid the
        // button.
        if (m_SelectBtn) m_SelectBtn->gameObject()->SetActive(true);
        if (mNewGunImgRT) mNewGunImgRT->SetLocalScale(engine::Vector3(0.7f, 0.7f, 0.7f));
        if (m_GunImg) m_GunImg->SetColor(engine::Color::white());
        if (m_GunTipTxt)
            m_GunTipTxt->SetText(LocalizationText::Format(PanelUtils::GetText("UI_枪械收益提示"),
                                                          {BigNumber(row.每5秒收益).ToString()}));
        for (const engine::Ref<GunAttributeItem>& item : m_GunAttributeItems)
            if (item) item->Init(_gunId);
        PlayShowTween();
    }
    Vibrate::Begin(10);
}

void ChangeGunPanel::PlayShowTween() {
    if (mTween) {
        if (mTween.isPlaying()) mTween.Complete();
        mTween.Pause();
        mTween.Kill();
    }
    mTween = engine::Sequence::Create();
    mTween.Append(engine::DOScale(mNewGunImgRT, 1.5f, 0.2f));
    mTween.Append(engine::DOScale(mNewGunImgRT, 1.0f, 0.2f));
    for (std::size_t i = 0; i < m_GunAttributeItems.size(); ++i) {
        // The callback keeps its own reference and tests it, because the row may be gone when its
        // turn comes.
        engine::Ref<GunAttributeItem> item = m_GunAttributeItems[i];
        mTween.AppendCallback([item] {
            if (item) item->Show();
        });
        // The rows appear one after another: with five of them they start at 0.4, 0.5, 0.6, 0.7
        // and 0.8 seconds, and the last interval ends the sequence at 1.0. An empty list adds
        // nothing after the pop.
        mTween.AppendInterval(i + 1 < m_GunAttributeItems.size() ? 0.1f : 0.2f);
    }
    mTween.SetUpdate(true);
    mTween.SetTarget(this, [self = engine::Ref<ChangeGunPanel>(this)] { return bool(self); });
}

void ChangeGunPanel::OnSelectBtnClick() {
    // The ID is passed on without comparing it to the top gun here; hiding the button for
    // unreached guns is what keeps those from being chosen.
    MainScreenLinks::Call(MainScreenLinks::SetGunID, mShowGunId);
    Hide(0.3f);
}

void ChangeGunPanel::onValueChanged(float value) {
    // The snap moves the scrollbar too, and without this test its own small steps would start
    // further snaps.
    if (mIsTweening) return;
    // Compares one change with the one before it, so a small step means slow movement: from 0.5 to
    // 0.50005 starts the snap, while from 0.5 to 0.51 is only remembered.
    if (std::fabs(value - mScrollBarValue) < RestThreshold) {
        ScrollViewEnd();
        return;
    }
    mScrollBarValue = value;
}

void ChangeGunPanel::ScrollViewEnd() {
    if (!m_ScrollView || !m_UIWarpContent || !m_UIWarpContent->content) return;
    // Ends the remaining scroll movement first, so that it does not pull against the glide.
    m_ScrollView->StopMovement();
    const int position = PanelUtils::GetGunIndex(mShowGunId);
    // Set before the glide begins. Cells passing the centre on the way are then ignored, and the
    // target gun stays the one displayed.
    mIsTweening = true;
    // The glide can outlast the panel, so its callback holds a reference that it tests before
    // clearing the flag.
    engine::Ref<ChangeGunPanel> self(this);
    engine::DOAnchorPosX(m_UIWarpContent->content, m_UIWarpContent->GetContentPosByIndex(position),
                         0.2f)
        .OnComplete([self] {
            if (self) self->mIsTweening = false;
        });
}

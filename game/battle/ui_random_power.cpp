// UIRandomPower: the draw, the payment, the scrolling lines and the reveal of the bonus factor.
#include "game/battle/ui_random_power.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/time/random.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/localization_text.h"
#include "game/core/user_data.h"
#include "game/economy/top_panel.h"
#include "game/main_screen/ui_main.h"

// Rolls a random factor through two text lines and pays by it. Show checks the text, resets the
// layout, starts both lines rising, draws the factor and adds the multiplied gold and diamonds to
// UserData. TipTween then re-enters itself from each tween's completion, both lines counting down
// the shared mShowTweenNum, until the last step parks one line in the middle and leads to
// ShowGoldAndDiamond. That plays the reveal and ends in the caller's callback. The animation only
// displays what Show has paid, so no later step may pay again.
void UIRandomPower::Start() {
    if (!m_Mask) return;
    if (m_Tip1) m_Tip1->transform()->SetParent(m_Mask->transform());
    if (m_Tip2) m_Tip2->transform()->SetParent(m_Mask->transform());
}

engine::Text* UIRandomPower::Line(TipType type) const {
    return type == TipType::Tip1 ? m_Tip1.get() : m_Tip2.get();
}

std::string UIRandomPower::Formatted(int number) const {
    return LocalizationText::Format(mContent, {std::to_string(number)});
}

void UIRandomPower::ResetUI() {
    const float maskHeight = m_Mask ? m_Mask->rectTransform()->rect().height : 0.0f;
    const float tipHeight = m_Tip1 ? m_Tip1->rectTransform()->rect().height : 0.0f;
    mMaxY = maskHeight * 0.5f + tipHeight * 0.5f;
    mMinY = -mMaxY;
    for (engine::Text* line : {m_Tip1.get(), m_Tip2.get()}) {
        if (!line) continue;
        engine::Vector3 p = line->transform()->localPosition();
        line->transform()->SetLocalPosition(engine::Vector3(p.x, mMinY, p.z));
    }
    if (m_Mask) {
        engine::Vector3 p = m_Mask->transform()->localPosition();
        m_Mask->transform()->SetLocalPosition(engine::Vector3(p.x, 0.0f, p.z));
    }
    // The reveal switches a group on but never off, so a zero amount would otherwise show the
    // group of an earlier roll.
    if (m_GoldGroup) m_GoldGroup->gameObject()->SetActive(false);
    if (m_DiamondGroup) m_DiamondGroup->gameObject()->SetActive(false);
}

bool UIRandomPower::Show(int min, int max, const std::string& content, const BigNumber& gold,
                         int diamond, std::function<void()> callback) {
    if (content.empty() || content.find("{0}") == std::string::npos) {
        engine::Debug::Log("UIRandomPower : 提示文字错误");
        return false;
    }
    ResetUI();
    mMinNum = min;
    mMaxNum = max;
    mContent = content;
    mGoldNum = gold;
    mDiamondNum = diamond;
    mCallBack = std::move(callback);
    if (m_Tip1) m_Tip1->SetText(Formatted(engine::Random::Range(min, max)));
    if (m_Tip2) m_Tip2->SetText(Formatted(engine::Random::Range(min, max)));
    engine::Ref<UIRandomPower> self(this);
    // The first rises take 0.1 s and 0.2 s, which staggers the lines: each later pass takes 0.2 s,
    // so with both lines set a new step starts every 0.1 s.
    if (m_Tip1) {
        engine::DOLocalMoveY(m_Tip1->transform(), mMaxY, 0.1f)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self] {
                if (self) self->TipTween(TipType::Tip1);
            });
    }
    if (m_Tip2) {
        engine::DOLocalMoveY(m_Tip2->transform(), mMaxY, 0.2f)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self] {
                if (self) self->TipTween(TipType::Tip2);
            });
    }
    gameObject()->SetActive(true);
    // Twenty steps, one every 0.1 s from 0.1 s on, start the last one at 2.0 s and stop it at 2.2
    // s.
    mShowTweenNum = 20;
    mRandomNum = engine::Random::Range(min, max);
    UserData::Gold(UserData::Gold() + gold * mRandomNum);
    UserData::Diamond(UserData::Diamond() + BigNumber(mRandomNum * diamond));
    return true;
}

void UIRandomPower::TipTween(TipType type) {
    // After the last step has been taken, the other line still finishes its rise and calls back
    // here; this test ends its loop.
    if (mShowTweenNum <= 0) return;
    engine::Text* line = Line(type);
    if (!line) return;
    engine::Transform* t = line->transform();
    const engine::Vector3 p = t->localPosition();
    t->SetLocalPosition(engine::Vector3(p.x, mMinY, p.z));
    engine::Ref<UIRandomPower> self(this);
    // The last step shows the drawn factor instead of a random number and stops at 0, the middle
    // of the window, rather than passing through.
    if (mShowTweenNum == 1) {
        line->SetText(Formatted(mRandomNum));
        engine::DOLocalMoveY(t, 0.0f, 0.2f).SetEase(engine::Ease::Linear).OnComplete([self] {
            if (self) self->ShowGoldAndDiamond();
        });
    } else {
        line->SetText(Formatted(engine::Random::Range(mMinNum, mMaxNum)));
        engine::DOLocalMoveY(t, mMaxY, 0.2f).SetEase(engine::Ease::Linear).OnComplete([self, type] {
            if (self) self->TipTween(type);
        });
    }
    mShowTweenNum -= 1;
}

void UIRandomPower::ShowGoldAndDiamond() {
    // The same products that Show paid, rebuilt from the stored factor and base amounts, so the
    // figures shown match the payment.
    const int d = mRandomNum * mDiamondNum;
    const BigNumber paidGold = mGoldNum * mRandomNum;
    engine::Ref<UIRandomPower> self(this);
    engine::Sequence reveal = engine::Sequence::Create();
    reveal.AppendInterval(1.0f);
    if (m_Mask) reveal.Append(engine::DOLocalMoveY(m_Mask->transform(), 40.0f, 0.2f));
    reveal.AppendCallback([self, d, paidGold] {
        if (!self) return;
        if (!paidGold.IsZero()) {
            if (self->m_GoldText) self->m_GoldText->SetText(paidGold.ToString());
            if (self->m_GoldGroup) self->m_GoldGroup->gameObject()->SetActive(true);
        }
        if (d > 0) {
            if (self->m_DiamondText) self->m_DiamondText->SetText(std::to_string(d));
            if (self->m_DiamondGroup) self->m_DiamondGroup->gameObject()->SetActive(true);
        }
        if (self->m_LayoutGroup)
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
                engine::RectTransform::From(self->m_LayoutGroup->transform()));
    });
    reveal.AppendInterval(0.5f);
    reveal.AppendCallback([self, d] {
        if (!self) return;
        UIMain* main = UIMain::Instance.get();
        if (main) main->ShowTopPanel();
        TopPanel* top = main ? main->mTopPanel() : nullptr;
        std::function<void()> arrived = [self] {
            if (self && self->mCallBack) self->mCallBack();
        };
        if (!top) {
            // Without a top bar to fly into, the coins arrive at once.
            arrived();
            return;
        }
        const auto at = [](const engine::Ref<engine::RectTransform>& rt) {
            return rt ? rt->position() : engine::Vector3::zero();
        };
        // Only the gold flight carries the callback; the diamond flight gets none, so the caller
        // is not notified for both.
        top->ShowAddGoldTween(at(self->m_GoldImgRT), 15, arrived);
        top->ShowAddDiamondTween(at(self->m_DiamondImgRT), d, nullptr);
    });
}

void UIRandomPower::Hide() { gameObject()->SetActive(false); }

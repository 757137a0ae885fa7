// UIRandomPower: the slot-machine roll of the victory bonus. It draws a factor, pays the reward
// times that factor at once, scrolls numbers through its window for about two seconds, stops on
// the factor, shows the paid amounts and flies them to the top bar.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/big_number.h"

namespace engine {
class HorizontalLayoutGroup;
class Mask;
class RectTransform;
class Text;
}  // namespace engine

class UIRandomPower : public engine::Component {
  public:
    enum class TipType : int { Tip1 = 0, Tip2 = 1 };

    // Editor values.
    engine::Ref<engine::Mask> m_Mask;
    engine::Ref<engine::Text> m_Tip1;
    engine::Ref<engine::Text> m_Tip2;
    engine::Ref<engine::RectTransform> m_GoldGroup;
    engine::Ref<engine::RectTransform> m_DiamondGroup;
    engine::Ref<engine::Text> m_GoldText;
    engine::Ref<engine::Text> m_DiamondText;
    engine::Ref<engine::RectTransform> m_GoldImgRT;
    engine::Ref<engine::RectTransform> m_DiamondImgRT;
    engine::Ref<engine::HorizontalLayoutGroup> m_LayoutGroup;
    // Local heights above and below the window.
    float mMaxY = 0.0f;
    float mMinY = 0.0f;
    // The draw range: lower bound included, upper bound excluded.
    int mMinNum = 0;
    int mMaxNum = 0;
    // The line's format, holding "{0}".
    std::string mContent;
    // Scroll steps left.
    int mShowTweenNum = 20;
    // The drawn factor and the base amounts.
    int mRandomNum = 0;
    BigNumber mGoldNum;
    int mDiamondNum = 0;
    // Runs when the coins have arrived.
    std::function<void()> mCallBack;

    // Rolls, pays gold × factor and diamonds × factor at once, and shows the roll; answers true.
    // A content without "{0}" is refused with a log line, pays nothing and answers false, so the
    // caller can give the player back the buttons it hid.
    bool Show(int min, int max, const std::string& content, const BigNumber& gold, int diamond,
              std::function<void()> callback);
    void Hide();
    void ResetUI();

  protected:
    void Start() override;

  private:
    void TipTween(TipType type);
    void ShowGoldAndDiamond();
    engine::Text* Line(TipType type) const;
    std::string Formatted(int number) const;
};

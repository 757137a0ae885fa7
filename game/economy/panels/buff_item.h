// BuffItem: the main page's indicator of one timed boost. It counts the boost's saved time down
// every frame, shows a time bar and the minutes and seconds left while the boost runs, and opens
// the boost's offer when tapped.
#pragma once

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "game/economy/panels/buff_item_type.h"
#include "game/ui/frame_milliseconds.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class BuffItem : public engine::Component {
  public:
    // Editor values.
    BuffItemType m_BuffItemType = BuffItemType::加速5倍;
    engine::Ref<engine::Button> m_Button;
    // Shown while the boost does not run.
    engine::Ref<engine::Text> m_Tip;
    // The bar and the time label, shown while the boost runs.
    engine::Ref<engine::GameObject> m_BarGroup;
    // Its x scale is the share of one purchase's time still left.
    engine::Ref<engine::RectTransform> m_TimeBarRT;
    engine::Ref<engine::Text> m_TimeLable;

    // Opens the offer of the boost (the supply pack has no indicator and opens nothing here).
    void OnButtonClick();
    // Bar, label and which of them shows.
    void RefreshUI();

    // The saved time left of a timed boost, in milliseconds (0 for the supply pack).
    static int GetBuffTime(BuffItemType type);

  protected:
    void Start() override;
    void Update() override;

  private:
    // The time the boost loses each frame.
    FrameMilliseconds mFrameMs;
    // The button's listener; it ends with the item.
    engine::ScopedConnection clicked;
};

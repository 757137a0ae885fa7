// SlotItem: one cell of the merge grid. It shows a gun (icon, level number, frame), an empty place
// or an unopened box that drops in and pulses; it owns the cell's highlight animations, the merge
// effect and the rising income popup, and runs the cell's income and box timers.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/sequence.h"
#include "game/economy/slot_type.h"

namespace engine {
class AudioClip;
class CanvasGroup;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class BigNumber;
class Effect;

class SlotItem : public engine::Component {
  public:
    // Editor values of the cell template.
    engine::Ref<engine::Image> m_bg;
    engine::Ref<engine::Image> m_Border;
    // The gun icon; the drag code finds the cell as the icon's grandparent.
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_Level;
    engine::Ref<engine::Image> m_LevelFrame;
    engine::Ref<engine::CanvasGroup> m_ProfitGroup;
    engine::Ref<engine::Text> m_ProfitTxt;
    engine::Ref<engine::Image> m_MergeBg;
    // The unopened box; it carries a button that opens it.
    engine::Ref<engine::Image> m_SlotBox;
    engine::Ref<engine::GameObject> m_Group;
    std::shared_ptr<engine::Sprite> m_FreeBoxSprite;
    std::shared_ptr<engine::Sprite> m_AdBoxSprite;
    engine::Ref<Effect> m_MergeEffect;
    std::shared_ptr<engine::AudioClip> m_MergeSound;

    // Gun id held (0 when empty) and the cell's slot index.
    int CfgId = 0;
    int Index = 0;
    // Seconds toward the next income tick (summed in double, so that a long run of small frames
    // adds up exactly enough) and toward the box opening by itself.
    double profitTime = 0.0;
    float boxShowTime = 0.0f;
    // The cell shows an unopened box.
    bool isBox = false;

    engine::Image* Icon() const { return m_Icon; }
    // Holds a gun that can still be merged and is not hidden in a box: only such cells take part
    // in merges, hints and target highlights.
    bool IsUse() const;

    // Puts a gun (or 0) into the cell and shows its arrival. It only changes the look: the caller
    // keeps the saved slot list.
    void SetGun(int id, int index, SlotType _slotBoxType);
    void ShowMergeTip();
    void HideMergeTip();
    void ShowTargetTip();
    void ShowNormal();
    // Merge sound and effect, skipped while a panel is open.
    void ShowMergeEffect();
    // The box drops in.
    void ShowBox(SlotType _slotBoxType);
    // The box opens (by a tap, by its timer, or at once for guns that arrive without one).
    void ShowGroup(bool _isShowEffect);
    // Credits the whole 5-second periods of income gathered so far; with true it also shows the
    // income popup.
    void Profit(bool _isShowTips);

    // Builds into `handle` a paused sequence of `steps` that starts again from its beginning each
    // time it ends, until it is paused or completed. It is kept when it completes, so that it can
    // be restarted, and dies with `owner`, whose field `handle` is.
    static void BuildRepeating(engine::Component* owner, engine::Sequence& handle,
                               const std::function<void(engine::Sequence&)>& steps);
    // The repeating pulse of the highlights and the bin: scale to 1.2 in 0.5 s, back to 1 in 0.5 s.
    static void BuildPulse(engine::Component* owner, engine::Sequence& handle,
                           engine::Transform* target);

    bool MergeTipPlaying() const { return _tweenMergeTip.isPlaying(); }
    bool TargetTipPlaying() const { return _tweenTargetTip.isPlaying(); }
    bool BoxTipPlaying() const { return _tweenBoxTip.isPlaying(); }

  protected:
    void Start() override;
    void Update() override;

  private:
    void BuildTweens();
    void ShowProfitTips(const BigNumber& amount);

    engine::Sequence _tweenMergeTip;
    engine::Sequence _tweenTargetTip;
    engine::Sequence _tweenBoxTip;
    bool tweensBuilt = false;
    // The box button's listener; it ends with the cell.
    engine::ScopedConnection boxClicked;
};

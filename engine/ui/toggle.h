// Toggle: a selectable with an on/off state. A click flips it; every change of isOn, by click or
// by code, raises onValueChanged with the new value (SetIsOnWithoutNotify does not). The graphic
// (a check mark) shows only while on.
#pragma once

#include "engine/base/event.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Toggle() = default;

    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;

  protected:
    void OnEnable() override;

  private:
    void ShowState();

    bool isOn_ = true;
    Ref<Graphic> graphic_;
};

}  // namespace engine

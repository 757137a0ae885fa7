// GenericTip: one toast. It rises from its container's origin, settles, holds and vanishes in
// 1.9 s of real time, so toasts move while the game is paused.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/tween/sequence.h"

namespace engine {
class Text;
}

class GenericTip : public engine::Component {
  public:
    // Editor value: the toast's label.
    engine::Ref<engine::Text> m_Text;
    // Built at the first show and restarted for every later one.
    engine::Sequence tween;

    // In use, from the start of a show until its sequence ends.
    bool IsPlaying() const { return isPlaying; }

    // Plays the toast with the text, unless it is already playing (the text is then dropped).
    void Show(const std::string& text);
    // The same with the current language's text of a key; the value is not used.
    void Show(const std::string& key, const std::string& value);

  protected:
    void OnDisable() override;

  private:
    engine::Routine RestartNextEndOfFrame();

    bool isPlaying = false;
};

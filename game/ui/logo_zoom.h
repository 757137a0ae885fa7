// LogoZoom: the splash screen's one component. It sizes the maker's logo for the screen, starts the
// native SDK once for the whole run, and loads the game scene three seconds later.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
class Sprite;
}

class LogoZoom : public engine::Component {
  public:
    // The ways the screen can be held. The desktop screen has no sensor, so the orientation is
    // told from the screen's shape: taller than wide is portrait, otherwise landscape.
    enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

    // The logo's width-to-height ratio.
    static constexpr float LogoRatio = 1.4238f;

    LogoZoom();

    // Selects the dark splash: a near-black background and the dark logo sprite.
    bool isDark = true;
    // The object named "QuillonLogo", looked up at start.
    engine::Ref<engine::GameObject> logo;
    // The logo sprite of the dark variant, set by the scene.
    std::shared_ptr<engine::Sprite> darkSp;
    // The orientation the logo was last laid out for.
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    // The screen width in pixels, read once at construction; later layouts reuse it.
    int width = 0;

    // The orientation of the screen as it is now.
    static ScreenOrientation CurrentOrientation();

    // Plays the first music clip of the audio service, looping. Nothing calls it at present.
    void OnAudioResourceLoadFinish();
    // Starts loading the game scene; it replaces the splash once loaded.
    void NextScene();

  protected:
    void Start() override;
    void Update() override;

  private:
    // Sizes the logo for `orientation`: a third of the width across in portrait, a fifth of the
    // width high otherwise.
    void Zoom();
};

// MainScreenLinker: wires the economy panels and the tutorial to the main screen of this scene.
// Those parts reach the controller, the top bar, the grid and the main page through the links of
// MainScreenLinks, and the controller reaches the tutorial through UIMain::ShowGuide; this
// component fills them when the scene wakes and empties them when it goes away, so nothing ever
// calls into a main screen that no longer exists.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

class GuideManager;
class MainPage;
class SlotController;
class TopPanel;
class UIMain;

namespace content {

class MainScreenLinker : public engine::Component {
  public:
    // Set by the scene builder.
    engine::Ref<UIMain> main;
    engine::Ref<TopPanel> topPanel;
    engine::Ref<SlotController> slots;
    engine::Ref<MainPage> mainPage;
    engine::Ref<GuideManager> guide;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace content

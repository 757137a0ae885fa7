// Ptest: the SDK wrapper's own test screen. It starts the SDK, shows buttons that load and show
// advertisements and sign in, and writes what the SDK answers into the text "Canvas/QuillonUI".
// The game never places it; a developer drops it into a scene to try the SDK on a device.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class Ptest : public engine::Component {
  public:
    // The button labels, top to bottom.
    static constexpr const char* kButtons[] = {"load Rewarded",     "load Interstitial",
                                               "load banner",       "Show Rewarded Video",
                                               "show Interstitial", "Facebook 登录"};

    // Adds a line to the screen's text.
    void Append(const std::string& line);

  protected:
    void Start() override;

  private:
    // Makes one button under the canvas; its action's bridge errors are shown, not thrown.
    void MakeButton(int row, const char* label, std::function<void()> action);

    engine::Ref<engine::Text> text;
    // The SDK event and button listeners; they end with this component.
    std::vector<engine::ScopedConnection> connections;
};

// TipsManager: the scene's pool of toasts. Each request takes the first idle toast under the
// container or a new one from the template, so several toasts run at once; nothing is queued and
// the pool only grows.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {
class ObjectTemplate;
class Transform;
}  // namespace engine
class GenericTip;

class TipsManager : public engine::Component {
  public:
    // Editor values: the parent of every toast, and a toast object carrying a GenericTip.
    engine::Ref<engine::Transform> m_TipContainer;
    std::shared_ptr<engine::ObjectTemplate> m_TipPrefab;

    // The scene's toast pool, recorded in its creation step.
    static inline engine::Ref<TipsManager> Instance;

    // Shows an already translated text on an idle or new toast.
    void ShowTip(const std::string& text);
    // Shows the text of a key; the value is not used.
    void ShowTip(const std::string& key, const std::string& value);
    // Deactivates every toast; one that was playing is handed out again once its sequence ends.
    void HideAll();

    // The toast for the next request: the first idle child of the container, else a new one.
    // Null when the template is missing.
    GenericTip* GetIdleTip();

  protected:
    void Awake() override;
};

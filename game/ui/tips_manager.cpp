// TipsManager: hands each toast request to an idle or new toast object.
#include "game/ui/tips_manager.h"

#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/loop/engine.h"
#include "game/ui/generic_tip.h"

namespace {
// The handle would outlive the scene a reset of the engine tears down.
[[maybe_unused]] const bool g_resetHooked = [] {
    engine::Engine::resetting().Subscribe([] { TipsManager::Instance.Reset(); });
    return true;
}();
}  // namespace

// The last manager to wake holds the handle.
void TipsManager::Awake() { Instance = this; }

GenericTip* TipsManager::GetIdleTip() {
    if (m_TipContainer) {
        // Children are tried in sibling order: with the first playing and the second idle, the
        // second is returned and nothing is created.
        for (int i = 0; i < m_TipContainer->childCount(); ++i) {
            engine::Ref<GenericTip> tip = m_TipContainer->GetChild(i)->GetComponent<GenericTip>();
            if (tip && !tip->IsPlaying()) return tip.get();
        }
    }
    // Reached when every toast is busy, and on every request while no container is set, since the
    // scan above is then skipped.
    engine::Ref<engine::GameObject> made = engine::Object::Instantiate(m_TipPrefab, m_TipContainer);
    if (!made) return nullptr;
    // Overrides the template's own offset and scale, so a new toast starts at its parent's origin
    // at unit size.
    made->transform()->SetLocalPosition(engine::Vector3::zero());
    made->transform()->SetLocalScale(engine::Vector3::one());
    engine::Ref<GenericTip> tip = made->GetComponent<GenericTip>();
    if (!tip) engine::Debug::LogError("TipsManager: the toast template has no GenericTip");
    return tip.get();
}

void TipsManager::ShowTip(const std::string& text) {
    // A null toast drops the request; it is not kept for later.
    if (GenericTip* tip = GetIdleTip()) tip->Show(text);
}

void TipsManager::ShowTip(const std::string& key, const std::string& value) {
    if (GenericTip* tip = GetIdleTip()) tip->Show(key, value);
}

void TipsManager::HideAll() {
    if (!m_TipContainer) return;
    // Children are only switched off, not removed, so the indices stay valid during the loop and
    // the objects remain for reuse.
    for (int i = 0; i < m_TipContainer->childCount(); ++i)
        m_TipContainer->GetChild(i)->gameObject()->SetActive(false);
}

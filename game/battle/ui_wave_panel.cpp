// UIWavePanel: building the wave dots of a level and lighting them up to the current wave.
#include "game/battle/ui_wave_panel.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/data/level_config.h"

namespace {

engine::Ref<engine::GameObject> MakeDot(engine::GameObject* from, engine::Transform* parent,
                                        const std::string& name, float x) {
    engine::Ref<engine::GameObject> made = engine::Object::Instantiate(from, parent);
    if (!made) return made;
    made->SetActive(true);
    engine::Transform* t = made->transform();
    t->SetParent(parent, false);
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalScale(engine::Vector3::one());
    if (auto* rect = engine::RectTransform::From(t))
        rect->SetAnchoredPosition(engine::Vector2(x, 0.0f));
    made->SetName(name);
    return made;
}

}  // namespace

void UIWavePanel::Awake() {
    if (dot) dot->SetActive(false);
    if (yellowDot) yellowDot->SetActive(false);
}

void UIWavePanel::LoadLevelInfo(const LevelConfig& config) {
    for (const auto& list : {&yellowDots, &blackDots}) {
        for (const engine::Ref<engine::GameObject>& d : *list)
            if (d) engine::Object::Destroy(d.get());
        list->clear();
    }
    // Only the waves that are played get a dot: a wave id the wave table lacks ends the level.
    const int n = config.PlayedWaveCount();
    const float width = static_cast<float>(n - 1) * 80.0f;
    if (rectangleBg) rectangleBg->SetSizeDelta(engine::Vector2(width, 16.0f));
    if (auto* own = engine::RectTransform::From(transform()))
        own->SetAnchoredPosition(engine::Vector2(-0.5f * width, own->anchoredPosition().y));
    for (int j = 0; j < n; ++j) {
        const float x = 80.0f * static_cast<float>(j);
        // The dark dot goes first, so the lit one lies over it.
        engine::Ref<engine::GameObject> black =
            dot ? MakeDot(dot, transform(), "blackDot" + std::to_string(j), x) : nullptr;
        engine::Ref<engine::GameObject> yellow =
            yellowDot ? MakeDot(yellowDot, transform(), "yellowDot" + std::to_string(j), x)
                      : nullptr;
        if (black) blackDots.push_back(black);
        if (yellow) yellowDots.push_back(yellow);
    }
}

void UIWavePanel::SetCurrentWave(int i) {
    i = std::min(i, static_cast<int>(yellowDots.size()));
    for (int k = 0; k < static_cast<int>(yellowDots.size()); ++k) {
        if (const engine::Ref<engine::GameObject>& d = yellowDots[static_cast<std::size_t>(k)])
            d->SetActive(k <= i);
    }
}

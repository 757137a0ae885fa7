// PistolSight: tinting and spreading of the range ring and the bars.
#include "game/battle/player/pistol_sight.h"

#include "engine/core/game_object.h"
#include "engine/core/math/color.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/ui/image.h"

void PistolSight::Awake() {
    for (const engine::Ref<engine::Image>& bar : bars) {
        if (!bar) continue;
        barTrans.emplace_back(bar->transform());
        barOriginPoint.push_back(bar->transform()->localPosition());
    }
}

void PistolSight::Tint(engine::Color color) {
    if (lRange) lRange->SetColor(color);
    for (const engine::Ref<engine::Image>& bar : bars)
        if (bar) bar->SetColor(color);
}

void PistolSight::Show(float size) {
    Sight::Show(size);
    gameObject()->SetActive(true);
    // The sight may come back (after a reload) while it rests on a target: its colour keeps
    // telling what it is aimed at.
    Tint(aimTarget ? engine::Color::red() : engine::Color::white());
}

void PistolSight::Hide() { gameObject()->SetActive(false); }

void PistolSight::AimTarget() {
    if (aimTarget) return;
    aimTarget = true;
    Tint(engine::Color::red());
}

void PistolSight::LoseTarget() {
    if (!aimTarget) return;
    aimTarget = false;
    Tint(engine::Color::white());
    engine::Debug::Log("lose target");
}

void PistolSight::Scatter(float rate) {
    for (std::size_t i = 0; i < barTrans.size(); ++i)
        if (barTrans[i]) barTrans[i]->SetLocalPosition(barOriginPoint[i] * rate * 最小准心);
}

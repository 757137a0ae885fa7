// UIRenderer: one depth-first walk per canvas with the world map, the group alpha and the clip
// stack carried down.
#include "engine/ui/ui_renderer.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/loop/engine.h"
#include "engine/render/render_device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/detail/ui_components.h"
#include "engine/ui/detail/ui_matrix.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

int g_lastGraphicCount = 0;

}  // namespace

void UIRenderer::Visit(RenderDevice& device, Transform* t, const detail::UiMatrix& world,
                       float alpha, int& depth) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    // Groups first: their alpha applies to the object's own graphics too.
    Mask* mask = nullptr;
    int graphics = 0;
    std::vector<UIBehaviour*> scratch;
    const std::vector<UIBehaviour*>& behaviours = detail::UiComponents(t, scratch);
    for (UIBehaviour* b : behaviours) {
        if (!b->enabled()) continue;
        if (b->HasRole(UIBehaviour::kCanvasGroup)) {
            auto* group = static_cast<CanvasGroup*>(b);
            alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
        } else if (b->HasRole(UIBehaviour::kMask)) {
            mask = static_cast<Mask*>(b);
        } else if (b->HasRole(UIBehaviour::kGraphic)) {
            ++graphics;
        }
    }
    if (graphics > 0) {
        for (UIBehaviour* b : behaviours) {
            if (!b->enabled() || !b->HasRole(UIBehaviour::kGraphic)) continue;
            auto* g = static_cast<Graphic*>(b);
            g->depth_ = depth++;
            if (mask && !mask->showMaskGraphic()) continue;
            if (alpha > 0.0f) g->Draw(device, world, alpha);
        }
    }
    RectTransform* maskRect = mask ? mask->rectTransform() : nullptr;
    if (maskRect) device.PushClipRect(world.Bounds(maskRect->rect()));
    for (int i = 0; i < t->childCount(); ++i) {
        Transform* child = t->GetChild(i);
        Visit(device, child, world * detail::UiMatrix::Local(*child), alpha, depth);
    }
    if (maskRect) device.PopClipRect();
}

void UIRenderer::Draw(RenderDevice& device) {
    // In a frame the layout step has run before the draw (engine.h) and this finds nothing to
    // do; a draw outside the frame loop (tests, benchmarks) still sees its layout in place.
    Canvas::UpdateCanvases();
    int total = 0;
    for (Canvas* canvas : Canvas::RootCanvases()) {
        Transform* t = canvas->transform();
        int depth = 0;
        Visit(device, t, detail::UiMatrix::World(*t), 1.0f, depth);
        total += depth;
    }
    static const bool hooked = [] {
        Engine::resetting().Subscribe([] { g_lastGraphicCount = 0; });
        return true;
    }();
    (void)hooked;
    g_lastGraphicCount = total;
}

int UIRenderer::lastGraphicCount() { return g_lastGraphicCount; }

}  // namespace engine

// GraphicRaycaster: one walk per canvas in drawing order, keeping the world map of each level, so
// the rectangle test costs a 2x2 solve per graphic; the filter chain runs only for graphics whose
// rectangle holds the point.
#include "engine/ui/graphic_raycaster.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/detail/ui_components.h"
#include "engine/ui/detail/ui_matrix.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Finds hits in two passes. Walk goes down each root canvas, numbers the enabled graphics in
// drawing order and records those whose rectangle holds the point. RaycastAll then sorts these
// records topmost first, asks each graphic's filter chain and appends the ones that accept.
// Inactive objects are dropped with their whole subtree during the walk.
struct Hit {
    Graphic* graphic;
    int depth;
    int canvasOrder;
    int sortingOrder;
    Vector3 world;
};

void Walk(Transform* t, const detail::UiMatrix& world, Vector2 point, int canvasOrder,
          int sortingOrder, int& depth, std::vector<Hit>& hits) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    std::vector<UIBehaviour*> scratch;
    for (UIBehaviour* b : detail::UiComponents(t, scratch)) {
        if (!b->HasRole(UIBehaviour::kGraphic) || !b->enabled()) continue;
        auto* g = static_cast<Graphic*>(b);
        // Counted before the raycastTarget and rectangle tests, so a graphic that cannot be hit
        // still takes its place in the order.
        int d = depth++;
        if (!g->raycastTarget()) continue;
        RectTransform* rt = g->rectTransform();
        Vector2 local;
        if (!rt || !world.ScreenToLocal(point, local) || !rt->rect().Contains(local)) continue;
        hits.push_back(
            {g, d, canvasOrder, sortingOrder, world.Apply(Vector3(local.x, local.y, 0))});
    }
    for (int i = 0; i < t->childCount(); ++i) {
        Transform* child = t->GetChild(i);
        // The depth counter is shared by reference, so numbering runs on through children and
        // later siblings, which puts a child above its parent.
        Walk(child, world * detail::UiMatrix::Local(*child), point, canvasOrder, sortingOrder,
             depth, hits);
    }
}

}  // namespace

void GraphicRaycaster::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    std::vector<Canvas*> canvases = Canvas::RootCanvases();
    std::vector<Hit> hits;
    for (int k = 0; k < static_cast<int>(canvases.size()); ++k) {
        Canvas* canvas = canvases[static_cast<std::size_t>(k)];
        int depth = 0;
        Transform* t = canvas->transform();
        Walk(t, detail::UiMatrix::World(*t), screenPoint, k, canvas->sortingOrder(), depth, hits);
    }
    // Topmost first: later canvases, then later in the drawing order.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        // A hit at depth 2 on canvas 1 comes before one at depth 5 on canvas 0, because each
        // canvas numbers its graphics from 0.
        if (a.canvasOrder != b.canvasOrder) return a.canvasOrder > b.canvasOrder;
        return a.depth > b.depth;
    });
    for (const Hit& h : hits) {
        // Stored before the filters are asked, so a graphic that refuses the point still has its
        // depth updated.
        h.graphic->depth_ = h.depth;
        if (!h.graphic->Raycast(screenPoint, nullptr)) continue;
        RaycastResult r;
        r.gameObject = h.graphic->gameObject();
        r.depth = h.depth;
        r.sortingOrder = h.sortingOrder;
        r.index = static_cast<int>(results.size());
        r.worldPosition = h.world;
        r.screenPosition = screenPoint;
        r.distance = 0.0f;
        results.push_back(std::move(r));
    }
}

}  // namespace engine

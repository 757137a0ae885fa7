// Canvas: the registry of enabled canvases and the fit of root canvases to the logical screen.
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/loop/engine.h"
#include "engine/platform/screen.h"
#include "engine/scene3d/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/detail/ui_frame_hooks.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// Built on first use and shared by the whole file. The raw pointers own nothing, so OnDisable and
// the destructor both take a canvas out. Entry order carries no meaning, since RootCanvases sorts
// its own copy.
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
long long g_enableSequence = 0;
}  // namespace

Canvas::Canvas() = default;
Canvas::~Canvas() { std::erase(Enabled(), this); }

void Canvas::Awake() {
    detail::UiFrameHooks::EnsureInstalled();
    if (!rectTransform()) {
        Debug::LogError("Canvas on \"" + name() +
                        "\" needs a RectTransform: create the object with "
                        "GameObject::Create<RectTransform>.");
    }
}

void Canvas::OnEnable() {
    // Sequence numbers only order canvases of one run; a reset of the engine starts them again.
    static const bool hooked = [] {
        Engine::resetting().Subscribe([] { g_enableSequence = 0; });
        return true;
    }();
    (void)hooked;
    // A canvas that is switched off and on again takes a new, higher number, so it moves above the
    // others with the same sorting order.
    enableSequence_ = ++g_enableSequence;
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) {
        Enabled().push_back(this);
    }
    FitToScreen();
    // Layouts on a canvas that was off were left alone meanwhile.
    LayoutRebuilder::MarkSubtreeForRebuild(rectTransform());
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    FitToScreen();
}

void Canvas::SetScaleFactor(float factor) {
    // The floor keeps the division in FitToScreen away from zero and negative factors. An enabled
    // CanvasScaler on a fitted root canvas replaces this value during that same call.
    scaleFactor_ = std::max(factor, 0.01f);
    FitToScreen();
}

void Canvas::SetReferencePixelsPerUnit(float value) {
    if (value == referencePixelsPerUnit_) return;
    referencePixelsPerUnit_ = value;
    LayoutRebuilder::MarkSubtreeForRebuild(rectTransform());
}

Camera* Canvas::worldCamera() const { return worldCamera_.get(); }
void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

RectTransform* Canvas::rectTransform() const { return RectTransform::From(transform()); }

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    }
    return true;
}

// The climb does not stop at the first canvas found: each one higher up replaces the last, which
// leaves the outermost.
Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        if (Ref<Canvas> c = t->gameObject()->GetComponent<Canvas>()) root = c.get();
    }
    return const_cast<Canvas*>(root);
}

void Canvas::FitToScreen() {
    RectTransform* rt = rectTransform();
    if (!rt || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    // Stored straight into the field, because SetScaleFactor would call FitToScreen again without
    // end.
    if (scaler && scaler->enabled()) scaleFactor_ = scaler->ComputeScaleFactor(screen);
    float f = scaleFactor_;
    rt->SetAnchorMin(Vector2::zero());
    rt->SetAnchorMax(Vector2::zero());
    rt->SetPivot(Vector2(0.5f, 0.5f));
    // With both anchors at zero the size delta is the whole size. A 1080 x 1920 screen at factor 2
    // gives 540 x 960 units, and the scale of 2 below brings that back to 1080 x 1920 pixels.
    rt->SetSizeDelta(screen / f);
    // This runs for root canvases every frame, so scale, rotation and position are written only
    // when they differ.
    if (rt->localScale() != Vector3(f, f, f)) rt->SetLocalScale(Vector3(f, f, f));
    if (rt->rotation() != Quaternion::identity()) rt->SetRotation(Quaternion::identity());
    Vector3 centre(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
    if (rt->position() != centre) rt->SetPosition(centre);
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Enabled()) {
        if (c->isAlive() && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    }
    // Orders 0, 1, 0 with enable numbers 1, 2, 3 come out as 1, 3, 2: sorting order decides first,
    // then the earlier enabled canvas lies lower.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
        return a->enableSequence_ < b->enableSequence_;
    });
    return roots;
}

void Canvas::ForceUpdateCanvases() {
    // The list is a copy, so a canvas enabled or disabled during a rebuild does not disturb this
    // loop.
    for (Canvas* c : RootCanvases()) {
        c->FitToScreen();
        if (RectTransform* rt = c->rectTransform()) LayoutRebuilder::RebuildSubtree(rt);
    }
    // Everything on an enabled canvas is in place now, including what the passes marked.
    LayoutRebuilder::ClearMarks();
}

int Canvas::UpdateCanvases() {
    // All fitting comes before the rebuild, so layouts marked by a size change are handled in the
    // same call.
    for (Canvas* c : RootCanvases()) c->FitToScreen();
    return LayoutRebuilder::RebuildMarked();
}

}  // namespace engine

// Graphic: colour, the raycast filter chain and the mesh path of drawing.
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/render/render_device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/detail/ui_matrix.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Keeps a graphic's mesh in local space and turns it into tinted world-space vertices at each
// draw. Draw rebuilds the mesh through OnPopulateMesh when it is dirty or the rectangle changed,
// then FinalColor applies the tint and group alpha to a copy. Raycast is separate from drawing: it
// walks up the parents and lets each filter that counts refuse the point. The role added here is
// what GraphicRaycaster checks before it casts a UIBehaviour to Graphic.
Graphic::Graphic() { AddRole(kGraphic); }
Graphic::~Graphic() = default;

void Graphic::SetColor(Color value) {
    if (value == color_) return;
    color_ = value;
    SetVerticesDirty();
}

RectTransform* Graphic::rectTransform() const { return RectTransform::From(transform()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>().get(); }

void Graphic::CrossFadeColor(Color target, float /*duration*/, bool /*ignoreTimeScale*/,
                             bool useAlpha) {
    // The tint is applied in Draw, after the mesh is built, so a fade needs no rebuild. The base
    // mesh has color_ baked into its vertices, which is why SetColor marks it dirty.
    tint_ = Color(target.r, target.g, target.b, useAlpha ? target.a : tint_.a);
}

void Graphic::CrossFadeAlpha(float alpha, float /*duration*/, bool /*ignoreTimeScale*/) {
    tint_.a = alpha;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) {
    if (!isActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    for (Transform* t = transform(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        for (int i = 0; i < go->componentCount(); ++i) {
            Component* c = go->GetComponentAt(i);
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c);
            if (!filter) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
                // Groups below a group that ignores its parents decide alone.
                if (!group->enabled() || ignoreParentGroups) continue;
                // This group is still asked below. Only groups met after it are skipped, while
                // masks and other filters further up still count.
                if (group->ignoreParentGroups()) ignoreParentGroups = true;
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
    }
    return true;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    // Corners run bottom left, top left, top right, bottom right, and the two triangles share the
    // diagonal from 0 to 2.
    vh.AddVert(Vector3(r.xMin(), r.yMin(), 0), color_, Vector2(0, 0));
    vh.AddVert(Vector3(r.xMin(), r.yMax(), 0), color_, Vector2(0, 1));
    vh.AddVert(Vector3(r.xMax(), r.yMax(), 0), color_, Vector2(1, 1));
    vh.AddVert(Vector3(r.xMax(), r.yMin(), 0), color_, Vector2(1, 0));
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

Color Graphic::FinalColor(Color c, float alpha) const {
    Color out = c * tint_;
    out.a *= alpha;
    return out;
}

void Graphic::Draw(RenderDevice& device, const detail::UiMatrix& world, float alpha) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    if (verticesDirty_ || r.x != meshRect_[0] || r.y != meshRect_[1] || r.width != meshRect_[2] ||
        r.height != meshRect_[3]) {
        OnPopulateMesh(mesh_);
        verticesDirty_ = false;
        meshRect_[0] = r.x;
        meshRect_[1] = r.y;
        meshRect_[2] = r.width;
        meshRect_[3] = r.height;
    }
    if (mesh_.currentIndexCount() == 0) return;
    // The work is done on a copy, since writing into mesh_ would apply the map and the tint again
    // at every draw.
    worldScratch_.assign(mesh_.vertices().begin(), mesh_.vertices().end());
    for (UIVertex& v : worldScratch_) {
        Vector3 p = world.Apply(Vector3(v.position.x, v.position.y, 0));
        v.position = Vector2(p.x, p.y);
        v.color = FinalColor(v.color, alpha);
    }
    device.DrawMesh(mainTexture(), worldScratch_, mesh_.indices());
}

}  // namespace engine

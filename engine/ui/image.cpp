// Image: plain and sliced pictures go straight to the device's quad and nine-slice calls; linear
// fills draw a part of the quad; radial fills build a fan mesh that is cached like any mesh.
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/mathf.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/detail/ui_matrix.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// The part of a rectangle (and of its texture region) that a linear fill shows.
void LinearPart(Rect& r, Rect& uv, bool vertical, int origin, float amount) {
    // Position and texture region are cut by the same fraction, so the picture is uncovered rather
    // than squeezed. The shift has to come before the new width is stored, because it needs the
    // old one: with width 200, amount 0.25 and origin Right, w is 50 and x moves by 150. An origin
    // other than Right fills from the left.
    if (!vertical) {
        float w = r.width * amount, u = uv.width * amount;
        if (origin == Image::Right) {
            r.x += r.width - w;
            uv.x += uv.width - u;
        }
        r.width = w;
        uv.width = u;
    } else {
        float h = r.height * amount, v = uv.height * amount;
        if (origin == Image::Top) {
            r.y += r.height - h;
            uv.y += uv.height - v;
        }
        r.height = h;
        uv.height = v;
    }
}

// A fan from the centre over `amount` of a full turn, starting at the origin's side, with the
// angle measured in the rectangle's own normalised square (so corners sit at 45 degrees).
void RadialFan(VertexHelper& vh, const Rect& r, const Rect& uv, float amount, int origin,
               bool clockwise, Color color) {
    // Degrees in the order of Origin360 (bottom, right, top, left), with 0 pointing right and 90
    // pointing to larger y. An origin out of range is clamped to the nearest entry.
    static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    float start = kStart[std::clamp(origin, 0, 3)];
    float sweep = amount * 360.0f;
    float dir = clockwise ? -1.0f : 1.0f;
    auto emit = [&](float degrees) {
        float rad = degrees * Mathf::Deg2Rad;
        float dx = std::cos(rad), dy = std::sin(rad);
        // Dividing by the larger component pushes the point from the unit circle out to the edge
        // of the square: at 45 degrees both quotients become 1, which gives px = py = 1, the
        // corner. The larger component is at least about 0.707, so the division cannot hit zero.
        float s = std::max(std::fabs(dx), std::fabs(dy));
        float px = dx / s * 0.5f + 0.5f, py = dy / s * 0.5f + 0.5f;
        vh.AddVert(Vector3(r.x + px * r.width, r.y + py * r.height, 0), color,
                   Vector2(uv.x + px * uv.width, uv.y + py * uv.height));
    };
    // The centre must be vertex 0, since every triangle below starts there; the helper therefore
    // has to be empty on entry.
    vh.AddVert(Vector3(r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0), color,
               Vector2(uv.x + uv.width * 0.5f, uv.y + uv.height * 0.5f));
    float angle = start, travelled = 0.0f;
    emit(angle);
    // Walks the outline from corner to corner, as an edge that skipped a corner would cut it off.
    // The small tolerance stops rounding errors from adding a last sliver. Amount 0.25 clockwise
    // from the top sweeps 90 degrees in two steps, 90 to 45 to 0: with the centre that makes four
    // vertices and two triangles.
    while (travelled < sweep - 1e-4f) {
        // Distance to the next corner in the fill direction.
        float d = clockwise ? angle - 45.0f : 45.0f - angle;
        // Wraps the distance into 0 to 90, whatever the sign or size of the angle:
        // counter-clockwise from -90 gives 135, which wraps to 45.
        d -= 90.0f * std::floor(d / 90.0f);
        // Standing on a corner gives a distance of 0; without moving on to the next corner the
        // step would be 0 and the loop would not end.
        if (d <= 1e-4f) d += 90.0f;
        float step = std::min(d, sweep - travelled);
        angle += dir * step;
        travelled += step;
        emit(angle);
    }
    for (int i = 1; i + 1 < vh.currentVertCount(); ++i) vh.AddTriangle(0, i, i + 1);
}

// The indices are fixed at 0 to 3, so this too needs an empty helper.
void Quad(VertexHelper& vh, const Rect& r, const Rect& uv, Color color) {
    vh.AddVert(Vector3(r.xMin(), r.yMin(), 0), color, Vector2(uv.xMin(), uv.yMin()));
    vh.AddVert(Vector3(r.xMin(), r.yMax(), 0), color, Vector2(uv.xMin(), uv.yMax()));
    vh.AddVert(Vector3(r.xMax(), r.yMax(), 0), color, Vector2(uv.xMax(), uv.yMax()));
    vh.AddVert(Vector3(r.xMax(), r.yMin(), 0), color, Vector2(uv.xMax(), uv.yMin()));
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    // The sprite also decides the preferred sizes, so more than the vertices is out of date; the
    // fill and aspect setters below leave those sizes alone and mark vertices only.
    SetAllDirty();
}
void Image::SetType(Type type) {
    if (type == type_) return;
    type_ = type;
    SetAllDirty();
}
void Image::SetPreserveAspect(bool value) {
    preserveAspect_ = value;
    SetVerticesDirty();
}
void Image::SetFillCenter(bool value) {
    fillCenter_ = value;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method) {
    fillMethod_ = method;
    SetVerticesDirty();
}
void Image::SetFillAmount(float value) {
    // Clamping before the comparison means that setting 1.7 on a full image changes nothing and
    // marks nothing.
    value = Mathf::Clamp01(value);
    if (value == fillAmount_) return;
    fillAmount_ = value;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool value) {
    fillClockwise_ = value;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
    fillOrigin_ = origin;
    SetVerticesDirty();
}

float Image::pixelsPerUnit() const {
    float spritePpu = sprite_ ? sprite_->pixelsPerUnit() : 100.0f;
    Canvas* c = canvas();
    float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    // A sprite at 200 on a canvas with reference 100 gives 2, so 64 sprite pixels cover 32 canvas
    // units. A reference of zero or less falls back to 1.
    return reference > 0 ? spritePpu / reference : 1.0f;
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float ppu = pixelsPerUnit();
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(sprite_->rect().width / ppu, sprite_->rect().height / ppu));
}

float Image::preferredWidth() const {
    // Without a sprite this is 0, not the -1 that stands for no opinion, so the image still takes
    // part in the choice of the preferred size.
    return sprite_ ? sprite_->rect().width / pixelsPerUnit() : 0.0f;
}

float Image::preferredHeight() const {
    return sprite_ ? sprite_->rect().height / pixelsPerUnit() : 0.0f;
}

const Texture2D* Image::mainTexture() const { return sprite_ ? sprite_->texture().get() : nullptr; }

Rect Image::DrawingRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    // Nine-slices always fill the whole rectangle. The height checks also protect the two ratios
    // below from a division by zero.
    if (!preserveAspect_ || !sprite_ || type_ == Type::Sliced || sprite_->rect().height <= 0 ||
        r.height <= 0) {
        return r;
    }
    float spriteRatio = sprite_->rect().width / sprite_->rect().height;
    float rectRatio = r.width / r.height;
    Vector2 pivot = rt->pivot();
    // The sprite is relatively wider, so the height shrinks and the pivot decides where the spare
    // room goes: a 200 by 100 sprite in a 100 by 100 rectangle gets height 50, and pivot y 0.5
    // moves it up by 25.
    if (spriteRatio > rectRatio) {
        float old = r.height;
        r.height = r.width / spriteRatio;
        r.y += (old - r.height) * pivot.y;
    } else {
        float old = r.width;
        r.width = r.height * spriteRatio;
        r.x += (old - r.width) * pivot.x;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    Rect r = DrawingRect();
    Rect uv = sprite_ ? sprite_->uv() : Rect(0, 0, 1, 1);
    // Sliced gets just a plain quad here, because Draw sends bordered sprites to the device's
    // nine-slice call without using this mesh.
    if (type_ != Type::Filled) {
        Quad(vh, r, uv, color());
        return;
    }
    if (fillAmount_ <= 0.0f) return;
    if (fillMethod_ == FillMethod::Radial360) {
        if (fillAmount_ >= 1.0f) {
            Quad(vh, r, uv, color());
        } else {
            RadialFan(vh, r, uv, fillAmount_, fillOrigin_, fillClockwise_, color());
        }
        return;
    }
    LinearPart(r, uv, fillMethod_ == FillMethod::Vertical, fillOrigin_, fillAmount_);
    Quad(vh, r, uv, color());
}

void Image::Draw(RenderDevice& device, const detail::UiMatrix& world, float alpha) {
    Color c = FinalColor(color(), alpha);
    if (c.a <= 0.0f) return;
    // This condition must match the branch that builds the fan in OnPopulateMesh. An amount of 0
    // also comes this way and finds an empty mesh.
    if (type_ == Type::Filled && fillMethod_ == FillMethod::Radial360 && fillAmount_ < 1.0f) {
        Graphic::Draw(device, world, alpha);  // the cached fan
        return;
    }
    Rect r = DrawingRect();
    Rect uv = sprite_ ? sprite_->uv() : Rect(0, 0, 1, 1);
    const Texture2D* texture = mainTexture();
    if (type_ == Type::Sliced && sprite_ && sprite_->hasBorder()) {
        // The length of the transformed x axis is the scale regardless of rotation: an axis of (3,
        // 4) gives 5. A sliced image whose sprite has no border skips this branch and is drawn as
        // a plain quad.
        float scale = std::sqrt(world.ax.x * world.ax.x + world.ax.y * world.ax.y);
        device.DrawSliced(*sprite_, world.Bounds(r), c, fillCenter_, scale / pixelsPerUnit());
        return;
    }
    if (type_ == Type::Filled) {
        if (fillAmount_ <= 0.0f) return;
        // A full radial fill also gets here; with amount 1 the cut leaves both rectangles as they
        // were.
        LinearPart(r, uv, fillMethod_ == FillMethod::Vertical, fillOrigin_, fillAmount_);
    }
    Vector2 corners[4];
    world.Corners(r, corners);
    device.DrawQuad(texture, corners, uv, c);
}

}  // namespace engine

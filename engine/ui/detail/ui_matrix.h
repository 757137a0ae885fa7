// UiMatrix: an affine map (3x3 linear part and a translation) built down the hierarchy while the
// interface is walked, so drawing and hit tests place each rectangle with one multiplication
// instead of climbing the parent chain again for every graphic.
#pragma once

#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/transform.h"

namespace engine::detail {

struct UiMatrix {
    // Columns of the linear part (the images of the local x, y and z axes) and the translation.
    Vector3 ax{1, 0, 0};
    Vector3 ay{0, 1, 0};
    Vector3 az{0, 0, 1};
    Vector3 t;

    static UiMatrix Local(const Transform& tr) {
        UiMatrix m;
        Vector3 s = tr.localScale();
        Quaternion q = tr.localRotation();
        if (q == Quaternion::identity()) {
            m.ax = {s.x, 0, 0};
            m.ay = {0, s.y, 0};
            m.az = {0, 0, s.z};
        } else {
            m.ax = q * Vector3(s.x, 0, 0);
            m.ay = q * Vector3(0, s.y, 0);
            m.az = q * Vector3(0, 0, s.z);
        }
        m.t = tr.localPosition();
        return m;
    }

    // The map of a transform into world space, climbing its parents once.
    static UiMatrix World(const Transform& tr) {
        UiMatrix m = Local(tr);
        for (const Transform* p = tr.parent(); p; p = p->parent()) m = Local(*p) * m;
        return m;
    }

    Vector3 Apply(Vector3 p) const { return ax * p.x + ay * p.y + az * p.z + t; }
    Vector3 ApplyVector(Vector3 v) const { return ax * v.x + ay * v.y + az * v.z; }

    UiMatrix operator*(const UiMatrix& o) const {
        UiMatrix r;
        r.ax = ApplyVector(o.ax);
        r.ay = ApplyVector(o.ay);
        r.az = ApplyVector(o.az);
        r.t = Apply(o.t);
        return r;
    }

    // Where a screen point lands on the local z = 0 plane, looking along world z (the interface is
    // seen straight on). False when the plane is seen edge-on.
    bool ScreenToLocal(Vector2 screen, Vector2& local) const {
        float det = ax.x * ay.y - ay.x * ax.y;
        if (det > -1e-12f && det < 1e-12f) return false;
        float dx = screen.x - t.x, dy = screen.y - t.y;
        local.x = (dx * ay.y - ay.x * dy) / det;
        local.y = (ax.x * dy - dx * ax.y) / det;
        return true;
    }

    // True when the map keeps rectangles upright (no rotation about z, no shear).
    bool isAxisAligned() const {
        return ax.y == 0.0f && ay.x == 0.0f && ax.x > 0.0f && ay.y > 0.0f;
    }

    // Corners of a local rectangle in the order bottom-left, top-left, top-right, bottom-right.
    void Corners(const Rect& r, Vector2 (&out)[4]) const {
        out[0] = Apply(Vector3(r.xMin(), r.yMin(), 0));
        out[1] = Apply(Vector3(r.xMin(), r.yMax(), 0));
        out[2] = Apply(Vector3(r.xMax(), r.yMax(), 0));
        out[3] = Apply(Vector3(r.xMax(), r.yMin(), 0));
    }

    // The axis-aligned screen rectangle around a local rectangle.
    Rect Bounds(const Rect& r) const {
        Vector2 c[4];
        Corners(r, c);
        float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (const Vector2& p : c) {
            x0 = p.x < x0 ? p.x : x0;
            x1 = p.x > x1 ? p.x : x1;
            y0 = p.y < y0 ? p.y : y0;
            y1 = p.y > y1 ? p.y : y1;
        }
        return Rect::MinMaxRect(x0, y0, x1, y1);
    }
};

}  // namespace engine::detail

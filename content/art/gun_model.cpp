// GunModel: the silhouette of a gun icon, extruded. Faces are merged into runs of cells along
// rows (the two big faces and the top and bottom walls) and along columns (the front and back
// walls), so a 256-pixel icon gives a couple of thousand triangles.
#include "content/art/gun_model.h"

#include <algorithm>
#include <vector>

#include "content/art/gun_art.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/scene3d/mesh.h"

namespace content {

using engine::Vector2;
using engine::Vector3;

namespace {

// The outline colour of the icons, which the transparent rim of the model's texture takes, so
// that bilinear sampling at the silhouette's edge darkens it instead of letting the scene through.
constexpr engine::Color32 kRim{20, 20, 26, 255};

class Builder {
  public:
    explicit Builder(engine::Mesh& mesh) : mesh_(mesh) {}

    // A rectangle a-b-c-d (in order around it) that faces `outward`; the corners are put in the
    // order the renderer draws as the front, whichever way round they were given.
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector2 ua, Vector2 ub, Vector2 uc,
              Vector2 ud, Vector3 outward) {
        const int base = static_cast<int>(mesh_.vertices.size());
        mesh_.vertices.insert(mesh_.vertices.end(), {a, b, c, d});
        mesh_.uv.insert(mesh_.uv.end(), {ua, ub, uc, ud});
        const bool asGiven = Vector3::Dot(Vector3::Cross(b - a, c - a), outward) > 0.0f;
        if (asGiven)
            mesh_.triangles.insert(mesh_.triangles.end(),
                                   {base, base + 1, base + 2, base, base + 2, base + 3});
        else
            mesh_.triangles.insert(mesh_.triangles.end(),
                                   {base, base + 2, base + 1, base, base + 3, base + 2});
    }

  private:
    engine::Mesh& mesh_;
};

}  // namespace

GunModel::Model GunModel::Extrude(const engine::Texture2D& icon, Vector3 muzzle, float length,
                                  float depth, int cell) {
    Model model;
    cell = std::max(1, cell);
    const int w = icon.width(), h = icon.height();
    const int cols = w / cell, rows = h / cell;
    std::vector<char> solid(static_cast<size_t>(cols * rows), 0);
    int cMin = cols, cMax = -1;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (icon.GetPixel32(c * cell + cell / 2, r * cell + cell / 2).a >= 128) {
                solid[static_cast<size_t>(r * cols + c)] = 1;
                cMin = std::min(cMin, c);
                cMax = std::max(cMax, c);
            }
    if (cMax < 0 || length <= 0.0f) return model;
    auto at = [&](int c, int r) {
        return c >= 0 && c < cols && r >= 0 && r < rows && solid[static_cast<size_t>(r * cols + c)];
    };

    // The muzzle is the middle of the foremost column's solid cells.
    int rLow = rows, rHigh = -1;
    for (int r = 0; r < rows; ++r)
        if (at(cMax, r)) rLow = std::min(rLow, r), rHigh = std::max(rHigh, r);
    const float muzzleX = static_cast<float>((cMax + 1) * cell);
    const float muzzleY = static_cast<float>(rLow + rHigh + 1) * 0.5f * static_cast<float>(cell);
    const float scale = length / static_cast<float>((cMax + 1 - cMin) * cell);
    const float half = depth * 0.5f;
    // Icon pixels to model space; x picks the face.
    auto pos = [&](float px, float py, float x) {
        return Vector3(x, muzzle.y + (py - muzzleY) * scale, muzzle.z + (px - muzzleX) * scale);
    };
    auto uv = [&](float px, float py) {
        return Vector2(px / static_cast<float>(w), py / static_cast<float>(h));
    };
    // Walls show the icon a little inside the outline, so they carry the body's colour rather
    // than the outline's.
    const float inset = std::max(1.0f, static_cast<float>(w) / 64.0f);

    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "GunModel";
    Builder b(*mesh);
    const float fc = static_cast<float>(cell);
    for (int r = 0; r < rows; ++r) {
        const float y0 = static_cast<float>(r) * fc, y1 = y0 + fc;
        // The two faces, run by run along the row.
        for (int c = 0; c < cols;) {
            if (!at(c, r)) {
                ++c;
                continue;
            }
            int e = c;
            while (at(e + 1, r)) ++e;
            const float x0 = static_cast<float>(c) * fc, x1 = static_cast<float>(e + 1) * fc;
            for (float side : {half, -half})
                b.Quad(pos(x0, y0, side), pos(x1, y0, side), pos(x1, y1, side), pos(x0, y1, side),
                       uv(x0, y0), uv(x1, y0), uv(x1, y1), uv(x0, y1),
                       {side > 0 ? 1.0f : -1.0f, 0, 0});
            c = e + 1;
        }
        // Top and bottom walls: runs of cells whose neighbour above (below) is empty.
        for (int dir : {1, -1}) {
            for (int c = 0; c < cols;) {
                if (!at(c, r) || at(c, r + dir)) {
                    ++c;
                    continue;
                }
                int e = c;
                while (at(e + 1, r) && !at(e + 1, r + dir)) ++e;
                const float x0 = static_cast<float>(c) * fc, x1 = static_cast<float>(e + 1) * fc;
                const float y = dir > 0 ? y1 : y0;
                const float vy = y - static_cast<float>(dir) * inset;
                b.Quad(pos(x0, y, -half), pos(x1, y, -half), pos(x1, y, half), pos(x0, y, half),
                       uv(x0, vy), uv(x1, vy), uv(x1, vy), uv(x0, vy),
                       {0, static_cast<float>(dir), 0});
                c = e + 1;
            }
        }
    }
    // Front and back walls: runs down each column whose neighbour ahead (behind) is empty.
    for (int c = 0; c < cols; ++c) {
        const float x0 = static_cast<float>(c) * fc, x1 = x0 + fc;
        for (int dir : {1, -1}) {
            for (int r = 0; r < rows;) {
                if (!at(c, r) || at(c + dir, r)) {
                    ++r;
                    continue;
                }
                int e = r;
                while (at(c, e + 1) && !at(c + dir, e + 1)) ++e;
                const float y0 = static_cast<float>(r) * fc, y1 = static_cast<float>(e + 1) * fc;
                const float x = dir > 0 ? x1 : x0;
                const float ux = x - static_cast<float>(dir) * inset;
                b.Quad(pos(x, y0, -half), pos(x, y1, -half), pos(x, y1, half), pos(x, y0, half),
                       uv(ux, y0), uv(ux, y1), uv(ux, y1), uv(ux, y0),
                       {0, 0, static_cast<float>(dir)});
                r = e + 1;
            }
        }
    }

    auto texture = engine::Texture2D::Create(w, h);
    texture->name = icon.name + "_model";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const engine::Color32 p = icon.GetPixel32(x, y);
            auto mix = [&](std::uint8_t fg, std::uint8_t bg) {
                return static_cast<std::uint8_t>((fg * p.a + bg * (255 - p.a)) / 255);
            };
            texture->SetPixel32(x, y, {mix(p.r, kRim.r), mix(p.g, kRim.g), mix(p.b, kRim.b), 255});
        }
    model.triangles = mesh->triangleCount();
    model.mesh = std::move(mesh);
    model.texture = std::move(texture);
    model.front = muzzle.z;
    model.rear = muzzle.z - length;
    return model;
}

GunModel::Model GunModel::ForGun(int gunType, int level, Vector3 muzzle, float length,
                                 float depth) {
    const std::shared_ptr<engine::Sprite> icon = GunArt::Gun(gunType, level, 256);
    if (!icon || !icon->texture()) return {};
    return Extrude(*icon->texture(), muzzle, length, depth, 1);
}

}  // namespace content

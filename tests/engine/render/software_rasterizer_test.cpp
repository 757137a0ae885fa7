// The rasteriser's triangles against a plain per-pixel oracle: a triangle covers exactly the
// pixels whose centres pass all three edge tests (top-left rule on the edges), two triangles that
// share an edge cover each pixel of their quad once, a mesh of many covers its area once without
// gaps, a face drawn in clipped pieces gives the pixels it gives whole, and a face of one colour
// comes out in one pixel value however thin or far out it is.
#include "engine/render/software_rasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/texture2d.h"

namespace engine {
namespace {

constexpr int kW = 160, kH = 120;
using Vertex = SoftwareRasterizer::Vertex;

struct Target {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kW * kH, 0u);
    SoftwareRasterizer raster;
    Target() { raster.SetTarget(pixels.data(), kW, kH, kW); }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * kW + x)]; }
};

Vertex At(float x, float y, float a = 1.0f) { return {x, y, 1, 1, 1, a, 0, 0}; }

// The oracle: a pixel is inside when its centre is on the inner side of every edge, or on an
// edge that is a top or a left one of the triangle (y down, clockwise on screen).
bool OracleCovers(Vertex a, Vertex b, Vertex c, int px, int py) {
    double area =
        (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
    if (area == 0) return false;
    if (area < 0) std::swap(b, c);
    const double x = px + 0.5, y = py + 0.5;
    const Vertex* v[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        const Vertex& p = *v[(i + 1) % 3];
        const Vertex& q = *v[(i + 2) % 3];
        const double w = (double(q.x) - p.x) * (y - p.y) - (double(q.y) - p.y) * (x - p.x);
        const bool topOrLeft = (q.y == p.y && q.x > p.x) || q.y < p.y;
        if (w < 0 || (w == 0 && !topOrLeft)) return false;
    }
    return true;
}

// Random corners on a half-pixel grid (so centres land exactly on edges often), some far beyond
// the target.
float Coordinate(std::mt19937& rng, int size) {
    std::uniform_int_distribution<int> d(-size, 2 * size * 2);
    return static_cast<float>(d(rng)) * 0.5f;
}

TEST(SoftwareRasterizerTriangle, CoversExactlyThePixelsTheEdgeTestsAdmit) {
    std::mt19937 rng(7);
    for (int t = 0; t < 300; ++t) {
        SCOPED_TRACE(t);
        const Vertex a = At(Coordinate(rng, kW), Coordinate(rng, kH));
        const Vertex b = At(Coordinate(rng, kW), Coordinate(rng, kH));
        const Vertex c = At(Coordinate(rng, kW), Coordinate(rng, kH));
        Target target;
        target.raster.Triangle(nullptr, a, b, c);
        int wrong = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool drawn = target.At(x, y) != 0;
                if (drawn != OracleCovers(a, b, c, x, y)) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(SoftwareRasterizerTriangle, TwoHalvesOfAQuadCoverEachPixelOnce) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> centre(0.0f, 160.0f), size(1.0f, 90.0f),
        turn(0.0f, 6.2832f);
    for (int t = 0; t < 100; ++t) {
        SCOPED_TRACE(t);
        // A turned rectangle, corners in order around it.
        const float cx = centre(rng), cy = centre(rng), w = size(rng), h = size(rng), r = turn(rng);
        const float ux = std::cos(r) * w, uy = std::sin(r) * w;
        const float vx = -std::sin(r) * h, vy = std::cos(r) * h;
        const Vertex q[4] = {
            At(cx - ux - vx, cy - uy - vy, 0.5f), At(cx + ux - vx, cy + uy - vy, 0.5f),
            At(cx + ux + vx, cy + uy + vy, 0.5f), At(cx - ux + vx, cy - uy + vy, 0.5f)};
        Target both, first, second;
        both.raster.Triangle(nullptr, q[0], q[1], q[2]);
        both.raster.Triangle(nullptr, q[0], q[2], q[3]);
        first.raster.Triangle(nullptr, q[0], q[1], q[2]);
        second.raster.Triangle(nullptr, q[0], q[2], q[3]);
        // Half-transparent white twice would read brighter than once: a pixel drawn by both
        // halves differs from a pixel drawn by either alone.
        int twice = 0, lost = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool a = first.At(x, y) != 0, b = second.At(x, y) != 0;
                if (a && b) ++twice;
                if ((a || b) && both.At(x, y) != (a ? first.At(x, y) : second.At(x, y))) ++lost;
            }
        EXPECT_EQ(twice, 0);
        EXPECT_EQ(lost, 0);
    }
}

// A rectangle cut into a grid of triangles whose inner corners sit at random off-grid points
// (each quad stays convex),
// each triangle given its corners in a random order, drawn half-transparent over black: a pixel
// left out shows black, a pixel drawn twice shows brighter than the rest.
TEST(SoftwareRasterizerTriangle, AMeshOfAdjacentTrianglesCoversItsAreaOnceWithoutGaps) {
    constexpr int kCols = 9, kRows = 7;
    constexpr int kX0 = 10, kY0 = 10, kX1 = 150, kY1 = 110;
    std::mt19937 rng(23);
    std::uniform_real_distribution<float> jitter(-0.25f, 0.25f);
    std::uniform_int_distribution<int> coin(0, 1), order(0, 2);
    for (int t = 0; t < 40; ++t) {
        SCOPED_TRACE(t);
        // Corners of the grid; the outer ones stay on the rectangle's sides.
        Vertex grid[kRows + 1][kCols + 1];
        for (int j = 0; j <= kRows; ++j)
            for (int i = 0; i <= kCols; ++i) {
                const float w = float(kX1 - kX0) / kCols, h = float(kY1 - kY0) / kRows;
                float x = float(kX0) + w * float(i), y = float(kY0) + h * float(j);
                if (i > 0 && i < kCols) x += jitter(rng) * w;
                if (j > 0 && j < kRows) y += jitter(rng) * h;
                grid[j][i] = At(x, y, 0.5f);
            }
        Target target;
        for (int j = 0; j < kRows; ++j)
            for (int i = 0; i < kCols; ++i) {
                const Vertex &a = grid[j][i], &b = grid[j][i + 1], &c = grid[j + 1][i + 1],
                             &d = grid[j + 1][i];
                // Either diagonal, and each triangle's corners rotated at random.
                Vertex halves[2][3] = {{a, b, c}, {a, c, d}};
                if (coin(rng)) halves[0][2] = d, halves[1][0] = b;
                for (auto& h : halves) {
                    std::rotate(h, h + order(rng), h + 3);
                    if (coin(rng)) std::swap(h[1], h[2]);
                    target.raster.Triangle(nullptr, h[0], h[1], h[2]);
                }
            }
        // One half-transparent white over black, the value every covered pixel must have.
        Target once;
        once.raster.Triangle(nullptr, At(0, 0, 0.5f), At(4, 0, 0.5f), At(0, 4, 0.5f));
        const std::uint32_t single = once.At(0, 0);
        int gaps = 0, twice = 0, outside = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool inside = x >= kX0 && x < kX1 && y >= kY0 && y < kY1;
                const std::uint32_t p = target.At(x, y);
                if (!inside) {
                    if (p != 0) ++outside;
                } else if (p == 0) {
                    ++gaps;
                } else if (p != single) {
                    ++twice;
                }
            }
        EXPECT_EQ(gaps, 0);
        EXPECT_EQ(twice, 0);
        EXPECT_EQ(outside, 0);
    }
}

// A window redraws its frame in boxes: a face drawn in clipped pieces must give exactly the
// pixels it gives drawn whole, textured, tinted or shaded across its corners.
TEST(SoftwareRasterizerTriangle, AFaceDrawnInPiecesGivesThePixelsItGivesWhole) {
    auto texture = Texture2D::Create(61, 47);
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> byte(0, 255);
    for (Color32& c : texture->pixels())
        c = {static_cast<std::uint8_t>(byte(rng)), static_cast<std::uint8_t>(byte(rng)),
             static_cast<std::uint8_t>(byte(rng)), static_cast<std::uint8_t>(byte(rng) | 0x80)};
    std::uniform_real_distribution<float> px(-40.0f, kW + 40.0f), py(-40.0f, kH + 40.0f),
        uv(0.0f, 1.0f), shade(0.3f, 1.0f);
    for (int t = 0; t < 60; ++t) {
        SCOPED_TRACE(t);
        const bool oneColour = t % 2 == 0;
        auto corner = [&] {
            const float r = oneColour ? 0.8f : shade(rng);
            return Vertex{px(rng), py(rng), r,       oneColour ? 0.6f : shade(rng),
                          1.0f,    1.0f,    uv(rng), uv(rng)};
        };
        const Vertex a = corner(), b = corner(), c = corner();
        Target whole, pieces;
        whole.raster.Triangle(texture.get(), a, b, c);
        // Strips of uneven widths, then the rest of the target in one piece.
        for (int x0 = 0; x0 < kW; x0 += 7 + x0 % 5) {
            pieces.raster.SetClip(x0, 0, x0 + 7 + x0 % 5, kH);
            pieces.raster.Triangle(texture.get(), a, b, c);
        }
        int differing = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i)
            if (whole.pixels[i] != pieces.pixels[i]) ++differing;
        EXPECT_EQ(differing, 0);
    }
}

TEST(SoftwareRasterizerTriangle, AFaceOfOneColourIsOnePixelValue) {
    struct Case {
        const char* what;
        Vertex a, b, c;
    };
    const Vertex shaded[3] = {{0, 0, 0.83f, 0.47f, 0.29f, 1.0f, 0, 0},
                              {0, 0, 0.83f, 0.47f, 0.29f, 1.0f, 0, 0},
                              {0, 0, 0.83f, 0.47f, 0.29f, 1.0f, 0, 0}};
    auto place = [&](int i, float x, float y) {
        Vertex v = shaded[i];
        v.x = x, v.y = y;
        return v;
    };
    const Case cases[] = {
        {"a plain triangle", place(0, 10, 10), place(1, 150, 20), place(2, 40, 110)},
        // Long and thin, with corners far outside: the kind of floor stripe a camera sees at a
        // glancing angle, where barycentric sums stray furthest from one.
        {"a sliver reaching far out", place(0, -3000, 59.7f), place(1, 3000, 62.3f),
         place(2, -2990, 61.6f)},
        {"a sliver across the target", place(0, 0, 50), place(1, 160, 52.5f), place(2, 0, 50.4f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Target target;
        target.raster.Triangle(nullptr, c.a, c.b, c.c);
        std::vector<std::uint32_t> values;
        for (std::uint32_t p : target.pixels)
            if (p != 0) values.push_back(p);
        ASSERT_FALSE(values.empty());
        EXPECT_EQ(std::count(values.begin(), values.end(), values.front()),
                  static_cast<long>(values.size()));
    }
}

}  // namespace
}  // namespace engine

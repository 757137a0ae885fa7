// SoftwareRasterizer: integer blending on two 8-bit lanes at a time, per-column sample tables
// for rectangles and integer edge functions with a top-left rule for triangles.
#include "engine/render/software_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/texture2d.h"

namespace engine {

namespace {

// Colour channels of a pixel in RGBA byte order, read as a little-endian word: 0xAABBGGRR.
inline std::uint32_t Pack(Color32 c) {
    return std::uint32_t{c.r} | (std::uint32_t{c.g} << 8) | (std::uint32_t{c.b} << 16) |
           (std::uint32_t{c.a} << 24);
}

// Source over destination with the source's alpha `a` (0..255): colour = s·a + d·(1 - a),
// alpha = a + dα·(1 - a), like SDL's blend mode.
inline std::uint32_t Blend(std::uint32_t d, std::uint32_t s, std::uint32_t a) {
    const std::uint32_t w = a + (a >> 7);  // 0..256
    const std::uint32_t iw = 256 - w;
    const std::uint32_t rb = (((s & 0xFF00FFu) * w + (d & 0xFF00FFu) * iw) >> 8) & 0xFF00FFu;
    const std::uint32_t sg = ((s >> 8) & 0xFFu) | 0xFF0000u;  // source alpha counts as full
    const std::uint32_t ga = (sg * w + ((d >> 8) & 0xFF00FFu) * iw) & 0xFF00FF00u;
    return rb | ga;
}

inline void Put(std::uint32_t& d, std::uint32_t s) { d = Blend(d, s, s >> 24); }

// Channel-wise product with a tint given as 0..256 weights.
inline std::uint32_t Modulate(std::uint32_t s, const std::uint32_t (&t)[4]) {
    return (((s & 0xFFu) * t[0]) >> 8) | ((((s >> 8) & 0xFFu) * t[1]) >> 8 << 8) |
           ((((s >> 16) & 0xFFu) * t[2]) >> 8 << 16) | ((((s >> 24) & 0xFFu) * t[3]) >> 8 << 24);
}

// Mix of two pixels, f of 256 towards q.
inline std::uint32_t Lerp(std::uint32_t p, std::uint32_t q, std::uint32_t f) {
    const std::uint32_t nf = 256 - f;
    const std::uint32_t rb = (((p & 0xFF00FFu) * nf + (q & 0xFF00FFu) * f) >> 8) & 0xFF00FFu;
    const std::uint32_t ga =
        (((p >> 8) & 0xFF00FFu) * nf + ((q >> 8) & 0xFF00FFu) * f) & 0xFF00FF00u;
    return rb | ga;
}

// First and one-past-last pixel whose centres lie in [a, b).
inline void Span(float a, float b, int& first, int& end) {
    first = static_cast<int>(std::ceil(a - 0.5f));
    end = static_cast<int>(std::ceil(b - 0.5f));
}

// Span kernels. The blend above is exact for alpha 0 and 255, so the loops need no branch and
// the compiler can vectorise them; the AVX2 clone is picked at load time where the CPU has it.
// GCC vectorises loops like these only from -O3 on, so the kernels ask for it; clang does at -O2.
#if defined(__clang__)
#define MR_SPAN_KERNEL __attribute__((target_clones("avx2", "default")))
#else
#define MR_SPAN_KERNEL __attribute__((target_clones("avx2", "default"), optimize("O3")))
#endif

MR_SPAN_KERNEL void BlendSpan(std::uint32_t* __restrict dst, const std::uint32_t* __restrict src,
                              int n) {
    for (int i = 0; i < n; ++i) dst[i] = Blend(dst[i], src[i], src[i] >> 24);
}

MR_SPAN_KERNEL void BlendSpanTinted(std::uint32_t* __restrict dst,
                                    const std::uint32_t* __restrict src, int n, std::uint32_t t0,
                                    std::uint32_t t1, std::uint32_t t2, std::uint32_t t3) {
    const std::uint32_t t[4] = {t0, t1, t2, t3};
    for (int i = 0; i < n; ++i) {
        const std::uint32_t p = Modulate(src[i], t);
        dst[i] = Blend(dst[i], p, p >> 24);
    }
}

MR_SPAN_KERNEL void GatherSpan(std::uint32_t* __restrict out, const std::uint32_t* __restrict row,
                               const int* __restrict cols, int n) {
    for (int i = 0; i < n; ++i) out[i] = row[cols[i]];
}

// Bilinear filtering in two passes: the two source rows mixed once per texel, then each output
// pixel mixes two neighbours of that row.
MR_SPAN_KERNEL void LerpRows(std::uint32_t* __restrict out, const std::uint32_t* __restrict r0,
                             const std::uint32_t* __restrict r1, std::uint32_t fy, int n) {
    for (int i = 0; i < n; ++i) out[i] = Lerp(r0[i], r1[i], fy);
}

MR_SPAN_KERNEL void LerpColumns(std::uint32_t* __restrict out, const std::uint32_t* __restrict row,
                                const int* __restrict c0, const int* __restrict c1,
                                const int* __restrict fx, int n) {
    for (int i = 0; i < n; ++i)
        out[i] = Lerp(row[c0[i]], row[c1[i]], static_cast<std::uint32_t>(fx[i]));
}

// Triangle corners are snapped to a grid of 1/16 pixel and the edge functions are evaluated in
// 64-bit integers. An edge shared by two triangles then gives exactly opposite values in both,
// whichever way round each walks it, so with the top-left rule every pixel centre on or beside the
// edge belongs to exactly one of them: no gaps and no pixel drawn twice. (With float arithmetic
// the two values round differently and a centre close to the edge can fall outside both.)
constexpr int kSubBits = 4;
constexpr std::int64_t kSub = 1 << kSubBits;
// Corners beyond this many pixels are clamped, which keeps every product below 2^60.
constexpr float kFarPixels = 1 << 24;

// To the nearest grid point (halves away from zero).
std::int64_t Snap(float f) {
    const float g = std::clamp(f, -kFarPixels, kFarPixels) * static_cast<float>(kSub);
    return static_cast<std::int64_t>(g + (g < 0 ? -0.5f : 0.5f));
}

// Floor of n / d for d > 0.
std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
    const std::int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

// One edge from p to q in grid units. Its value at a pixel centre (x, y) of the target is
// stepX·x + stepY·y + c, positive inside; a centre on the edge belongs to the triangle only for
// top and left edges (y down, the triangle's corners clockwise on screen).
struct Edge {
    std::int64_t stepX, stepY, c;
    bool inclusive;
    Edge(std::int64_t px, std::int64_t py, std::int64_t qx, std::int64_t qy) {
        const std::int64_t dx = qx - px, dy = qy - py;
        // (q - p) × (centre - p), the centre at (x·kSub + kSub/2, y·kSub + kSub/2).
        stepX = -dy * kSub;
        stepY = dx * kSub;
        c = dx * (kSub / 2 - py) - dy * (kSub / 2 - px);
        inclusive = dy < 0 || (dy == 0 && dx > 0);
    }
    std::int64_t At(int x, int y) const { return stepX * x + stepY * y + c; }
    // The least value a centre inside must have.
    std::int64_t threshold() const { return inclusive ? 0 : 1; }
};

// The pixels of each row, top to bottom, whose centres pass all three edge tests. Each edge's
// value moves one way along a row, so its inside pixels are a prefix or a suffix of it, bounded
// where stepX·x reaches the row's threshold. That bound is a quotient kept exactly from row to row
// as a whole part and a remainder, so a row costs a few additions, not a division per edge.
class RowWalker {
  public:
    RowWalker(const Edge (&edges)[3], int y) {
        for (int i = 0; i < 3; ++i) {
            const Edge& e = edges[i];
            Bound& b = bounds_[i];
            // Inside where stepX·x ≥ need, need = threshold - (stepY·y + c).
            const std::int64_t need = e.threshold() - (e.stepY * y + e.c);
            if (e.stepX == 0) {
                b.kind = Bound::Kind::Row;
                b.q = need;  // the row is inside while need ≤ 0
                b.dq = -e.stepY;
                continue;
            }
            // Left bound: x ≥ ceil(need / stepX). Right bound: x ≤ floor(-need / -stepX).
            b.kind = e.stepX > 0 ? Bound::Kind::Left : Bound::Kind::Right;
            b.d = e.stepX > 0 ? e.stepX : -e.stepX;
            const std::int64_t n = e.stepX > 0 ? need : -need;
            const std::int64_t step = e.stepX > 0 ? -e.stepY : e.stepY;  // n's change per row
            b.q = FloorDiv(n, b.d);
            b.r = n - b.q * b.d;
            b.dq = FloorDiv(step, b.d);
            b.dr = step - b.dq * b.d;
        }
    }

    // The current row's pixels in [xs, xe) (narrowed from the range given); false when there
    // are none. Moves on to the next row either way.
    bool Next(int& xs, int& xe) {
        bool any = true;
        for (Bound& b : bounds_) {
            switch (b.kind) {
                case Bound::Kind::Row:
                    any = any && b.q <= 0;
                    b.q += b.dq;
                    continue;
                case Bound::Kind::Left: {
                    const std::int64_t first = b.q + (b.r > 0 ? 1 : 0);
                    if (first > xs) xs = static_cast<int>(std::min<std::int64_t>(first, xe));
                    break;
                }
                case Bound::Kind::Right:
                    if (b.q + 1 < xe) xe = static_cast<int>(std::max<std::int64_t>(b.q + 1, xs));
                    break;
            }
            b.q += b.dq;
            b.r += b.dr;
            if (b.r >= b.d) ++b.q, b.r -= b.d;
        }
        return any && xs < xe;
    }

  private:
    struct Bound {
        enum class Kind : std::uint8_t { Row, Left, Right } kind = Kind::Row;
        // Quotient and remainder (0 ≤ r < d) of the bound, and their change per row.
        std::int64_t q = 0, r = 0, d = 1, dq = 0, dr = 0;
    };
    Bound bounds_[3];
};

MR_SPAN_KERNEL void BlendSolidSpan(std::uint32_t* __restrict dst, std::uint32_t s, int n) {
    const std::uint32_t a = s >> 24;
    for (int i = 0; i < n; ++i) dst[i] = Blend(dst[i], s, a);
}

MR_SPAN_KERNEL void SwapRedBlue(std::uint32_t* __restrict dst, const std::uint32_t* __restrict src,
                                int n) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t p = src[i];
        dst[i] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
    }
}

}  // namespace

void SoftwareRasterizer::CopyRow(std::uint32_t* dst, const std::uint32_t* src, int n,
                                 bool swapRedBlue) {
    if (n <= 0) return;
    if (swapRedBlue)
        SwapRedBlue(dst, src, n);
    else
        std::memcpy(dst, src, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
}

void SoftwareRasterizer::SetTarget(std::uint32_t* pixels, int width, int height, int pitch) {
    pixels_ = pixels;
    width_ = width;
    height_ = height;
    pitch_ = pitch;
    SetClip(0, 0, width, height);
}

void SoftwareRasterizer::SetClip(int x0, int y0, int x1, int y1) {
    clipX0_ = std::clamp(x0, 0, width_);
    clipY0_ = std::clamp(y0, 0, height_);
    clipX1_ = std::clamp(x1, clipX0_, width_);
    clipY1_ = std::clamp(y1, clipY0_, height_);
}

void SoftwareRasterizer::Clear(float x0, float y0, float x1, float y1, Color32 color) {
    int px0, px1, py0, py1;
    Span(x0, x1, px0, px1);
    Span(y0, y1, py0, py1);
    px0 = std::max(px0, clipX0_), px1 = std::min(px1, clipX1_);
    py0 = std::max(py0, clipY0_), py1 = std::min(py1, clipY1_);
    const std::uint32_t c = Pack(color);
    for (int y = py0; y < py1; ++y)
        std::fill_n(pixels_ + y * pitch_ + px0, std::max(0, px1 - px0), c);
}

void SoftwareRasterizer::Fill(float x0, float y0, float x1, float y1, Color32 color) {
    if (color.a == 255) return Clear(x0, y0, x1, y1, color);
    if (color.a == 0) return;
    int px0, px1, py0, py1;
    Span(x0, x1, px0, px1);
    Span(y0, y1, py0, py1);
    px0 = std::max(px0, clipX0_), px1 = std::min(px1, clipX1_);
    py0 = std::max(py0, clipY0_), py1 = std::min(py1, clipY1_);
    const std::uint32_t c = Pack(color);
    for (int y = py0; y < py1; ++y) BlendSolidSpan(pixels_ + y * pitch_ + px0, c, px1 - px0);
}

SoftwareRasterizer::TexelRange SoftwareRasterizer::SampledTexels(const Texture2D& texture, float u0,
                                                                 float vTop, float u1,
                                                                 float vBottom) {
    const int tw = texture.width(), th = texture.height();
    const int minU = std::clamp(static_cast<int>(std::floor(std::min(u0, u1) + 1e-3f)), 0, tw - 1);
    const int maxU =
        std::clamp(static_cast<int>(std::ceil(std::max(u0, u1) - 1e-3f)) - 1, minU, tw - 1);
    const int minV =
        std::clamp(static_cast<int>(std::floor(std::min(vTop, vBottom) + 1e-3f)), 0, th - 1);
    const int maxV =
        std::clamp(static_cast<int>(std::ceil(std::max(vTop, vBottom) - 1e-3f)) - 1, minV, th - 1);
    return {minU, maxU, minV, maxV};
}

void SoftwareRasterizer::Copy(const Texture2D& texture, float x0, float y0, float x1, float y1,
                              float u0, float vTop, float u1, float vBottom, Color32 tint) {
    if (tint.a == 0 || x1 <= x0 || y1 <= y0) return;
    int px0, px1, py0, py1;
    Span(x0, x1, px0, px1);
    Span(y0, y1, py0, py1);
    const int cx0 = std::max(px0, clipX0_), cx1 = std::min(px1, clipX1_);
    const int cy0 = std::max(py0, clipY0_), cy1 = std::min(py1, clipY1_);
    if (cx0 >= cx1 || cy0 >= cy1) return;

    const int tw = texture.width();
    const auto [minU, maxU, minV, maxV] = SampledTexels(texture, u0, vTop, u1, vBottom);
    const bool modulate = !(tint == Color32{255, 255, 255, 255});
    const auto w = [](std::uint8_t c) { return static_cast<std::uint32_t>(c + (c >> 7)); };
    const std::uint32_t t0 = w(tint.r), t1 = w(tint.g), t2 = w(tint.b), t3 = w(tint.a);
    const auto* texels = reinterpret_cast<const std::uint32_t*>(texture.pixels().data());
    // A stretch of texels of one value (the middle of a nine-sliced panel) gives that value at
    // every pixel, filtered or not: the rectangle is filled with it.
    const int rangeTexels = (maxU - minU + 1) * (maxV - minV + 1);
    if (rangeTexels <= 1024 && (cx1 - cx0) * (cy1 - cy0) >= 4 * rangeTexels) {
        const std::uint32_t first = texels[minV * tw + minU];
        bool uniform = true;
        for (int v = minV; v <= maxV && uniform; ++v)
            for (int u = minU; u <= maxU && uniform; ++u) uniform = texels[v * tw + u] == first;
        if (uniform) {
            const std::uint32_t weights[4] = {t0, t1, t2, t3};
            const std::uint32_t p = modulate ? Modulate(first, weights) : first;
            for (int y = cy0; y < cy1; ++y) {
                std::uint32_t* row = pixels_ + y * pitch_ + cx0;
                if ((p >> 24) == 255)
                    std::fill(row, row + (cx1 - cx0), p);
                else
                    BlendSolidSpan(row, p, cx1 - cx0);
            }
            return;
        }
    }
    const float du = (u1 - u0) / (x1 - x0), dv = (vBottom - vTop) / (y1 - y0);
    // Bilinear only where the image is really scaled; at 1:1 it would only blur.
    const bool bilinear =
        texture.filterMode == FilterMode::Bilinear &&
        (std::fabs(std::fabs(du) - 1.0f) > 0.01f || std::fabs(std::fabs(dv) - 1.0f) > 0.01f);

    const int n = cx1 - cx0;
    cols0_.resize(static_cast<std::size_t>(n));
    cols1_.resize(static_cast<std::size_t>(n));
    fx_.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float u = u0 + (static_cast<float>(cx0 + i) + 0.5f - x0) * du;
        if (bilinear) {
            const float s = u - 0.5f;
            const int a = static_cast<int>(std::floor(s));
            fx_[static_cast<std::size_t>(i)] =
                static_cast<int>((s - static_cast<float>(a)) * 256.0f);
            cols0_[static_cast<std::size_t>(i)] = std::clamp(a, minU, maxU) - minU;
            cols1_[static_cast<std::size_t>(i)] = std::clamp(a + 1, minU, maxU) - minU;
        } else {
            cols0_[static_cast<std::size_t>(i)] =
                std::clamp(static_cast<int>(std::floor(u)), minU, maxU);
        }
    }
    // At 1:1 without mirroring the source row is read in place.
    const bool contiguous = !bilinear && du > 0 && n > 1 &&
                            cols0_[static_cast<std::size_t>(n - 1)] - cols0_[0] == n - 1;
    rowScratch_.resize(static_cast<std::size_t>(n));
    if (bilinear) mixedRow_.resize(static_cast<std::size_t>(maxU - minU + 1));
    std::uint32_t* scratch = rowScratch_.data();
    for (int y = cy0; y < cy1; ++y) {
        const float v = vTop + (static_cast<float>(y) + 0.5f - y0) * dv;
        std::uint32_t* row = pixels_ + y * pitch_ + cx0;
        const std::uint32_t* src;
        if (bilinear) {
            const float s = v - 0.5f;
            const int a = static_cast<int>(std::floor(s));
            const auto fy = static_cast<std::uint32_t>((s - static_cast<float>(a)) * 256.0f);
            // Columns are relative to minU, the first texel the span can reach.
            LerpRows(mixedRow_.data(), texels + std::clamp(a, minV, maxV) * tw + minU,
                     texels + std::clamp(a + 1, minV, maxV) * tw + minU, fy, maxU - minU + 1);
            LerpColumns(scratch, mixedRow_.data(), cols0_.data(), cols1_.data(), fx_.data(), n);
            src = scratch;
        } else {
            const std::uint32_t* texRow =
                texels + std::clamp(static_cast<int>(std::floor(v)), minV, maxV) * tw;
            if (contiguous) {
                src = texRow + cols0_[0];
            } else {
                GatherSpan(scratch, texRow, cols0_.data(), n);
                src = scratch;
            }
        }
        if (modulate)
            BlendSpanTinted(row, src, n, t0, t1, t2, t3);
        else
            BlendSpan(row, src, n);
    }
}

bool SoftwareRasterizer::TriangleCovers(const Vertex& a, const Vertex& b, const Vertex& c, int x,
                                        int y) {
    std::int64_t px[3] = {Snap(a.x), Snap(b.x), Snap(c.x)},
                 py[3] = {Snap(a.y), Snap(b.y), Snap(c.y)};
    const std::int64_t area = (px[1] - px[0]) * (py[2] - py[0]) - (py[1] - py[0]) * (px[2] - px[0]);
    if (area == 0) return false;
    if (area < 0) std::swap(px[1], px[2]), std::swap(py[1], py[2]);
    const Edge edges[3] = {Edge(px[1], py[1], px[2], py[2]), Edge(px[2], py[2], px[0], py[0]),
                           Edge(px[0], py[0], px[1], py[1])};
    return std::all_of(std::begin(edges), std::end(edges),
                       [&](const Edge& e) { return e.At(x, y) >= e.threshold(); });
}

void SoftwareRasterizer::Triangle(const Texture2D* texture, const Vertex& a, const Vertex& b,
                                  const Vertex& c) {
    const Vertex* v[3] = {&a, &b, &c};
    std::int64_t x[3], y[3];
    for (int i = 0; i < 3; ++i) x[i] = Snap(v[i]->x), y[i] = Snap(v[i]->y);
    std::int64_t area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
    if (area == 0) return;
    if (area < 0) {
        std::swap(v[1], v[2]);
        std::swap(x[1], x[2]);
        std::swap(y[1], y[2]);
        area = -area;
    }
    // Pixels whose centres can lie inside: centre k·kSub + kSub/2 within [min, max].
    auto firstCentre = [](std::int64_t lo) { return -FloorDiv(-(lo - kSub / 2), kSub); };
    auto endCentre = [](std::int64_t hi) { return FloorDiv(hi - kSub / 2, kSub) + 1; };
    // Where a row's colour and texture position are taken from: the same whatever the clip, so a
    // face drawn in pieces (a window redraws boxes of its frame) gives the pixels it gives whole.
    const int left = static_cast<int>(firstCentre(std::min({x[0], x[1], x[2]})));
    const int minX = std::max(clipX0_, left);
    const int maxX =
        static_cast<int>(std::min<std::int64_t>(clipX1_, endCentre(std::max({x[0], x[1], x[2]}))));
    const int minY = static_cast<int>(
        std::max<std::int64_t>(clipY0_, firstCentre(std::min({y[0], y[1], y[2]}))));
    const int maxY =
        static_cast<int>(std::min<std::int64_t>(clipY1_, endCentre(std::max({y[0], y[1], y[2]}))));
    if (minX >= maxX || minY >= maxY) return;

    // Edge i runs opposite corner i; its value over the area is corner i's barycentric weight.
    const Edge edges[3] = {Edge(x[1], y[1], x[2], y[2]), Edge(x[2], y[2], x[0], y[0]),
                           Edge(x[0], y[0], x[1], y[1])};
    const int tw = texture ? texture->width() : 1, th = texture ? texture->height() : 1;
    const auto* texels =
        texture ? reinterpret_cast<const std::uint32_t*>(texture->pixels().data()) : nullptr;
    auto q = [](float f) { return static_cast<std::uint32_t>(std::clamp(f, 0.0f, 1.0f) * 256.0f); };
    // A face of one colour without a texture (every face of the 3D scene is flat-shaded) is one
    // pixel value: the spans are filled, or blended when it is translucent.
    const Vertex& v0 = *v[0];
    const Vertex& v1 = *v[1];
    const Vertex& v2 = *v[2];
    const bool oneColour = v0.r == v1.r && v0.r == v2.r && v0.g == v1.g && v0.g == v2.g &&
                           v0.b == v1.b && v0.b == v2.b && v0.a == v1.a && v0.a == v2.a;
    const bool flat = !texels && oneColour;
    if (flat) {
        const std::uint32_t tint[4] = {q(v0.r), q(v0.g), q(v0.b), q(v0.a)};
        const std::uint32_t pixel = Modulate(0xFFFFFFFFu, tint);
        RowWalker rows(edges, minY);
        for (int py = minY; py < maxY; ++py) {
            int xs = minX, xe = maxX;
            if (!rows.Next(xs, xe)) continue;
            std::uint32_t* row = pixels_ + py * pitch_;
            if ((pixel >> 24) == 255)
                std::fill(row + xs, row + xe, pixel);
            else
                BlendSolidSpan(row + xs, pixel, xe - xs);
        }
        return;
    }
    // Colour and texture coordinate are planes over the target: a value at the row's first pixel
    // and a step along the row, from the corners' barycentric weights.
    const double inv = 1.0 / static_cast<double>(area);
    constexpr int kAttrs = 6;
    const float attr[3][kAttrs] = {{v0.r, v0.g, v0.b, v0.a, v0.u, v0.v},
                                   {v1.r, v1.g, v1.b, v1.a, v1.u, v1.v},
                                   {v2.r, v2.g, v2.b, v2.a, v2.u, v2.v}};
    const auto weighted = [&](double w0, double w1, double w2, int k) {
        return (w0 * attr[0][k] + w1 * attr[1][k] + w2 * attr[2][k]) * inv;
    };
    const auto stepAlongRow = [&](int k) {
        return weighted(static_cast<double>(edges[0].stepX), static_cast<double>(edges[1].stepX),
                        static_cast<double>(edges[2].stepX), k);
    };
    const auto valueAt = [&](int px, int py, int k) {
        return weighted(static_cast<double>(edges[0].At(px, py)),
                        static_cast<double>(edges[1].At(px, py)),
                        static_cast<double>(edges[2].At(px, py)), k);
    };
    const float fw = static_cast<float>(tw), fh = static_cast<float>(th);
    // Texel positions in 16.16 fixed point, for faces whose corners lie within 16,000 texels of
    // the origin (all real ones: positions outside the texture are clamped to its edge).
    constexpr double kFixed = 65536.0;
    const auto near = [&](float uv, float size) { return std::fabs(uv * size) < 16000.0f; };
    const bool fixedFits = near(v0.u, fw) && near(v1.u, fw) && near(v2.u, fw) && near(v0.v, fh) &&
                           near(v1.v, fh) && near(v2.v, fh);
    if (texels && oneColour && fixedFits) {
        // A textured face of one colour (the 3D scene's textured faces, turned sprites): the tint
        // is the same for every pixel, and only the texel position moves.
        const std::uint32_t tint[4] = {q(v0.r), q(v0.g), q(v0.b), q(v0.a)};
        const bool plain = tint[0] == 256 && tint[1] == 256 && tint[2] == 256 && tint[3] == 256;
        // Inside the face the position stays between its corners' positions, so it fits.
        const auto fixed = [](double position) {
            const double f = position * kFixed;
            return static_cast<std::int64_t>(f + (f < 0 ? -0.5 : 0.5));
        };
        const std::int64_t du = fixed(stepAlongRow(4) * fw), dv = fixed(stepAlongRow(5) * fh);
        RowWalker rows(edges, minY);
        for (int py = minY; py < maxY; ++py) {
            int xs = minX, xe = maxX;
            if (!rows.Next(xs, xe)) continue;
            const std::int64_t from = xs - left;
            auto u = static_cast<std::int32_t>(fixed(valueAt(left, py, 4) * fw) + du * from);
            auto w = static_cast<std::int32_t>(fixed(valueAt(left, py, 5) * fh) + dv * from);
            const auto du32 = static_cast<std::int32_t>(du), dv32 = static_cast<std::int32_t>(dv);
            std::uint32_t* row = pixels_ + py * pitch_;
            for (int px = xs; px < xe; ++px, u += du32, w += dv32) {
                const int tx = std::clamp(u >> 16, 0, tw - 1);
                const int ty = std::clamp(w >> 16, 0, th - 1);
                const std::uint32_t texel = texels[ty * tw + tx];
                const std::uint32_t p = plain ? texel : Modulate(texel, tint);
                // Most texels are opaque: they replace the pixel, as blending them would.
                if ((p >> 24) == 255)
                    row[px] = p;
                else
                    Put(row[px], p);
            }
        }
        return;
    }
    double step[kAttrs];
    for (int k = 0; k < kAttrs; ++k) step[k] = stepAlongRow(k);
    RowWalker rows(edges, minY);
    for (int py = minY; py < maxY; ++py) {
        int xs = minX, xe = maxX;
        if (!rows.Next(xs, xe)) continue;
        double base[kAttrs];
        for (int k = 0; k < kAttrs; ++k) base[k] = valueAt(left, py, k);
        std::uint32_t* row = pixels_ + py * pitch_;
        for (int px = xs; px < xe; ++px) {
            float val[kAttrs];
            for (int k = 0; k < kAttrs; ++k)
                val[k] = static_cast<float>(base[k] + step[k] * static_cast<double>(px - left));
            const std::uint32_t t[4] = {q(val[0]), q(val[1]), q(val[2]), q(val[3])};
            std::uint32_t s = 0xFFFFFFFFu;
            if (texels) {
                const int tx = std::clamp(static_cast<int>(val[4] * fw), 0, tw - 1);
                const int ty = std::clamp(static_cast<int>(val[5] * fh), 0, th - 1);
                s = texels[ty * tw + tx];
            }
            Put(row[px], Modulate(s, t));
        }
    }
}

}  // namespace engine

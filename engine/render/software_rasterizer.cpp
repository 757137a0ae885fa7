// SoftwareRasterizer: integer blending on two 8-bit lanes at a time, per-column sample tables
// for rectangles and edge functions with a top-left rule for triangles.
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

// One edge of a triangle. With y down and the triangle's winding, a pixel centre on an edge
// belongs to the triangle only for top and left edges, so two triangles never share a pixel.
struct Edge {
    float ax, ay, bx, by;
    bool inclusive;
    float At(float x, float y) const { return (bx - ax) * (y - ay) - (by - ay) * (x - ax); }
    bool Inside(float x, float y) const {
        const float w = At(x, y);
        return w > 0 || (w == 0 && inclusive);
    }
};

// The pixels of row `py` in [minX, maxX) whose centres pass all three edge tests, as [xs, xe).
// Along a row each edge's value moves one way only (every step of its arithmetic is monotonic,
// rounding included), so its inside pixels are a prefix or a suffix of the row and a binary search
// finds the border that testing every pixel would find. Answers false for an empty row.
bool RowSpan(const Edge* const (&edges)[3], float py, int minX, int maxX, int& xs, int& xe) {
    xs = minX;
    xe = maxX;
    for (const Edge* e : edges) {
        const float slope = e->ay - e->by;  // d(At)/dx
        auto inside = [&](int x) { return e->Inside(static_cast<float>(x) + 0.5f, py); };
        if (slope == 0) {
            if (!inside(xs)) return false;
            continue;
        }
        // Rising along the row: find the first pixel inside; falling: the first one outside.
        const bool rising = slope > 0;
        int lo = xs, hi = xe;
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (inside(mid) == rising)
                hi = mid;
            else
                lo = mid + 1;
        }
        if (rising)
            xs = lo;
        else
            xe = lo;
        if (xs >= xe) return false;
    }
    return true;
}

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

void SoftwareRasterizer::Copy(const Texture2D& texture, float x0, float y0, float x1, float y1,
                              float u0, float vTop, float u1, float vBottom, Color32 tint) {
    if (tint.a == 0 || x1 <= x0 || y1 <= y0) return;
    int px0, px1, py0, py1;
    Span(x0, x1, px0, px1);
    Span(y0, y1, py0, py1);
    const int cx0 = std::max(px0, clipX0_), cx1 = std::min(px1, clipX1_);
    const int cy0 = std::max(py0, clipY0_), cy1 = std::min(py1, clipY1_);
    if (cx0 >= cx1 || cy0 >= cy1) return;

    const int tw = texture.width(), th = texture.height();
    // The texel range that may be sampled.
    const int minU = std::clamp(static_cast<int>(std::floor(std::min(u0, u1) + 1e-3f)), 0, tw - 1);
    const int maxU =
        std::clamp(static_cast<int>(std::ceil(std::max(u0, u1) - 1e-3f)) - 1, minU, tw - 1);
    const int minV =
        std::clamp(static_cast<int>(std::floor(std::min(vTop, vBottom) + 1e-3f)), 0, th - 1);
    const int maxV =
        std::clamp(static_cast<int>(std::ceil(std::max(vTop, vBottom) - 1e-3f)) - 1, minV, th - 1);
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
    const bool modulate = !(tint == Color32{255, 255, 255, 255});
    const auto w = [](std::uint8_t c) { return static_cast<std::uint32_t>(c + (c >> 7)); };
    const std::uint32_t t0 = w(tint.r), t1 = w(tint.g), t2 = w(tint.b), t3 = w(tint.a);
    const auto* texels = reinterpret_cast<const std::uint32_t*>(texture.pixels().data());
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

void SoftwareRasterizer::Triangle(const Texture2D* texture, const Vertex& a, const Vertex& b,
                                  const Vertex& c) {
    const Vertex* v0 = &a;
    const Vertex* v1 = &b;
    const Vertex* v2 = &c;
    float area = (v1->x - v0->x) * (v2->y - v0->y) - (v1->y - v0->y) * (v2->x - v0->x);
    if (std::fabs(area) < 1e-6f) return;
    if (area < 0) {
        std::swap(v1, v2);
        area = -area;
    }
    const int minX =
        std::max(clipX0_, static_cast<int>(std::floor(std::min({v0->x, v1->x, v2->x}))));
    const int maxX =
        std::min(clipX1_, static_cast<int>(std::ceil(std::max({v0->x, v1->x, v2->x}))));
    const int minY =
        std::max(clipY0_, static_cast<int>(std::floor(std::min({v0->y, v1->y, v2->y}))));
    const int maxY =
        std::min(clipY1_, static_cast<int>(std::ceil(std::max({v0->y, v1->y, v2->y}))));
    if (minX >= maxX || minY >= maxY) return;

    // Edge i runs opposite vertex i.
    auto makeEdge = [](const Vertex* p, const Vertex* q) {
        const float dy = q->y - p->y, dx = q->x - p->x;
        const bool top = dy == 0 && dx > 0;
        const bool left = dy < 0;
        return Edge{p->x, p->y, q->x, q->y, top || left};
    };
    const Edge e0 = makeEdge(v1, v2), e1 = makeEdge(v2, v0), e2 = makeEdge(v0, v1);
    const Edge* edges[3] = {&e0, &e1, &e2};
    const float inv = 1.0f / area;
    const int tw = texture ? texture->width() : 1, th = texture ? texture->height() : 1;
    const auto* texels =
        texture ? reinterpret_cast<const std::uint32_t*>(texture->pixels().data()) : nullptr;
    auto q = [](float f) { return static_cast<std::uint32_t>(std::clamp(f, 0.0f, 1.0f) * 256.0f); };
    // A face of one colour without a texture (every face of the 3D scene is flat-shaded) is one
    // pixel value: the spans are filled, or blended when it is translucent.
    const bool flat = !texels && v0->r == v1->r && v0->r == v2->r && v0->g == v1->g &&
                      v0->g == v2->g && v0->b == v1->b && v0->b == v2->b && v0->a == v1->a &&
                      v0->a == v2->a;
    const std::uint32_t tint[4] = {q(v0->r), q(v0->g), q(v0->b), q(v0->a)};
    const std::uint32_t flatPixel = Modulate(0xFFFFFFFFu, tint);
    for (int y = minY; y < maxY; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        int xs = 0, xe = 0;
        if (!RowSpan(edges, py, minX, maxX, xs, xe)) continue;
        std::uint32_t* row = pixels_ + y * pitch_;
        if (flat) {
            if ((flatPixel >> 24) == 255)
                std::fill(row + xs, row + xe, flatPixel);
            else
                BlendSolidSpan(row + xs, flatPixel, xe - xs);
            continue;
        }
        for (int x = xs; x < xe; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float w0 = e0.At(px, py), w1 = e1.At(px, py), w2 = e2.At(px, py);
            const float b0 = w0 * inv, b1 = w1 * inv, b2 = w2 * inv;
            const float r = b0 * v0->r + b1 * v1->r + b2 * v2->r;
            const float g = b0 * v0->g + b1 * v1->g + b2 * v2->g;
            const float bl = b0 * v0->b + b1 * v1->b + b2 * v2->b;
            const float al = b0 * v0->a + b1 * v1->a + b2 * v2->a;
            const std::uint32_t t[4] = {q(r), q(g), q(bl), q(al)};
            std::uint32_t s = 0xFFFFFFFFu;
            if (texels) {
                const float u = b0 * v0->u + b1 * v1->u + b2 * v2->u;
                const float vv = b0 * v0->v + b1 * v1->v + b2 * v2->v;
                const int tx = std::clamp(static_cast<int>(u * static_cast<float>(tw)), 0, tw - 1);
                const int ty = std::clamp(static_cast<int>(vv * static_cast<float>(th)), 0, th - 1);
                s = texels[ty * tw + tx];
            }
            Put(row[x], Modulate(s, t));
        }
    }
}

}  // namespace engine

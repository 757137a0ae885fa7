// SoftwareRasterizer: draws the off-screen frame straight into an RGBA pixel buffer. It handles
// exactly what the render device needs (filled and textured rectangles, tinted, mirrored, scaled
// with bilinear filtering, and triangles with per-vertex colour and texture coordinates) and is
// several times faster than SDL's software renderer for blended, scaled sprites.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/color.h"

namespace engine {

class Texture2D;

class SoftwareRasterizer {
  public:
    // Pixels are RGBA bytes (Color32 layout), rows top to bottom, `pitch` pixels apart.
    void SetTarget(std::uint32_t* pixels, int width, int height, int pitch);
    // Drawing is limited to [x0, x1) x [y0, y1) (clamped to the target; may be empty).
    void SetClip(int x0, int y0, int x1, int y1);

    // All coordinates are target pixels, y down. A pixel is drawn when its centre is inside.
    // Replaces the pixels (no blending).
    void Clear(float x0, float y0, float x1, float y1, Color32 color);
    void Fill(float x0, float y0, float x1, float y1, Color32 color);
    // Maps texels onto the rectangle: (u0, vTop) lands on the top-left corner and (u1, vBottom)
    // on the bottom-right; texel units with v up, so u1 < u0 or vTop < vBottom mirror. Samples
    // stay inside the given texel range, so neighbouring regions of a texture never bleed in.
    void Copy(const Texture2D& texture, float x0, float y0, float x1, float y1, float u0,
              float vTop, float u1, float vBottom, Color32 tint);

    // The texels that Copy may sample for that texel rectangle, inclusive.
    struct TexelRange {
        int minU, maxU, minV, maxV;
    };
    static TexelRange SampledTexels(const Texture2D& texture, float u0, float vTop, float u1,
                                    float vBottom);

    struct Vertex {
        float x, y;        // target pixels
        float r, g, b, a;  // 0..1
        float u, v;        // 0..1, v up
    };
    // Whether Triangle draws pixel (x, y) for these corners.
    static bool TriangleCovers(const Vertex& a, const Vertex& b, const Vertex& c, int x, int y);
    // One triangle, either winding, its corners snapped to 1/16 pixel. A pixel centre on an edge
    // shared by two triangles is drawn by exactly one of them (the top-left rule), so meshes
    // have neither gaps nor pixels drawn twice.
    void Triangle(const Texture2D* texture, const Vertex& a, const Vertex& b, const Vertex& c);

    // Copies a row of pixels, with the red and blue bytes swapped when asked (for outputs that keep
    // their pixels as BGRA).
    static void CopyRow(std::uint32_t* dst, const std::uint32_t* src, int n, bool swapRedBlue);

  private:
    std::uint32_t* pixels_ = nullptr;
    int width_ = 0, height_ = 0, pitch_ = 0;
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
    std::vector<int> cols0_, cols1_, fx_;
    std::vector<std::uint32_t> rowScratch_, mixedRow_;
};

}  // namespace engine

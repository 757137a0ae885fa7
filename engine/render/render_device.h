// RenderDevice: draws the logical screen either into a window with SDL2's renderer (scaled to fit
// and centred, black bars around it) or into an off-screen surface with our own rasteriser, which
// can be saved as PNG. Every coordinate given to it is a logical pixel with y up and the origin
// bottom-left; the device converts. A window's renderer gets a texture's pixels on first draw and
// again after Apply; off-screen drawing reads them directly. Text comes from the shared TextCache.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/render/letterbox.h"
#include "engine/render/text_style.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Sprite;
class Texture2D;
class TextCache;
struct RendererToken;
class SoftwareRasterizer;

// One corner of a mesh: logical position, colour (multiplies the texture) and texture coordinate
// (0..1, v up).
struct UIVertex {
    Vector2 position;
    Color color = Color::white();
    Vector2 uv;
};

class RenderDevice {
  public:
    // An off-screen surface of the output size (the logical size when 0), drawn in software, for
    // tests, screenshots and benchmarks. Needs no display.
    static std::unique_ptr<RenderDevice> CreateOffscreen(int logicalWidth, int logicalHeight,
                                                         int outputWidth = 0, int outputHeight = 0);
    // A renderer on a window (accelerated when possible, software otherwise); null and logged
    // when SDL cannot make one.
    static std::unique_ptr<RenderDevice> CreateForWindow(SDL_Window* window, int logicalWidth,
                                                         int logicalHeight);
    // A device on a renderer made elsewhere (a window's, or a software renderer on a surface for
    // benchmarks); the device owns the renderer from then on. Null for a null renderer.
    static std::unique_ptr<RenderDevice> CreateForRenderer(SDL_Renderer* renderer, int logicalWidth,
                                                           int logicalHeight);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    int logicalWidth() const { return logicalWidth_; }
    int logicalHeight() const { return logicalHeight_; }
    // The current fit of the logical screen into the output (updated by BeginFrame).
    const Letterbox& letterbox() const { return letterbox_; }
    // True off-screen and for a window on SDL's software renderer.
    bool isSoftware() const { return software_ || !renderer_; }

    // Frame. BeginFrame clears the output (bars black, the screen `clear`) and empties the clip
    // stack; Present shows the frame in the window (nothing off-screen).
    void BeginFrame(Color clear = Color::black());
    void Present();

    // Drawing. `tint` and vertex colours multiply the texture, alpha included; a null texture
    // draws the colour alone. `uv` rectangles are fractions of the texture with v up.
    void FillRect(const Rect& rect, Color color);
    void DrawTexture(const Texture2D* texture, const Rect& rect, const Rect& uv, Color tint);
    // The four corners in order bottom-left, top-left, top-right, bottom-right (any shape, so
    // rotated and scaled quads work).
    void DrawQuad(const Texture2D* texture, const Vector2 (&corners)[4], const Rect& uv,
                  Color tint);
    // The sprite's region stretched over `rect`; `part` picks a fraction of the region (for
    // horizontal and vertical fills), the whole region by default.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint,
                    const Rect& part = Rect(0, 0, 1, 1));
    // Nine-slice: corners keep their size (border pixels × borderScale, shrunk together when the
    // rectangle is smaller than both borders), edges stretch along one axis, the centre along
    // both. A sprite without a border draws as DrawSprite.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color tint, bool fillCenter = true,
                    float borderScale = 1.0f);
    // Triangles given by index triples into `vertices`; indices out of range drop their triangle.
    void DrawMesh(const Texture2D* texture, std::span<const UIVertex> vertices,
                  std::span<const int> indices);

    // A run of text with its line box's bottom-left corner at `origin`, scaled by `scale`.
    void DrawText(std::string_view text, const TextStyle& style, Vector2 origin, Color color,
                  float scale = 1.0f);
    TextMetrics MeasureText(std::string_view text, const TextStyle& style) const;
    TextCache& textCache() const { return *textCache_; }
    void SetTextCache(TextCache& cache) { textCache_ = &cache; }

    // Masks. Drawing is limited to the intersection of every pushed rectangle (and always to the
    // logical screen). Pops without a push are ignored.
    void PushClipRect(const Rect& rect);
    void PopClipRect();
    int clipDepth() const { return static_cast<int>(clips_.size()); }

    // What has been drawn so far, as a texture of the logical screen's area in output pixels.
    std::shared_ptr<Texture2D> Capture();
    bool SavePng(const std::string& path);

    // Counts since BeginFrame.
    int drawCalls() const { return drawCalls_; }
    // Texture uploads to a window's renderer since the device was made.
    std::uint64_t uploads() const { return uploads_; }

  private:
    RenderDevice() = default;
    bool Init(SDL_Renderer* renderer, int logicalWidth, int logicalHeight);
    void UpdateLetterbox();
    SDL_Texture* Bind(const Texture2D* texture);
    void ApplyClip();
    // An upright, one-coloured quad: output rectangle (y down) and texel range (v up).
    struct RectQuad {
        float x0, y0, x1, y1;
        float u0, vTop, u1, vBottom;
        Color color;
    };
    // Answers false when the four corners (in quad order) do not form such a rectangle.
    bool ResolveQuad(const Texture2D* texture, const UIVertex* corners, RectQuad& quad) const;
    void DrawRectQuad(const Texture2D* texture, SDL_Texture* sdlTexture, const RectQuad& quad);
    void DrawTriangles(const Texture2D* texture, SDL_Texture* sdlTexture,
                       std::span<const UIVertex> vertices, const std::vector<int>& indices);
    bool ClippedAway() const;

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<RendererToken> token_;
    bool software_ = false;
    int logicalWidth_ = 1080;
    int logicalHeight_ = 2160;
    Letterbox letterbox_;
    TextCache* textCache_ = nullptr;
    // Pushed rectangles in output pixels (x, y, w, h with y down), each already intersected.
    struct PixelRect {
        int x, y, w, h;
    };
    std::vector<PixelRect> clips_;
    std::vector<std::uint32_t> uploadScratch_;
    std::vector<SDL_Vertex> geometryScratch_;
    std::unique_ptr<SoftwareRasterizer> raster_;
    int drawCalls_ = 0;
    std::uint64_t uploads_ = 0;
};

}  // namespace engine

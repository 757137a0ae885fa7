// RenderDevice: draws the logical screen into a window (scaled to fit and centred, black bars
// around it) or into an off-screen surface that can be saved as PNG. With a GPU the window draws
// through SDL2's accelerated renderer, which gets a texture's pixels on first draw and again after
// Apply. Without one (SDL's software renderer, or OpenGL done in software) our own rasteriser
// draws the frame into one streaming texture, redrawing only where it changed, and the window on
// the dummy video driver draws nothing unless the frame is read back. Off-screen drawing uses the
// rasteriser directly. Every coordinate given to the device is a logical pixel with y up and the
// origin bottom-left; the device converts. Text comes from the shared TextCache.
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
union SDL_Event;

namespace engine {

class DrawList;
struct PixelBox;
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
    // A renderer on a window: accelerated when there is a GPU, otherwise SDL's software renderer
    // showing our rasteriser's frames (OpenGL done in software counts as no GPU). On the dummy
    // video driver the frames are drawn only when read back. Null and logged when SDL cannot
    // make a renderer.
    static std::unique_ptr<RenderDevice> CreateForWindow(SDL_Window* window, int logicalWidth,
                                                         int logicalHeight);
    // How a device on a renderer draws: with SDL's software renderer, our rasteriser into one
    // streaming texture, otherwise SDL's own drawing (Auto); SDL's own drawing whatever the
    // renderer (SdlDrawing: tests check the GPU's way with it on SDL's software renderer); or
    // our rasteriser whatever the renderer (Rasterise: for OpenGL done in software where the
    // window system offers SDL's software renderer no way to the screen).
    enum class RendererUse { Auto, SdlDrawing, Rasterise };
    // A device on a renderer made elsewhere (a window's, or a software renderer on a surface for
    // benchmarks); the device owns the renderer from then on. Null for a null renderer.
    static std::unique_ptr<RenderDevice> CreateForRenderer(SDL_Renderer* renderer, int logicalWidth,
                                                           int logicalHeight,
                                                           RendererUse use = RendererUse::Auto);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    int logicalWidth() const { return logicalWidth_; }
    int logicalHeight() const { return logicalHeight_; }
    // The current fit of the logical screen into the output (updated by BeginFrame).
    const Letterbox& letterbox() const { return letterbox_; }
    // True off-screen and for a window on SDL's software renderer.
    bool isSoftware() const { return software_ || !renderer_; }
    // True when the window's frames are drawn by our rasteriser (no GPU).
    bool isRasterisedWindow() const { return mode_ == Mode::Rasterised; }
    // False on the dummy video driver, where no one sees the window: frames reach nobody
    // unless they are read back.
    bool showsFrames() const { return !headless_; }

    // Frame. BeginFrame clears the output (bars black, the screen `clear`) and empties the clip
    // stack; Present shows the frame in the window (nothing off-screen). A rasterised window
    // draws at Present only the boxes where the frame differs from the one it shows, and
    // presents nothing when there are none (unless the window was uncovered or resized).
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
    // A rasterised window: output pixels redrawn by the last Present (or Capture), and frames
    // presented since the device was made.
    long long lastRedrawnPixels() const { return lastRedrawnPixels_; }
    std::uint64_t presents() const { return presents_; }

  private:
    // Off-screen: the rasteriser draws at once into the surface. SdlRenderer: SDL draws each call.
    // Rasterised: calls are recorded and the rasteriser draws what changed into `frame_`.
    enum class Mode { Offscreen, SdlRenderer, Rasterised };

    RenderDevice();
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
    bool clippedAway() const;
    // The rasteriser's calls, drawn at once off-screen or recorded in a rasterised window.
    void RasterClear(float x0, float y0, float x1, float y1, Color32 color);
    void RasterFill(float x0, float y0, float x1, float y1, Color32 color);
    void RasterCopy(const Texture2D& texture, float x0, float y0, float x1, float y1, float u0,
                    float vTop, float u1, float vBottom, Color32 tint);
    void RasterTriangle(const Texture2D* texture, const UIVertex& a, const UIVertex& b,
                        const UIVertex& c);
    DrawList& Recording();
    PixelBox ClipBox() const;
    // Brings `frame_` up to the commands recorded so far.
    void Resolve();
    // Copies the redrawn boxes into the streaming texture; false when there is none.
    bool Upload();
    static int WatchWindow(void* self, SDL_Event* event);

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
    Mode mode_ = Mode::Offscreen;
    int drawCalls_ = 0;
    std::uint64_t uploads_ = 0;

    // A rasterised window. `recording_` holds this frame's commands; `shown_` those whose result
    // `frame_` holds. After a Resolve the two are one list, kept in `shown_` until the next draw.
    std::unique_ptr<DrawList> recording_;
    std::unique_ptr<DrawList> shown_;
    bool recordingIsShown_ = false;
    std::vector<std::uint32_t> frame_;
    int frameWidth_ = 0, frameHeight_ = 0;
    // Our clip as output pixels, for recorded commands.
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
    std::vector<PixelBox> toUpload_;
    SDL_Texture* stream_ = nullptr;
    bool streamSwapsRedBlue_ = false;
    std::uint32_t streamFormat_ = 0;
    // The dummy video driver: nobody sees the window, so frames are drawn only when read back.
    bool headless_ = false;
    // Set from SDL's event watch when the window was uncovered or resized.
    bool presentAnyway_ = true;
    long long lastRedrawnPixels_ = 0;
    std::uint64_t presents_ = 0;
};

}  // namespace engine

// RenderDevice: quads that are upright rectangles become rectangle copies (exact texel mapping,
// fast in software); everything else is triangles. Off-screen, both go to our rasteriser; in a
// window with a GPU, to SDL's renderer; in a window without one, into a draw list that the
// rasteriser replays where the frame changed.
#include "engine/render/render_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log/debug.h"
#include "engine/render/draw_list.h"
#include "engine/render/software_rasterizer.h"
#include "engine/render/sprite.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture2d.h"

namespace engine {

// Shared between a device and the textures it uploaded: once the device is gone, a texture's
// upload must not be freed again (SDL frees it with the renderer).
struct RendererToken {
    // The device's destructor sets this to null. Textures hold the token by shared pointer, so
    // they can still read it after the device is gone.
    SDL_Renderer* renderer = nullptr;
};

// One texture's upload to one device. The size is the one it was made with, which lets Bind notice
// that the source has since been resized.
struct GpuTexture {
    std::shared_ptr<RendererToken> owner;
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    ~GpuTexture() {
        if (owner && owner->renderer && texture) SDL_DestroyTexture(texture);
    }
};

namespace {
SDL_Color ToSdl(Color c) {
    Color32 q = c.To32();
    return {q.r, q.g, q.b, q.a};
}

// True when the renderer is OpenGL done by the CPU (Mesa's llvmpipe, softpipe or swrast, as
// under Xvfb or on a machine without a GPU driver): there SDL's drawing costs more than ours.
bool IsSoftwareOpenGl(SDL_Renderer* renderer) {
    // Comparing six characters accepts "opengl" as well as names that extend it, such as
    // "opengles2". Other backends are not examined further.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    // The renderer's context is current once SDL has made it.
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto* name = reinterpret_cast<const char*>(getString(kGlRenderer));
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (std::strstr(name, soft)) return true;
    return false;
}
}  // namespace

RenderDevice::RenderDevice() = default;

// An output size of zero or less falls back to the logical size, giving scale 1. There is no SDL
// renderer here: drawing goes straight into `surface_`.
std::unique_ptr<RenderDevice> RenderDevice::CreateOffscreen(int logicalWidth, int logicalHeight,
                                                            int outputWidth, int outputHeight) {
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    device->logicalWidth_ = std::max(1, logicalWidth);
    device->logicalHeight_ = std::max(1, logicalHeight);
    if (outputWidth <= 0 || outputHeight <= 0) {
        outputWidth = device->logicalWidth_;
        outputHeight = device->logicalHeight_;
    }
    device->surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, outputWidth, outputHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!device->surface_) {
        Debug::LogError(std::string("Render: cannot make an off-screen surface: ") +
                        SDL_GetError());
        return nullptr;
    }
    device->raster_ = std::make_unique<SoftwareRasterizer>();
    // SDL gives the pitch in bytes and the rasteriser counts pixels of four bytes, hence the
    // division.
    device->raster_->SetTarget(static_cast<std::uint32_t*>(device->surface_->pixels), outputWidth,
                               outputHeight, device->surface_->pitch / 4);
    device->textCache_ = &TextCache::Shared();
    // Has to come after the surface is made, because the output size is read from it.
    device->UpdateLetterbox();
    return device;
}

// Tries an accelerated renderer, then SDL's software one, then OpenGL again if that was turned
// down only for running on the CPU. The window stays the caller's; nothing here destroys it.
std::unique_ptr<RenderDevice> RenderDevice::CreateForWindow(SDL_Window* window, int logicalWidth,
                                                            int logicalHeight) {
    if (!window) return nullptr;
    const char* driver = SDL_GetCurrentVideoDriver();
    // The dummy driver has no screen, so the accelerated attempt is skipped and Present later
    // shows nothing.
    const bool headless = driver && std::strcmp(driver, "dummy") == 0;
    SDL_Renderer* renderer = nullptr;
    bool softwareOpenGl = false;
    if (!headless) {
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer && IsSoftwareOpenGl(renderer)) {
            Debug::Log("Render: OpenGL runs in software here; drawing with our rasteriser.");
            // A window takes one renderer at a time, so this one has to go before another can be
            // made.
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
            softwareOpenGl = true;
        }
    }
    if (!renderer) {
        // SDL's software renderer then shows its frame through the window system's own image
        // transfer, not through an OpenGL texture of its own.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    RendererUse use = RendererUse::Auto;
    if (!renderer && softwareOpenGl) {
        // A window system without an image transfer of its own has no software renderer: our
        // frames then reach the window through OpenGL after all, as one texture.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        // This renderer reports itself as accelerated, so Auto would send triangles to it.
        // Rasterise forces our own drawing and leaves it just the finished frame to show.
        use = RendererUse::Rasterise;
    }
    if (!renderer) {
        Debug::LogError(std::string("Render: cannot make a renderer: ") + SDL_GetError());
        return nullptr;
    }
    auto device = CreateForRenderer(renderer, logicalWidth, logicalHeight, use);
    if (!device) return nullptr;
    device->window_ = window;
    device->headless_ = headless;
    // Only this mode skips presenting unchanged frames, so only it must hear that the window lost
    // its content. The raw pointer stays valid when the unique_ptr is moved, and the destructor
    // removes the watch.
    if (device->mode_ == Mode::Rasterised)
        SDL_AddEventWatch(&RenderDevice::WatchWindow, device.get());
    return device;
}

// The device takes over the renderer and destroys it at the end of its life. A null renderer gives
// a null device.
std::unique_ptr<RenderDevice> RenderDevice::CreateForRenderer(SDL_Renderer* renderer,
                                                              int logicalWidth, int logicalHeight,
                                                              RendererUse use) {
    if (!renderer) return nullptr;
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    device->renderer_ = renderer;
    device->token_ = std::make_shared<RendererToken>(RendererToken{renderer});
    SDL_RendererInfo info;
    device->software_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    device->logicalWidth_ = std::max(1, logicalWidth);
    device->logicalHeight_ = std::max(1, logicalHeight);
    device->textCache_ = &TextCache::Shared();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    device->mode_ = Mode::SdlRenderer;
    // Auto rasterises only on a software renderer; Rasterise does so on any. Otherwise meshes go
    // to SDL directly and no draw lists exist, so `raster_` being set is what the drawing methods
    // branch on.
    if ((device->software_ && use == RendererUse::Auto) || use == RendererUse::Rasterise) {
        device->mode_ = Mode::Rasterised;
        device->raster_ = std::make_unique<SoftwareRasterizer>();
        // `recording_` collects the current frame and `shown_` holds the last one resolved.
        // Resolve compares the two and swaps them.
        device->recording_ = std::make_unique<DrawList>();
        device->shown_ = std::make_unique<DrawList>();
    }
    device->UpdateLetterbox();
    return device;
}

// SDL calls this as events arrive, not when the program polls them. It just sets a flag, which
// makes the next Present copy the whole frame even if nothing was redrawn. SDL ignores a watch's
// return value.
int RenderDevice::WatchWindow(void* self, SDL_Event* event) {
    auto* device = static_cast<RenderDevice*>(self);
    if (event->type != SDL_WINDOWEVENT || !device->window_ ||
        event->window.windowID != SDL_GetWindowID(device->window_))
        return 0;
    switch (event->window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            device->presentAnyway_ = true;
            break;
        default:
            break;
    }
    return 0;
}

// The order matters: the watch goes first so no event reaches a device being torn down, the stream
// texture goes while its renderer exists, and the token is cleared before the renderer takes the
// remaining textures with it.
RenderDevice::~RenderDevice() {
    if (mode_ == Mode::Rasterised && window_) SDL_DelEventWatch(&RenderDevice::WatchWindow, this);
    if (stream_) SDL_DestroyTexture(stream_);
    if (token_) token_->renderer = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// Run at the start of each frame, so a resized window is picked up there. If no size can be read,
// 0 goes to Fit, which raises it to 1.
void RenderDevice::UpdateLetterbox() {
    int w = 0, h = 0;
    if (renderer_)
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    else if (surface_)
        w = surface_->w, h = surface_->h;
    letterbox_ = Letterbox::Fit(logicalWidth_, logicalHeight_, w, h);
}

void RenderDevice::BeginFrame(Color clear) {
    UpdateLetterbox();
    clips_.clear();
    drawCalls_ = 0;
    const Rect v = letterbox_.ViewportInWindow();
    if (raster_) {
        if (mode_ == Mode::Rasterised) {
            recording_->Reset();
            // Marks the recording as a new frame. Left true, the first clear below would make
            // Recording() copy the previous frame's commands back in.
            recordingIsShown_ = false;
        }
        // Opened to the whole output so the black clear reaches the bars; ApplyClip narrows it to
        // the logical screen afterwards.
        clipX0_ = clipY0_ = 0;
        clipX1_ = letterbox_.outputWidth;
        clipY1_ = letterbox_.outputHeight;
        // Off-screen drawing happens at once, so the rasteriser must hold the clip. In Rasterised
        // mode the clip box is stored with each command instead.
        if (mode_ == Mode::Offscreen) raster_->SetClip(clipX0_, clipY0_, clipX1_, clipY1_);
        // The bars need clearing only when the screen does not fill the output.
        if (v.width < static_cast<float>(letterbox_.outputWidth) ||
            v.height < static_cast<float>(letterbox_.outputHeight))
            RasterClear(0, 0, static_cast<float>(letterbox_.outputWidth),
                        static_cast<float>(letterbox_.outputHeight), {0, 0, 0, 255});
        RasterClear(v.x, v.y, v.xMax(), v.yMax(), clear.To32());
        ApplyClip();
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    ApplyClip();
    const SDL_Color c = ToSdl(clear);
    // Blending is off so the clear colour replaces the black, alpha included, instead of mixing
    // with it. It is turned back on below because later draws count on it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect area{v.x, v.y, v.width, v.height};
    SDL_RenderFillRectF(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// With SDL drawing, each call presents. In Rasterised mode the frame is resolved, changed boxes
// are uploaded, and the window is touched only if something changed or was lost.
void RenderDevice::Present() {
    if (mode_ == Mode::SdlRenderer) {
        SDL_RenderPresent(renderer_);
        ++presents_;
        return;
    }
    // Off-screen and headless devices have nothing to show. Capture resolves the frame by itself,
    // so skipping it here loses nothing.
    if (mode_ != Mode::Rasterised || headless_) return;
    Resolve();
    if (toUpload_.empty() && !presentAnyway_) return;
    // SDL's software renderer keeps the window's pixels between frames, so only the boxes that
    // changed are copied, unless the window lost what it showed. Any other renderer starts each
    // frame afresh and gets the whole texture.
    std::vector<PixelBox> boxes = toUpload_;
    // Upload empties `toUpload_`, which is why the boxes were copied first. It can also set
    // `presentAnyway_` when it makes a new texture, so the flag is tested after it.
    if (!Upload()) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (presentAnyway_ || !software_) boxes.assign(1, PixelBox{0, 0, frameWidth_, frameHeight_});
    for (const PixelBox& box : boxes) {
        // Source and destination are the same rectangle because the frame has the size of the
        // output.
        const SDL_Rect rect{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
        SDL_RenderCopy(renderer_, stream_, &rect, &rect);
    }
    SDL_RenderPresent(renderer_);
    presentAnyway_ = false;
    ++presents_;
}

// Drawing commands must go through here rather than use `recording_` directly; after a Resolve
// that pointer holds an older frame. The list is copied, not swapped back, because `shown_` is
// still the baseline for the next comparison.
DrawList& RenderDevice::Recording() {
    // Drawing after a read-back carries on from the list that was resolved.
    if (recordingIsShown_) {
        *recording_ = *shown_;
        recordingIsShown_ = false;
    }
    return *recording_;
}

// Brings `frame_` up to date with the recorded commands, redrawing only the areas that differ from
// the last resolved list. Pixels outside those areas are kept from before.
void RenderDevice::Resolve() {
    // Nothing was drawn since the last Resolve, as when Capture is followed by Present in the same
    // frame.
    if (recordingIsShown_) return;
    lastRedrawnPixels_ = 0;
    const int w = letterbox_.outputWidth, h = letterbox_.outputHeight;
    const PixelBox whole{0, 0, w, h};
    std::vector<PixelBox> damage;
    if (w != frameWidth_ || h != frameHeight_) {
        frameWidth_ = w;
        frameHeight_ = h;
        frame_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0xFF000000u);
        // Must follow the assign, which may move the buffer. The rows are packed, so the pitch in
        // pixels is just `w`.
        raster_->SetTarget(frame_.data(), w, h, w);
        damage.push_back(whole);
    } else if (shown_->empty()) {
        // There is no earlier list to compare with, so the whole frame is drawn.
        damage.push_back(whole);
    } else {
        damage = DrawList::Damage(*shown_, *recording_);
    }
    for (const PixelBox& box : damage) {
        const PixelBox area = box.Intersect(whole);
        if (area.empty()) continue;
        // The whole list is replayed for each box, limited to that box, so overlapping items are
        // blended in their original order.
        recording_->Replay(*raster_, area);
        lastRedrawnPixels_ += area.area();
        // Nothing is shown on the dummy driver, so nothing waits to be copied there.
        if (!headless_) toUpload_.push_back(area);
    }
    // The new list becomes the baseline and the old one is left to be reused. From here until the
    // next drawing or BeginFrame, `recording_` is out of date, which the flag records.
    std::swap(recording_, shown_);
    recordingIsShown_ = true;
}

// Copies the boxes in `toUpload_` from `frame_` to the streaming texture, making that texture
// again when the frame size has changed. False means there is no texture to show.
bool RenderDevice::Upload() {
    const int w = frameWidth_, h = frameHeight_;
    int tw = 0, th = 0;
    if (stream_) SDL_QueryTexture(stream_, nullptr, nullptr, &tw, &th);
    if (!stream_ || tw != w || th != h) {
        if (stream_) SDL_DestroyTexture(stream_);
        // In the window's own layout of pixels, showing the texture is a plain copy.
        std::uint32_t format = window_ ? SDL_GetWindowPixelFormat(window_)
                                       : static_cast<std::uint32_t>(SDL_PIXELFORMAT_RGB888);
        // Frame pixels hold red in the lowest byte, while these two formats hold blue there, so
        // CopyRow has to exchange the two.
        streamSwapsRedBlue_ =
            format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
        // Any other window format, a 16-bit one for example, gets a plain 32-bit texture in the
        // frame's own order, and SDL converts it when copying.
        if (!streamSwapsRedBlue_ && format != SDL_PIXELFORMAT_BGR888)
            format = SDL_PIXELFORMAT_ABGR8888;
        stream_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!stream_) {
            Debug::LogError(std::string("Render: cannot make the frame's texture: ") +
                            SDL_GetError());
            toUpload_.clear();
            return false;
        }
        // The frame is already finished, so its alpha must not blend it with what the window held.
        SDL_SetTextureBlendMode(stream_, SDL_BLENDMODE_NONE);
        // A new texture has no defined content, so the changed boxes alone are not enough: all of
        // it is filled and all of it is shown.
        toUpload_.assign(1, PixelBox{0, 0, w, h});
        presentAnyway_ = true;
    }
    for (const PixelBox& box : toUpload_) {
        // Locking gives a pointer to the box's own top-left pixel and a pitch that may differ from
        // the frame's. So the target row counts from 0 while the source row adds `box.y0` and
        // `box.x0`.
        const SDL_Rect rect{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(stream_, &rect, &pixels, &pitch) != 0) continue;
        for (int y = 0; y < rect.h; ++y)
            SoftwareRasterizer::CopyRow(
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * pitch),
                frame_.data() + static_cast<std::ptrdiff_t>(box.y0 + y) * w + box.x0, rect.w,
                streamSwapsRedBlue_);
        SDL_UnlockTexture(stream_);
    }
    toUpload_.clear();
    return true;
}

PixelBox RenderDevice::ClipBox() const { return {clipX0_, clipY0_, clipX1_, clipY1_}; }

// This and the three methods after it are the switch between the raster modes: record the command
// with the current clip box, or draw it at once under the clip that ApplyClip has set.
void RenderDevice::RasterClear(float x0, float y0, float x1, float y1, Color32 color) {
    if (mode_ == Mode::Rasterised)
        Recording().Clear(ClipBox(), x0, y0, x1, y1, color);
    else
        raster_->Clear(x0, y0, x1, y1, color);
}

void RenderDevice::RasterFill(float x0, float y0, float x1, float y1, Color32 color) {
    if (mode_ == Mode::Rasterised)
        Recording().Fill(ClipBox(), x0, y0, x1, y1, color);
    else
        raster_->Fill(x0, y0, x1, y1, color);
}

// Texture coordinates are in texels with rows counted from the bottom, as ResolveQuad makes them,
// so `vTop` is above `vBottom` unless the image is mirrored.
void RenderDevice::RasterCopy(const Texture2D& texture, float x0, float y0, float x1, float y1,
                              float u0, float vTop, float u1, float vBottom, Color32 tint) {
    if (mode_ == Mode::Rasterised)
        Recording().Copy(ClipBox(), texture, x0, y0, x1, y1, u0, vTop, u1, vBottom, tint);
    else
        raster_->Copy(texture, x0, y0, x1, y1, u0, vTop, u1, vBottom, tint);
}

void RenderDevice::RasterTriangle(const Texture2D* texture, const UIVertex& a, const UIVertex& b,
                                  const UIVertex& c) {
    // Positions become output pixels with y down; texture coordinates stay as fractions with v up.
    auto convert = [&](const UIVertex& v) {
        const Vector2 p = letterbox_.LogicalToWindow(v.position);
        return SoftwareRasterizer::Vertex{p.x,       p.y,       v.color.r, v.color.g,
                                          v.color.b, v.color.a, v.uv.x,    v.uv.y};
    };
    if (mode_ == Mode::Rasterised)
        Recording().Triangle(ClipBox(), texture, convert(a), convert(b), convert(c));
    else
        raster_->Triangle(texture, convert(a), convert(b), convert(c));
}

// Returns the texture's upload for this renderer, making or refreshing it when needed. Null is
// normal without a texture or when we rasterise; otherwise it means the upload could not be made.
SDL_Texture* RenderDevice::Bind(const Texture2D* texture) {
    if (!texture || mode_ != Mode::SdlRenderer) return nullptr;
    GpuTexture* gpu = texture->gpu_.get();
    // A different token means the upload belongs to another device and can't be used here. A
    // changed size needs a new SDL texture too, as they have a fixed one.
    const bool fresh = !gpu || gpu->owner != token_ || gpu->width != texture->width() ||
                       gpu->height != texture->height();
    // The version tells whether the pixels changed since the last upload; if not, nothing is
    // copied.
    if (!fresh && texture->gpuVersion_ == texture->version_) return gpu->texture;
    if (fresh) {
        auto made = std::make_shared<GpuTexture>();
        made->owner = token_;
        made->width = texture->width();
        made->height = texture->height();
        made->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, made->width, made->height);
        if (!made->texture) {
            Debug::LogError(std::string("Render: cannot make a texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(made->texture, SDL_BLENDMODE_BLEND);
        // Replaces the earlier upload. GpuTexture's destructor frees its SDL texture if the
        // renderer that made it still exists.
        texture->gpu_ = std::move(made);
        gpu = texture->gpu_.get();
    }
    SDL_SetTextureScaleMode(gpu->texture, texture->filterMode == FilterMode::Point
                                              ? SDL_ScaleModeNearest
                                              : SDL_ScaleModeLinear);
    // SDL wants the top row first; the texture keeps the bottom row first.
    const int w = texture->width(), h = texture->height();
    // The scratch buffer is kept between calls to save allocations. With h = 4, output row 0 takes
    // source row 3 and output row 3 takes source row 0.
    uploadScratch_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const auto* src = reinterpret_cast<const std::uint32_t*>(texture->pixels().data());
    for (int y = 0; y < h; ++y)
        std::copy_n(src + static_cast<std::ptrdiff_t>(h - 1 - y) * w, w,
                    uploadScratch_.data() + static_cast<std::ptrdiff_t>(y) * w);
    SDL_UpdateTexture(gpu->texture, nullptr, uploadScratch_.data(), w * 4);
    texture->gpuVersion_ = texture->version_;
    ++uploads_;
    return gpu->texture;
}

// Entry point for the other shapes: DrawQuad and DrawSliced end here, and so do the calls built on
// them. Drawing follows index order, so later triangles cover earlier ones.
void RenderDevice::DrawMesh(const Texture2D* texture, std::span<const UIVertex> vertices,
                            std::span<const int> indices) {
    if (vertices.empty() || indices.size() < 3 || clippedAway()) return;
    SDL_Texture* sdlTexture = Bind(texture);
    // The upload failed, so nothing is drawn. Going on with a null texture would paint solid
    // shapes in its place.
    if (texture && mode_ == Mode::SdlRenderer && !sdlTexture) return;
    const int n = static_cast<int>(vertices.size());
    std::vector<int> pending;
    pending.reserve(indices.size());
    std::size_t t = 0;
    // In software, quads that are plain rectangles are copied: exact and far cheaper than
    // triangles. (SDL's software triangles also sample textures up to a texel off.) A GPU draws
    // every shape equally well, so there all meshes stay triangles.
    if (isSoftware()) {
        for (; t + 5 < indices.size(); t += 6) {
            const int* q = &indices[t];
            // Matches six indices of the form {b, b+1, b+2, b+2, b+3, b}, for instance {4, 5, 6,
            // 6, 7, 4}, with the four vertices in range. ResolveQuad can then read them in a row
            // from the first.
            const bool quadPattern = q[0] >= 0 && q[0] + 3 < n && q[1] == q[0] + 1 &&
                                     q[2] == q[0] + 2 && q[3] == q[0] + 2 && q[4] == q[0] + 3 &&
                                     q[5] == q[0];
            // From the first group of another form on, `t` stays put and the loop below takes the
            // rest as triangles.
            if (!quadPattern) break;
            RectQuad quad;
            if (ResolveQuad(texture, &vertices[static_cast<std::size_t>(q[0])], quad)) {
                // Triangles collected so far come before this quad in the mesh, so they are drawn
                // first to keep the stacking order.
                DrawTriangles(texture, sdlTexture, vertices, pending);
                pending.clear();
                DrawRectQuad(texture, sdlTexture, quad);
                continue;
            }
            pending.insert(pending.end(), q, q + 6);
        }
    }
    for (; t + 2 < indices.size(); t += 3) {
        const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        // A triangle with an index out of range is left out and the rest of the mesh is still
        // drawn.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        pending.insert(pending.end(), {a, b, c});
    }
    DrawTriangles(texture, sdlTexture, vertices, pending);
}

void RenderDevice::DrawTriangles(const Texture2D* texture, SDL_Texture* sdlTexture,
                                 std::span<const UIVertex> vertices,
                                 const std::vector<int>& indices) {
    if (indices.empty()) return;
    // Counted once per batch, however many triangles it holds.
    ++drawCalls_;
    if (raster_) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            RasterTriangle(texture, vertices[static_cast<std::size_t>(indices[i])],
                           vertices[static_cast<std::size_t>(indices[i + 1])],
                           vertices[static_cast<std::size_t>(indices[i + 2])]);
        return;
    }
    geometryScratch_.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector2 p = letterbox_.LogicalToWindow(vertices[i].position);
        geometryScratch_[i].position = {p.x, p.y};
        geometryScratch_[i].color = ToSdl(vertices[i].color);
        // Uploads have the top row first, so v is turned over: v = 1, the top of the texture,
        // becomes 0.
        geometryScratch_[i].tex_coord = {vertices[i].uv.x, 1.0f - vertices[i].uv.y};
    }
    if (sdlTexture) {
        // DrawRectQuad may have left its tint on this texture. The vertices carry their own
        // colours, so the old tint would multiply in twice.
        SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdlTexture, 255);
    }
    SDL_RenderGeometry(renderer_, sdlTexture, geometryScratch_.data(),
                       static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// Tries to express four corners as one rectangle copy, in output pixels and texels. It returns
// false, leaving `quad` alone, when the shape needs triangles. Corners are expected in DrawQuad's
// order: bottom-left, top-left, top-right, bottom-right.
bool RenderDevice::ResolveQuad(const Texture2D* texture, const UIVertex* v, RectQuad& quad) const {
    // A rectangle copy takes a single tint, so corners of different colours rule it out.
    const Color c = v[0].color;
    for (int i = 1; i < 4; ++i)
        if (!(v[i].color == c)) return false;
    // Corners 0-1 and 2-3 share an x, 0-3 and 1-2 share a y, and the texture follows the same
    // edges (mirrored is fine).
    const bool upright = v[0].position.x == v[1].position.x && v[2].position.x == v[3].position.x &&
                         v[0].position.y == v[3].position.y && v[1].position.y == v[2].position.y;
    const bool uvUpright = v[0].uv.x == v[1].uv.x && v[2].uv.x == v[3].uv.x &&
                           v[0].uv.y == v[3].uv.y && v[1].uv.y == v[2].uv.y;
    // Edges are compared exactly, so even a slight rotation goes to triangles. Without a texture
    // the texture coordinates don't matter.
    if (!upright || (texture && !uvUpright)) return false;
    // Corners are sorted by position, and each takes its texture coordinates along. A mirrored
    // quad thus keeps a positive size on screen and shows up as `u1 < u0` or `vTop < vBottom`.
    const bool leftFirst = v[0].position.x <= v[2].position.x;
    const bool upperSecond = v[1].position.y >= v[0].position.y;
    const UIVertex& left = leftFirst ? v[0] : v[2];
    const UIVertex& right = leftFirst ? v[2] : v[0];
    const UIVertex& upper = upperSecond ? v[1] : v[0];
    const UIVertex& lower = upperSecond ? v[0] : v[1];
    const Vector2 topLeft = letterbox_.LogicalToWindow({left.position.x, upper.position.y});
    const Vector2 bottomRight = letterbox_.LogicalToWindow({right.position.x, lower.position.y});
    const float tw = texture ? static_cast<float>(texture->width()) : 1.0f;
    const float th = texture ? static_cast<float>(texture->height()) : 1.0f;
    // Fractions become texels: u = 0.25 on a texture 64 wide gives 16.
    quad = {topLeft.x,       topLeft.y,       bottomRight.x,
            bottomRight.y,   left.uv.x * tw,  upper.uv.y * th,
            right.uv.x * tw, lower.uv.y * th, c};
    return true;
}

void RenderDevice::DrawRectQuad(const Texture2D* texture, SDL_Texture* sdlTexture,
                                const RectQuad& q) {
    // Quads without area are dropped before they count as a draw call.
    if (q.x1 <= q.x0 || q.y1 <= q.y0) return;
    ++drawCalls_;
    if (raster_) {
        if (texture)
            RasterCopy(*texture, q.x0, q.y0, q.x1, q.y1, q.u0, q.vTop, q.u1, q.vBottom,
                       q.color.To32());
        else
            RasterFill(q.x0, q.y0, q.x1, q.y1, q.color.To32());
        return;
    }
    const SDL_FRect dst{q.x0, q.y0, q.x1 - q.x0, q.y1 - q.y0};
    const SDL_Color col = ToSdl(q.color);
    // Null here means an untextured quad, since DrawMesh has already returned if an upload failed.
    if (!sdlTexture) {
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    // SDL takes whole texels with rows counted from the top.
    const float th = static_cast<float>(texture->height());
    // Turns rows counted from the bottom into rows counted from the top. With a height of 64, vTop
    // = 64 and vBottom = 32 give top = 0 and bottom = 32.
    float u0 = q.u0, u1 = q.u1, top = th - q.vTop, bottom = th - q.vBottom;
    int flip = SDL_FLIP_NONE;
    // An SDL source rectangle can't have a negative size, so a mirrored range is swapped and the
    // mirroring passed as a flip flag.
    if (u1 < u0) {
        std::swap(u0, u1);
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (bottom < top) {
        std::swap(top, bottom);
        flip |= SDL_FLIP_VERTICAL;
    }
    const int sx0 = static_cast<int>(std::lround(u0)), sx1 = static_cast<int>(std::lround(u1));
    const int sy0 = static_cast<int>(std::lround(top)), sy1 = static_cast<int>(std::lround(bottom));
    if (sx1 <= sx0 || sy1 <= sy0) return;  // less than a texel
    const SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
    SDL_SetTextureColorMod(sdlTexture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(sdlTexture, col.a);
    SDL_RenderCopyExF(renderer_, sdlTexture, &src, &dst, 0.0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

// Corners go bottom-left, top-left, top-right, bottom-right, as seen in the texture. Together with
// `kQuad` this is the pattern DrawMesh recognises; another order would pair corners with the wrong
// part of `uv`.
void RenderDevice::DrawQuad(const Texture2D* texture, const Vector2 (&corners)[4], const Rect& uv,
                            Color tint) {
    const UIVertex v[4] = {{corners[0], tint, {uv.xMin(), uv.yMin()}},
                           {corners[1], tint, {uv.xMin(), uv.yMax()}},
                           {corners[2], tint, {uv.xMax(), uv.yMax()}},
                           {corners[3], tint, {uv.xMax(), uv.yMin()}}};
    static constexpr int kQuad[6] = {0, 1, 2, 2, 3, 0};
    DrawMesh(texture, v, kQuad);
}

void RenderDevice::DrawTexture(const Texture2D* texture, const Rect& rect, const Rect& uv,
                               Color tint) {
    const Vector2 corners[4] = {{rect.xMin(), rect.yMin()},
                                {rect.xMin(), rect.yMax()},
                                {rect.xMax(), rect.yMax()},
                                {rect.xMax(), rect.yMin()}};
    DrawQuad(texture, corners, uv, tint);
}

void RenderDevice::FillRect(const Rect& rect, Color color) {
    DrawTexture(nullptr, rect, Rect(0, 0, 1, 1), color);
}

// `part` is a fraction of the sprite, not of its texture. For a sprite at u 0.5 with width 0.25, a
// part at x 0.5 with width 0.5 gives u 0.625 with width 0.125.
void RenderDevice::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint,
                              const Rect& part) {
    const Rect uv = sprite.uv();
    const Rect sub(uv.x + part.x * uv.width, uv.y + part.y * uv.height, part.width * uv.width,
                   part.height * uv.height);
    DrawTexture(sprite.texture().get(), rect, sub, tint);
}

// Draws a three by three grid in which the corners keep their border size, the edges stretch one
// way and the centre both ways. A sprite without border or texture is drawn as one plain quad.
void RenderDevice::DrawSliced(const Sprite& sprite, const Rect& rect, Color tint, bool fillCenter,
                              float borderScale) {
    if (!sprite.hasBorder() || !sprite.texture()) {
        DrawSprite(sprite, rect, tint);
        return;
    }
    const Vector4& b = sprite.border();
    float left = b.x * borderScale, bottom = b.y * borderScale;
    float right = b.z * borderScale, top = b.w * borderScale;
    // Borders that do not fit shrink together, keeping their proportion.
    if (left + right > rect.width && left + right > 0) {
        // With left 30 and right 10 in a width of 20, k is 0.5 and the borders become 15 and 5,
        // which leaves the middle column no width.
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        const float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float tw = static_cast<float>(sprite.texture()->width());
    const float th = static_cast<float>(sprite.texture()->height());
    const Rect& r = sprite.rect();
    const float xs[4] = {rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + bottom, rect.yMax() - top, rect.yMax()};
    // Texture edges use the unscaled border, while the screen edges above use the scaled one. So
    // `borderScale` and the shrinking change how large a border is drawn, not which texels it
    // shows.
    const float us[4] = {r.xMin() / tw, (r.xMin() + b.x) / tw, (r.xMax() - b.z) / tw,
                         r.xMax() / tw};
    const float vs[4] = {r.yMin() / th, (r.yMin() + b.y) / th, (r.yMax() - b.w) / th,
                         r.yMax() / th};
    std::vector<UIVertex> vertices;
    std::vector<int> indices;
    vertices.reserve(36);
    indices.reserve(54);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            // Cells without area are skipped, such as the middle column after the borders were
            // shrunk, or the side of a border that is 0.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            const int base = static_cast<int>(vertices.size());
            // Same corner order as DrawQuad, so DrawMesh can recognise each cell as a rectangle.
            // Changing the order or the indices would push software drawing onto the triangle
            // path.
            vertices.push_back({{xs[i], ys[j]}, tint, {us[i], vs[j]}});
            vertices.push_back({{xs[i], ys[j + 1]}, tint, {us[i], vs[j + 1]}});
            vertices.push_back({{xs[i + 1], ys[j + 1]}, tint, {us[i + 1], vs[j + 1]}});
            vertices.push_back({{xs[i + 1], ys[j]}, tint, {us[i + 1], vs[j]}});
            indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
        }
    }
    // All cells go out as one mesh, so a GPU gets them in one call.
    DrawMesh(sprite.texture().get(), vertices, indices);
}

// `origin` is the bottom-left corner of the run in logical units. The run's glyphs are white, so
// `color` becomes their colour as the tint, and `scale` stretches the finished texture without
// rasterising it again.
void RenderDevice::DrawText(std::string_view text, const TextStyle& style, Vector2 origin,
                            Color color, float scale) {
    // Checked before asking the cache, so text that would not show costs no rasterising.
    if (text.empty() || color.a <= 0.0f || clippedAway()) return;
    std::shared_ptr<Texture2D> run = textCache_->Get(text, style);
    if (!run) return;
    const Rect rect(origin.x, origin.y, static_cast<float>(run->width()) * scale,
                    static_cast<float>(run->height()) * scale);
    DrawTexture(run.get(), rect, Rect(0, 0, 1, 1), color);
}

TextMetrics RenderDevice::MeasureText(std::string_view text, const TextStyle& style) const {
    return textCache_->Measure(text, style);
}

// The rectangle is turned into output pixels and cut to the one below it on the stack: 50 to 150
// inside 0 to 100 leaves 50 to 100. Each entry thus already includes the outer ones, and popping
// only has to return to the one before.
void RenderDevice::PushClipRect(const Rect& rect) {
    // The y axis turns over, so the logical top, `yMax`, gives the smaller row.
    const Vector2 a = letterbox_.LogicalToWindow({rect.xMin(), rect.yMax()});
    const Vector2 b = letterbox_.LogicalToWindow({rect.xMax(), rect.yMin()});
    int x0 = static_cast<int>(std::lround(a.x)), y0 = static_cast<int>(std::lround(a.y));
    int x1 = static_cast<int>(std::lround(b.x)), y1 = static_cast<int>(std::lround(b.y));
    if (!clips_.empty()) {
        const PixelRect& top = clips_.back();
        x0 = std::max(x0, top.x);
        y0 = std::max(y0, top.y);
        x1 = std::min(x1, top.x + top.w);
        y1 = std::min(y1, top.y + top.h);
    }
    // Rectangles that don't meet give a size of 0 and are pushed all the same, so pushes and pops
    // stay paired. While such an entry is on top, clippedAway() stops the drawing.
    clips_.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    ApplyClip();
}

void RenderDevice::PopClipRect() {
    // A pop without a matching push does nothing.
    if (clips_.empty()) return;
    clips_.pop_back();
    ApplyClip();
}

bool RenderDevice::clippedAway() const {
    return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0);
}

void RenderDevice::ApplyClip() {
    // The logical screen itself is the outermost mask, so nothing spills into the bars.
    const Rect v = letterbox_.ViewportInWindow();
    SDL_Rect clip{static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)),
                  static_cast<int>(std::lround(v.width)), static_cast<int>(std::lround(v.height))};
    if (!clips_.empty()) {
        const PixelRect& top = clips_.back();
        const SDL_Rect pushed{top.x, top.y, top.w, top.h};
        SDL_Rect both;
        // Without an overlap the size is set to zero explicitly, so the raster clip box below
        // comes out empty.
        if (!SDL_IntersectRect(&clip, &pushed, &both)) both = {clip.x, clip.y, 0, 0};
        clip = both;
    }
    if (raster_) {
        clipX0_ = clip.x;
        clipY0_ = clip.y;
        // The raster clip keeps its right and bottom edges one past the last pixel, so equal edges
        // mean an empty box.
        clipX1_ = clip.x + std::max(0, clip.w);
        clipY1_ = clip.y + std::max(0, clip.h);
        if (mode_ == Mode::Offscreen) raster_->SetClip(clipX0_, clipY0_, clipX1_, clipY1_);
    } else if (clip.w > 0 && clip.h > 0)
        SDL_RenderSetClipRect(renderer_, &clip);
}

// Reads back the logical screen without the bars, in output pixels: a 1080x2160 screen shown at
// scale 0.5 gives a 540x1080 image.
std::shared_ptr<Texture2D> RenderDevice::Capture() {
    const Rect v = letterbox_.ViewportInWindow();
    const SDL_Rect area{static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)),
                        static_cast<int>(std::lround(v.width)),
                        static_cast<int>(std::lround(v.height))};
    auto shot = Texture2D::Create(area.w, area.h);
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(area.w) *
                                    static_cast<std::size_t>(area.h));
    if (raster_) {
        // Recorded commands are not in `frame_` until they are resolved. The changed boxes stay
        // queued, so a later Present still shows them.
        if (mode_ == Mode::Rasterised) Resolve();
        const bool own = mode_ == Mode::Rasterised;
        const std::uint32_t* pixels =
            own ? frame_.data() : static_cast<const std::uint32_t*>(surface_->pixels);
        // Our frame's width is already in pixels, while the surface's pitch is in bytes.
        const int pitch = own ? frameWidth_ : surface_->pitch / 4;
        for (int y = 0; y < area.h; ++y)
            std::copy_n(pixels + static_cast<std::ptrdiff_t>(area.y + y) * pitch + area.x, area.w,
                        rows.data() + static_cast<std::ptrdiff_t>(y) * area.w);
    } else if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, rows.data(),
                                    area.w * 4) != 0) {
        Debug::LogError(std::string("Render: cannot read the frame: ") + SDL_GetError());
        return nullptr;
    }
    // The frame's rows run top to bottom; the texture's bottom to top.
    auto* out = reinterpret_cast<std::uint32_t*>(shot->pixels().data());
    for (int y = 0; y < area.h; ++y)
        std::copy_n(rows.data() + static_cast<std::ptrdiff_t>(area.h - 1 - y) * area.w, area.w,
                    out + static_cast<std::ptrdiff_t>(y) * area.w);
    return shot;
}

// Returns false both when the frame can't be read and when the image can't be written.
bool RenderDevice::SavePng(const std::string& path) {
    auto shot = Capture();
    return shot && shot->SavePng(path);
}

}  // namespace engine

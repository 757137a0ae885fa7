// RenderDevice: everything is drawn as SDL geometry in output pixels; SDL's software renderer
// turns axis-aligned quads back into fast blits, so sprites cost no more than copies.
#include "engine/render/render_device.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/log/debug.h"
#include "engine/render/sprite.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture2d.h"

namespace engine {

// Shared between a device and the textures it uploaded: once the device is gone, a texture's
// upload must not be freed again (SDL frees it with the renderer).
struct RendererToken {
    SDL_Renderer* renderer = nullptr;
};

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
}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::CreateOffscreen(int logicalWidth, int logicalHeight,
                                                            int outputWidth, int outputHeight) {
    logicalWidth = std::max(1, logicalWidth);
    logicalHeight = std::max(1, logicalHeight);
    if (outputWidth <= 0 || outputHeight <= 0) {
        outputWidth = logicalWidth;
        outputHeight = logicalHeight;
    }
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    device->surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, outputWidth, outputHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!device->surface_) {
        Debug::LogError(std::string("Render: cannot make an off-screen surface: ") +
                        SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(device->surface_);
    if (!device->Init(renderer, logicalWidth, logicalHeight)) return nullptr;
    return device;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateForWindow(SDL_Window* window, int logicalWidth,
                                                            int logicalHeight) {
    if (!window) return nullptr;
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    device->window_ = window;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!device->Init(renderer, std::max(1, logicalWidth), std::max(1, logicalHeight)))
        return nullptr;
    return device;
}

bool RenderDevice::Init(SDL_Renderer* renderer, int logicalWidth, int logicalHeight) {
    if (!renderer) {
        Debug::LogError(std::string("Render: cannot make a renderer: ") + SDL_GetError());
        return false;
    }
    renderer_ = renderer;
    token_ = std::make_shared<RendererToken>(RendererToken{renderer});
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    logicalWidth_ = logicalWidth;
    logicalHeight_ = logicalHeight;
    textCache_ = &TextCache::Shared();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    UpdateLetterbox();
    return true;
}

RenderDevice::~RenderDevice() {
    if (token_) token_->renderer = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void RenderDevice::UpdateLetterbox() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    letterbox_ = Letterbox::Fit(logicalWidth_, logicalHeight_, w, h);
}

void RenderDevice::BeginFrame(Color clear) {
    UpdateLetterbox();
    clips_.clear();
    drawCalls_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    ApplyClip();
    const SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const Rect v = letterbox_.ViewportInWindow();
    const SDL_FRect area{v.x, v.y, v.width, v.height};
    SDL_RenderFillRectF(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void RenderDevice::Present() { SDL_RenderPresent(renderer_); }

SDL_Texture* RenderDevice::Bind(const Texture2D* texture) {
    if (!texture) return nullptr;
    GpuTexture* gpu = texture->gpu_.get();
    const bool fresh = !gpu || gpu->owner != token_ || gpu->width != texture->width() ||
                       gpu->height != texture->height();
    if (!fresh && texture->gpuVersion_ == texture->version_) return gpu->texture;
    if (fresh) {
        auto made = std::make_shared<GpuTexture>();
        made->owner = token_;
        made->width = texture->width();
        made->height = texture->height();
        made->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, made->width, made->height);
        if (!made->texture) {
            Debug::LogError(std::string("Render: cannot make a texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(made->texture, SDL_BLENDMODE_BLEND);
        texture->gpu_ = std::move(made);
        gpu = texture->gpu_.get();
    }
    SDL_SetTextureScaleMode(gpu->texture, texture->filterMode == FilterMode::Point
                                              ? SDL_ScaleModeNearest
                                              : SDL_ScaleModeLinear);
    // SDL wants the top row first; the texture keeps the bottom row first.
    const int w = texture->width(), h = texture->height();
    uploadScratch_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    auto src = texture->pixels();
    for (int y = 0; y < h; ++y) {
        const Color32* row = &src[static_cast<std::size_t>((h - 1 - y) * w)];
        std::uint32_t* out = &uploadScratch_[static_cast<std::size_t>(y * w)];
        for (int x = 0; x < w; ++x)
            out[x] = (std::uint32_t{row[x].a} << 24) | (std::uint32_t{row[x].r} << 16) |
                     (std::uint32_t{row[x].g} << 8) | row[x].b;
    }
    SDL_UpdateTexture(gpu->texture, nullptr, uploadScratch_.data(), w * 4);
    texture->gpuVersion_ = texture->version_;
    ++uploads_;
    return gpu->texture;
}

void RenderDevice::DrawMesh(const Texture2D* texture, std::span<const UIVertex> vertices,
                            std::span<const int> indices) {
    if (vertices.empty() || indices.size() < 3 || ClippedAway()) return;
    SDL_Texture* sdlTexture = Bind(texture);
    if (texture && !sdlTexture) return;
    const int n = static_cast<int>(vertices.size());
    std::vector<int> pending;
    pending.reserve(indices.size());
    std::size_t t = 0;
    // SDL's software triangle blitter samples textures up to a texel off, which shows on small
    // textures and nine-slice edges; quads that are plain rectangles are copied exactly instead.
    // Other shapes (rotations, radial fills, gradients) still go through the triangle path.
    if (software_) {
        for (; t + 5 < indices.size(); t += 6) {
            const int* q = &indices[t];
            const bool quadPattern = q[0] >= 0 && q[0] + 3 < n && q[1] == q[0] + 1 &&
                                     q[2] == q[0] + 2 && q[3] == q[0] + 2 && q[4] == q[0] + 3 &&
                                     q[5] == q[0];
            if (!quadPattern) break;
            if (CopyQuad(sdlTexture, texture, &vertices[static_cast<std::size_t>(q[0])])) {
                SubmitGeometry(sdlTexture, vertices, pending);
                pending.clear();
                continue;
            }
            pending.insert(pending.end(), q, q + 6);
        }
    }
    for (; t + 2 < indices.size(); t += 3) {
        const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        pending.insert(pending.end(), {a, b, c});
    }
    SubmitGeometry(sdlTexture, vertices, pending);
}

void RenderDevice::SubmitGeometry(SDL_Texture* texture, std::span<const UIVertex> vertices,
                                  const std::vector<int>& indices) {
    if (indices.empty()) return;
    geometryScratch_.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector2 p = letterbox_.LogicalToWindow(vertices[i].position);
        geometryScratch_[i].position = {p.x, p.y};
        geometryScratch_[i].color = ToSdl(vertices[i].color);
        geometryScratch_[i].tex_coord = {vertices[i].uv.x, 1.0f - vertices[i].uv.y};
    }
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(renderer_, texture, geometryScratch_.data(),
                       static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++drawCalls_;
}

bool RenderDevice::CopyQuad(SDL_Texture* sdlTexture, const Texture2D* texture, const UIVertex* v) {
    // One colour, and the corners in the order bottom-left, top-left, top-right, bottom-right
    // of an upright rectangle (mirrored texture coordinates are fine).
    const Color c = v[0].color;
    for (int i = 1; i < 4; ++i)
        if (!(v[i].color == c)) return false;
    const bool upright = v[0].position.x == v[1].position.x && v[2].position.x == v[3].position.x &&
                         v[0].position.y == v[3].position.y && v[1].position.y == v[2].position.y;
    const bool uvUpright = v[0].uv.x == v[1].uv.x && v[2].uv.x == v[3].uv.x &&
                           v[0].uv.y == v[3].uv.y && v[1].uv.y == v[2].uv.y;
    if (!upright || (texture && !uvUpright)) return false;
    float x0 = v[0].position.x, x1 = v[2].position.x, y0 = v[0].position.y, y1 = v[1].position.y;
    float u0 = v[0].uv.x, u1 = v[2].uv.x, v0 = v[0].uv.y, v1 = v[1].uv.y;
    // Normalise so the rectangle runs left to right and bottom to top, carrying the texture along.
    if (x1 < x0) {
        std::swap(x0, x1);
        std::swap(u0, u1);
    }
    if (y1 < y0) {
        std::swap(y0, y1);
        std::swap(v0, v1);
    }
    if (x1 - x0 <= 0 || y1 - y0 <= 0) return true;  // nothing to draw
    const Vector2 topLeft = letterbox_.LogicalToWindow({x0, y1});
    const Vector2 bottomRight = letterbox_.LogicalToWindow({x1, y0});
    const SDL_FRect dst{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    const SDL_Color col = ToSdl(c);
    if (!texture) {
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        SDL_RenderFillRectF(renderer_, &dst);
        ++drawCalls_;
        return true;
    }
    int flip = SDL_FLIP_NONE;
    if (u1 < u0) {
        std::swap(u0, u1);
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (v1 < v0) {
        std::swap(v0, v1);
        flip |= SDL_FLIP_VERTICAL;
    }
    const float tw = static_cast<float>(texture->width()),
                th = static_cast<float>(texture->height());
    // Texture rows run top to bottom on the device.
    const int sx0 = static_cast<int>(std::lround(u0 * tw)),
              sx1 = static_cast<int>(std::lround(u1 * tw));
    const int sy0 = static_cast<int>(std::lround((1.0f - v1) * th));
    const int sy1 = static_cast<int>(std::lround((1.0f - v0) * th));
    if (sx1 <= sx0 || sy1 <= sy0) return true;  // less than a texel: draws nothing
    const SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
    SDL_SetTextureColorMod(sdlTexture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(sdlTexture, col.a);
    SDL_RenderCopyExF(renderer_, sdlTexture, &src, &dst, 0.0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    ++drawCalls_;
    return true;
}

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

void RenderDevice::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint,
                              const Rect& part) {
    const Rect uv = sprite.uv();
    const Rect sub(uv.x + part.x * uv.width, uv.y + part.y * uv.height, part.width * uv.width,
                   part.height * uv.height);
    DrawTexture(sprite.texture().get(), rect, sub, tint);
}

void RenderDevice::DrawSliced(const Sprite& sprite, const Rect& rect, Color tint, bool fillCenter,
                              float borderScale) {
    if (!sprite.HasBorder() || !sprite.texture()) {
        DrawSprite(sprite, rect, tint);
        return;
    }
    const Vector4& b = sprite.border();
    float left = b.x * borderScale, bottom = b.y * borderScale;
    float right = b.z * borderScale, top = b.w * borderScale;
    // Borders that do not fit shrink together, keeping their proportion.
    if (left + right > rect.width && left + right > 0) {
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
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            const int base = static_cast<int>(vertices.size());
            vertices.push_back({{xs[i], ys[j]}, tint, {us[i], vs[j]}});
            vertices.push_back({{xs[i], ys[j + 1]}, tint, {us[i], vs[j + 1]}});
            vertices.push_back({{xs[i + 1], ys[j + 1]}, tint, {us[i + 1], vs[j + 1]}});
            vertices.push_back({{xs[i + 1], ys[j]}, tint, {us[i + 1], vs[j]}});
            indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
        }
    }
    DrawMesh(sprite.texture().get(), vertices, indices);
}

void RenderDevice::DrawText(std::string_view text, const TextStyle& style, Vector2 origin,
                            Color color, float scale) {
    if (text.empty() || color.a <= 0.0f || ClippedAway()) return;
    std::shared_ptr<Texture2D> run = textCache_->Get(text, style);
    if (!run) return;
    const Rect rect(origin.x, origin.y, static_cast<float>(run->width()) * scale,
                    static_cast<float>(run->height()) * scale);
    DrawTexture(run.get(), rect, Rect(0, 0, 1, 1), color);
}

TextMetrics RenderDevice::MeasureText(std::string_view text, const TextStyle& style) const {
    return textCache_->Measure(text, style);
}

void RenderDevice::PushClipRect(const Rect& rect) {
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
    clips_.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    ApplyClip();
}

void RenderDevice::PopClipRect() {
    if (clips_.empty()) return;
    clips_.pop_back();
    ApplyClip();
}

bool RenderDevice::ClippedAway() const {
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
        if (!SDL_IntersectRect(&clip, &pushed, &both)) both = {clip.x, clip.y, 0, 0};
        clip = both;
    }
    if (clip.w > 0 && clip.h > 0) SDL_RenderSetClipRect(renderer_, &clip);
}

std::shared_ptr<Texture2D> RenderDevice::Capture() {
    const Rect v = letterbox_.ViewportInWindow();
    SDL_Rect area{static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)),
                  static_cast<int>(std::lround(v.width)), static_cast<int>(std::lround(v.height))};
    auto shot = Texture2D::Create(area.w, area.h);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(area.w) *
                                    static_cast<std::size_t>(area.h) * 4);
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, bytes.data(), area.w * 4) !=
        0) {
        Debug::LogError(std::string("Render: cannot read the frame: ") + SDL_GetError());
        return nullptr;
    }
    auto px = shot->pixels();
    for (int y = 0; y < area.h; ++y) {
        const std::uint8_t* row = &bytes[static_cast<std::size_t>((area.h - 1 - y) * area.w * 4)];
        for (int x = 0; x < area.w; ++x)
            px[static_cast<std::size_t>(y * area.w + x)] = {row[x * 4], row[x * 4 + 1],
                                                            row[x * 4 + 2], row[x * 4 + 3]};
    }
    return shot;
}

bool RenderDevice::SavePng(const std::string& path) {
    auto shot = Capture();
    return shot && shot->SavePng(path);
}

}  // namespace engine

// Texture2D: pixel storage and PNG output.
#include "engine/render/texture2d.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>

#include "engine/log/debug.h"

namespace engine {

// Stores an image as one row-major block of pixels, bottom row first, and answers reads, writes,
// opacity questions and PNG export from it. The constructor sizes the block from the already
// clamped width_ and height_, so those members must stay declared before pixels_. Pixel writes
// leave version_ alone; OpaqueIn compares that number with the one its cached table was built for,
// so edits reach its answers only after Apply.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              Color32{0, 0, 0, 0}) {
    static std::atomic<std::uint64_t> made{0};
    // Pre-increment makes the first serial 1, and the atomic keeps serials distinct when textures
    // are made on several threads.
    serial_ = ++made;
}

Texture2D::~Texture2D() = default;

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height) {
    return std::make_shared<Texture2D>(width, height);
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = color;
}

void Texture2D::Fill(Color32 color) { std::fill(pixels_.begin(), pixels_.end(), color); }

bool Texture2D::OpaqueIn(int x0, int y0, int x1, int y1) const {
    constexpr std::size_t kMaxTable = 1u << 20;
    const auto w = static_cast<std::size_t>(width_), h = static_cast<std::size_t>(height_);
    // version_ starts at 1 and seeThroughVersion_ at 0, so the first call always builds.
    if (seeThroughVersion_ != version_) {
        seeThroughVersion_ = version_;
        anySeeThrough_ = std::any_of(pixels_.begin(), pixels_.end(),
                                     [](const Color32& c) { return c.a != 255; });
        seeThrough_.clear();
        if (anySeeThrough_ && w * h <= kMaxTable) {
            // The extra row and column of zeros let a range touching x = 0 or y = 0 be looked up
            // without a special case.
            seeThrough_.assign((w + 1) * (h + 1), 0);
            for (std::size_t y = 0; y < h; ++y) {
                std::uint32_t row = 0;
                for (std::size_t x = 0; x < w; ++x) {
                    row += pixels_[y * w + x].a != 255 ? 1 : 0;
                    seeThrough_[(y + 1) * (w + 1) + x + 1] = seeThrough_[y * (w + 1) + x + 1] + row;
                }
            }
        }
    }
    if (!anySeeThrough_) return true;
    // See-through texels exist but the texture exceeded kMaxTable, so their places are unknown and
    // false is the cautious answer.
    if (seeThrough_.empty()) return false;
    x0 = std::clamp(x0, 0, width_ - 1), x1 = std::clamp(x1, 0, width_ - 1);
    y0 = std::clamp(y0, 0, height_ - 1), y1 = std::clamp(y1, 0, height_ - 1);
    if (x1 < x0 || y1 < y0) return true;
    const auto at = [&](int x, int y) {
        return seeThrough_[static_cast<std::size_t>(y) * (w + 1) + static_cast<std::size_t>(x)];
    };
    // In a 2×2 texture whose only see-through texel is (1, 0), asking about the top row gives 1 -
    // 0 - 1 + 0 = 0, so it is opaque. Unsigned wrap in between cancels out.
    return at(x1 + 1, y1 + 1) - at(x0, y1 + 1) - at(x1 + 1, y0) + at(x0, y0) == 0;
}

bool Texture2D::SavePng(const std::string& path) const {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Debug::LogError(std::string("Texture2D: cannot save PNG: ") + SDL_GetError());
        return false;
    }
    // Files store the top row first.
    for (int y = 0; y < height_; ++y) {
        // With height 4, y = 0 lands in surface row 3. Stepping by pitch allows for padding after
        // each row.
        auto* row =
            static_cast<std::uint8_t*>(surface->pixels) + (height_ - 1 - y) * surface->pitch;
        std::copy_n(
            reinterpret_cast<const std::uint8_t*>(&pixels_[static_cast<std::size_t>(y * width_)]),
            static_cast<std::size_t>(width_) * 4, row);
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Debug::LogError("Texture2D: cannot save " + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine

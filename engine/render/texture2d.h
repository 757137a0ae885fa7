// Texture2D: an RGBA image held on the CPU, drawn by any render device. Pixels are addressed with
// y up (row 0 is the bottom row), like the interface's coordinates. A device uploads the pixels
// the first time it draws the texture and again after Apply.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math/color.h"

namespace engine {

struct GpuTexture;

enum class FilterMode { Point, Bilinear };

class Texture2D : public std::enable_shared_from_this<Texture2D> {
  public:
    // A transparent texture; sizes below 1 become 1.
    Texture2D(int width, int height);
    static std::shared_ptr<Texture2D> Create(int width, int height);
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;

    int width() const { return width_; }
    int height() const { return height_; }

    // Out-of-range reads answer transparent black; out-of-range writes are ignored.
    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 color);
    Color GetPixel(int x, int y) const { return Color::From32(GetPixel32(x, y)); }
    void SetPixel(int x, int y, Color color) { SetPixel32(x, y, color.To32()); }
    // Every pixel, bottom row first.
    std::span<Color32> pixels() { return pixels_; }
    std::span<const Color32> pixels() const { return pixels_; }
    void Fill(Color32 color);

    // Marks the pixels changed, so devices upload them again before the next draw.
    void Apply() { ++version_; }
    std::uint64_t version() const { return version_; }
    // A number no other texture of this run of the program has, so a texture made where a
    // freed one lived is still told apart from it.
    std::uint64_t serial() const { return serial_; }

    // True when every texel of [x0, x1] × [y0, y1] (inclusive, clamped to the texture) is fully
    // opaque, as of the last Apply. Answered from a table made on the first question after a
    // change; a texture above a million texels with a see-through one answers false rather than
    // keep a table that large.
    bool OpaqueIn(int x0, int y0, int x1, int y1) const;

    // Writes the image as PNG; answers false (and logs) on failure.
    bool SavePng(const std::string& path) const;

  private:
    friend class RenderDevice;

    int width_;
    int height_;
    std::vector<Color32> pixels_;
    std::uint64_t version_ = 1;
    std::uint64_t serial_;
    // The uploaded copy on the device that drew it last, and the version it holds.
    mutable std::shared_ptr<GpuTexture> gpu_;
    mutable std::uint64_t gpuVersion_ = 0;
    // Counts of see-through texels below and left of each corner ((width+1) × (height+1)), empty
    // when there are none or the texture is too large, for the version they were counted at.
    mutable std::vector<std::uint32_t> seeThrough_;
    mutable bool anySeeThrough_ = false;
    mutable std::uint64_t seeThroughVersion_ = 0;
};

}  // namespace engine

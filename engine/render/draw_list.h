// DrawList: one frame's drawing kept as commands for our rasteriser instead of drawn at once. A
// window without a GPU compares the new frame's list with the one its pixels show, and redraws
// only the boxes where the two can differ; a frame that changed nothing redraws nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/render/software_rasterizer.h"

namespace engine {

class Texture2D;
enum class FilterMode;

// Output pixels [x0, x1) × [y0, y1), y down.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const {
        return empty() ? 0 : static_cast<long long>(x1 - x0) * static_cast<long long>(y1 - y0);
    }
    PixelBox Intersect(const PixelBox& o) const;
    // The smallest box holding both (an empty box adds nothing).
    PixelBox Union(const PixelBox& o) const;
    bool Overlaps(const PixelBox& o) const { return !Intersect(o).empty(); }
    bool operator==(const PixelBox&) const = default;
};

class DrawList {
  public:
    // Boxes a damage answer is merged down to: replaying the list once per box must stay cheap.
    static constexpr int kMaxDamageBoxes = 8;

    void Reset() { commands_.clear(); }
    bool empty() const { return commands_.empty(); }
    int size() const { return static_cast<int>(commands_.size()); }

    // The rasteriser's calls of the same names, limited to `clip`. A texture that lives in a
    // shared pointer is kept alive by the list; any other must outlive the replay.
    void Clear(const PixelBox& clip, float x0, float y0, float x1, float y1, Color32 color);
    void Fill(const PixelBox& clip, float x0, float y0, float x1, float y1, Color32 color);
    void Copy(const PixelBox& clip, const Texture2D& texture, float x0, float y0, float x1,
              float y1, float u0, float vTop, float u1, float vBottom, Color32 tint);
    void Triangle(const PixelBox& clip, const Texture2D* texture,
                  const SoftwareRasterizer::Vertex& a, const SoftwareRasterizer::Vertex& b,
                  const SoftwareRasterizer::Vertex& c);

    // Draws every command that reaches into `area`, limited to it. Every pixel of the area comes
    // out as a replay of the whole list would leave it, so the list must begin by clearing it.
    // What a later command covers with opaque pixels is left out.
    void Replay(SoftwareRasterizer& raster, const PixelBox& area) const;

    // Boxes covering every pixel that `next` may draw differently from `previous`: the pixels of
    // the commands one list has and the other has not. Commands are matched in order; after a
    // mismatch the walk looks a little ahead in both lists to catch up with inserted or removed
    // commands. Empty when the lists draw the same.
    static std::vector<PixelBox> Damage(const DrawList& previous, const DrawList& next);

  private:
    enum class Kind : std::uint8_t { Clear, Fill, Copy, Triangle };
    struct Command {
        Kind kind = Kind::Clear;
        PixelBox clip;
        // The pixels it can touch, inside the clip.
        PixelBox bounds;
        Color32 color{0, 0, 0, 0};
        const Texture2D* texture = nullptr;
        std::shared_ptr<const Texture2D> keep;
        std::uint64_t serial = 0;
        std::uint64_t version = 0;
        FilterMode filter{};
        // Rectangle and texel range for Clear, Fill and Copy; corners for Triangle.
        float rect[8] = {};
        SoftwareRasterizer::Vertex v[3] = {};
        // Of every field Same compares, so that most unequal commands differ here already.
        std::uint64_t hash = 0;
        // Pixels that come out the command's own, whatever lay below (empty for most).
        PixelBox cover;
    };
    Command& Add(Kind kind, const PixelBox& clip, const Texture2D* texture);
    void AddRect(Kind kind, const PixelBox& clip, float x0, float y0, float x1, float y1,
                 Color32 color);
    void Seal(Command& c);
    static bool Same(const Command& a, const Command& b);

    std::vector<Command> commands_;
    mutable std::vector<std::size_t> coversScratch_;
};

}  // namespace engine

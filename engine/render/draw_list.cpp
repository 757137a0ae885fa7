// DrawList: commands with their pixel bounds, an in-order match of two lists for the
// damage, and the replay limited to a box.
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "engine/render/texture2d.h"

namespace engine {

namespace {

// Pixel coordinates far beyond any output, so casts stay defined for wild input.
constexpr float kFar = 1 << 24;

int FloorPixel(float f) { return static_cast<int>(std::floor(std::clamp(f, -kFar, kFar))); }
int CeilPixel(float f) { return static_cast<int>(std::ceil(std::clamp(f, -kFar, kFar))); }

// The pixels whose centres lie in [x0, x1) × [y0, y1), the rasteriser's rule for rectangles.
PixelBox CentresIn(float x0, float y0, float x1, float y1) {
    return {CeilPixel(x0 - 0.5f), CeilPixel(y0 - 0.5f), CeilPixel(x1 - 0.5f), CeilPixel(y1 - 0.5f)};
}

// Adds a box to a set of disjoint boxes: it swallows every box it overlaps, and when the set
// grows past its limit the two boxes whose union wastes the least area become one.
void AddBox(std::vector<PixelBox>& boxes, PixelBox box) {
    if (box.empty()) return;
    for (std::size_t k = 0; k < boxes.size();) {
        if (boxes[k].Overlaps(box)) {
            box = box.Union(boxes[k]);
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(k));
            k = 0;  // the grown box may now reach boxes already passed
        } else {
            ++k;
        }
    }
    boxes.push_back(box);
    if (static_cast<int>(boxes.size()) <= DrawList::kMaxDamageBoxes) return;
    std::size_t bestP = 0, bestQ = 1;
    long long bestWaste = -1;
    for (std::size_t p = 0; p < boxes.size(); ++p)
        for (std::size_t q = p + 1; q < boxes.size(); ++q) {
            const long long waste =
                boxes[p].Union(boxes[q]).area() - boxes[p].area() - boxes[q].area();
            if (bestWaste < 0 || waste < bestWaste) {
                bestWaste = waste;
                bestP = p;
                bestQ = q;
            }
        }
    const PixelBox merged = boxes[bestP].Union(boxes[bestQ]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bestQ));
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bestP));
    AddBox(boxes, merged);
}

}  // namespace

PixelBox PixelBox::Intersect(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

PixelBox PixelBox::Union(const PixelBox& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

DrawList::Command& DrawList::Add(Kind kind, const PixelBox& clip, const Texture2D* texture) {
    Command& c = commands_.emplace_back();
    c.kind = kind;
    c.clip = clip;
    if (texture) {
        c.texture = texture;
        c.keep = texture->weak_from_this().lock();
        c.serial = texture->serial();
        c.version = texture->version();
        c.filter = texture->filterMode;
    }
    return c;
}

// Mixes the bytes of a value into a running hash, eight at a time.
template <class T>
void Mix(std::uint64_t& h, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t at = 0; at < sizeof(T); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + at, std::min<std::size_t>(8, sizeof(T) - at));
        h = (h ^ word) * 0x100000001B3ull;
        h ^= h >> 29;
    }
}

void DrawList::Seal(Command& c) {
    c.bounds = c.bounds.Intersect(c.clip);
    std::uint64_t h = 0xCBF29CE484222325ull;
    Mix(h, c.kind);
    Mix(h, c.clip);
    Mix(h, c.color);
    Mix(h, c.serial);
    Mix(h, c.version);
    Mix(h, c.filter);
    Mix(h, c.rect);
    Mix(h, c.v);
    c.hash = h;
}

bool DrawList::Same(const Command& a, const Command& b) {
    // The hash first: the damage walk compares many commands that differ, looking ahead.
    return a.hash == b.hash && a.kind == b.kind && a.clip == b.clip && a.color == b.color &&
           a.serial == b.serial && a.version == b.version && a.filter == b.filter &&
           std::memcmp(a.rect, b.rect, sizeof a.rect) == 0 &&
           std::memcmp(a.v, b.v, sizeof a.v) == 0;
}

void DrawList::Clear(const PixelBox& clip, float x0, float y0, float x1, float y1, Color32 color) {
    AddRect(Kind::Clear, clip, x0, y0, x1, y1, color);
}

void DrawList::Fill(const PixelBox& clip, float x0, float y0, float x1, float y1, Color32 color) {
    if (color.a > 0) AddRect(Kind::Fill, clip, x0, y0, x1, y1, color);
}

void DrawList::AddRect(Kind kind, const PixelBox& clip, float x0, float y0, float x1, float y1,
                       Color32 color) {
    Command& c = Add(kind, clip, nullptr);
    c.color = color;
    const float r[4] = {x0, y0, x1, y1};
    std::copy(r, r + 4, c.rect);
    c.bounds = CentresIn(x0, y0, x1, y1);
    Seal(c);
    if (kind == Kind::Clear || color.a == 255) c.cover = c.bounds;
}

void DrawList::Copy(const PixelBox& clip, const Texture2D& texture, float x0, float y0, float x1,
                    float y1, float u0, float vTop, float u1, float vBottom, Color32 tint) {
    if (tint.a == 0) return;
    Command& c = Add(Kind::Copy, clip, &texture);
    c.color = tint;
    const float r[8] = {x0, y0, x1, y1, u0, vTop, u1, vBottom};
    std::copy(r, r + 8, c.rect);
    c.bounds = CentresIn(x0, y0, x1, y1);
    Seal(c);
    // Only a large copy is likely to hide a whole damage box: smaller ones are not asked about.
    constexpr long long kWorthAsking = 64 * 64;
    if (tint.a == 255 && x1 > x0 && y1 > y0 && c.bounds.area() >= kWorthAsking) {
        const auto range = SoftwareRasterizer::SampledTexels(texture, u0, vTop, u1, vBottom);
        if (texture.OpaqueIn(range.minU, range.minV, range.maxU, range.maxV)) c.cover = c.bounds;
    }
}

void DrawList::Triangle(const PixelBox& clip, const Texture2D* texture,
                        const SoftwareRasterizer::Vertex& a, const SoftwareRasterizer::Vertex& b,
                        const SoftwareRasterizer::Vertex& c) {
    Command& t = Add(Kind::Triangle, clip, texture);
    t.v[0] = a;
    t.v[1] = b;
    t.v[2] = c;
    t.bounds = {FloorPixel(std::min({a.x, b.x, c.x})), FloorPixel(std::min({a.y, b.y, c.y})),
                CeilPixel(std::max({a.x, b.x, c.x})), CeilPixel(std::max({a.y, b.y, c.y}))};
    Seal(t);
    // A large opaque face of one colour (the sky, the ground) covers a rectangle inside it: from
    // a corner to the middle of the opposite edge, shrunk until its corner pixels are drawn (the
    // face is convex, so then every pixel of it is).
    constexpr long long kWorthAsking = 64 * 64;
    const bool solid = !texture && a.a >= 1.0f && b.a >= 1.0f && c.a >= 1.0f && a.r == b.r &&
                       a.r == c.r && a.g == b.g && a.g == c.g && a.b == b.b && a.b == c.b;
    if (!solid || t.bounds.area() < kWorthAsking) return;
    const SoftwareRasterizer::Vertex* corner[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        const auto& p = *corner[i];
        const auto& q = *corner[(i + 1) % 3];
        const auto& r = *corner[(i + 2) % 3];
        const float mx = (q.x + r.x) * 0.5f, my = (q.y + r.y) * 0.5f;
        for (float keep : {1.0f, 0.8f, 0.6f}) {
            // The rectangle of the corner and the middle, shrunk about its centre.
            const float cx = (p.x + mx) * 0.5f, cy = (p.y + my) * 0.5f;
            const float hx = std::fabs(mx - p.x) * 0.5f * keep,
                        hy = std::fabs(my - p.y) * 0.5f * keep;
            const PixelBox box = CentresIn(cx - hx, cy - hy, cx + hx, cy + hy).Intersect(t.clip);
            if (box.area() <= t.cover.area()) break;
            auto in = [&](int x, int y) {
                return SoftwareRasterizer::TriangleCovers(a, b, c, x, y);
            };
            if (in(box.x0, box.y0) && in(box.x1 - 1, box.y0) && in(box.x0, box.y1 - 1) &&
                in(box.x1 - 1, box.y1 - 1)) {
                t.cover = box;
                break;
            }
        }
    }
}

void DrawList::Replay(SoftwareRasterizer& raster, const PixelBox& area) const {
    // The opaque commands in the area, from the last: the replay starts at the last one that
    // covers all of it, and any command after that is drawn only where no later one of them
    // covers it (the turntable's model under the store's card is left out).
    std::vector<std::size_t>& covers = coversScratch_;
    covers.clear();
    std::size_t first = 0;
    for (std::size_t k = commands_.size(); k-- > 0;) {
        const Command& c = commands_[k];
        if (!c.cover.Overlaps(area)) continue;
        if (c.cover.Intersect(area) == area) {
            first = k;
            break;
        }
        covers.push_back(k);
    }
    auto draw = [&](const Command& c, const PixelBox& box) {
        const PixelBox clip = c.clip.Intersect(box);
        if (clip.empty()) return;
        raster.SetClip(clip.x0, clip.y0, clip.x1, clip.y1);
        const float* r = c.rect;
        switch (c.kind) {
            case Kind::Clear:
                raster.Clear(r[0], r[1], r[2], r[3], c.color);
                break;
            case Kind::Fill:
                raster.Fill(r[0], r[1], r[2], r[3], c.color);
                break;
            case Kind::Copy:
                raster.Copy(*c.texture, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], c.color);
                break;
            case Kind::Triangle:
                raster.Triangle(c.texture, c.v[0], c.v[1], c.v[2]);
                break;
        }
    };
    for (std::size_t k = first; k < commands_.size(); ++k) {
        const Command& c = commands_[k];
        if (!c.bounds.Overlaps(area)) continue;
        const PixelBox part = c.bounds.Intersect(area);
        // `covers` runs from the last command back; those after this one are at its front.
        while (!covers.empty() && covers.back() <= k) covers.pop_back();
        // The later cover that hides most of the command's part: all of it, or the part is drawn
        // around it (every command draws a pixel the same whatever the clip).
        PixelBox hidden;
        for (std::size_t j : covers) {
            const PixelBox h = commands_[j].cover.Intersect(part);
            if (h.area() > hidden.area()) hidden = h;
        }
        if (hidden == part) continue;
        if (hidden.area() * 4 < part.area()) {
            draw(c, area);
            continue;
        }
        const PixelBox around[4] = {{part.x0, part.y0, part.x1, hidden.y0},
                                    {part.x0, hidden.y1, part.x1, part.y1},
                                    {part.x0, hidden.y0, hidden.x0, hidden.y1},
                                    {hidden.x1, hidden.y0, part.x1, hidden.y1}};
        for (const PixelBox& piece : around)
            if (!piece.empty()) draw(c, piece);
    }
}

std::vector<PixelBox> DrawList::Damage(const DrawList& previous, const DrawList& next) {
    // How far past a mismatch the walk looks for the command to carry on from. A turntable's
    // faces come and go by a handful as it turns; a panel opening adds a few dozen.
    constexpr std::size_t kLookAhead = 64;
    const std::vector<Command>& a = previous.commands_;
    const std::vector<Command>& b = next.commands_;
    // In a run of changed commands (a turning model, a view that pans) looking ahead finds
    // nothing again and again; after a look that found nothing, only every few mismatches look.
    constexpr int kLookEvery = 16;
    std::vector<PixelBox> boxes;
    std::size_t i = 0, j = 0;
    int sinceLook = 0;
    bool lastLookFound = true;
    while (i < a.size() && j < b.size()) {
        if (Same(a[i], b[j])) {
            ++i, ++j;
            lastLookFound = true;
            continue;
        }
        // One command changed (both advance), or some were added (only the new list advances)
        // or removed (only the old one does).
        std::size_t skipA = 1, skipB = 1;
        const bool look = lastLookFound || ++sinceLook >= kLookEvery;
        if (look) {
            sinceLook = 0;
            lastLookFound = false;
        }
        for (std::size_t k = 1; look && k <= kLookAhead; ++k) {
            if (j + k < b.size() && Same(a[i], b[j + k])) {
                skipA = 0, skipB = k;
                lastLookFound = true;
                break;
            }
            if (i + k < a.size() && Same(a[i + k], b[j])) {
                skipA = k, skipB = 0;
                lastLookFound = true;
                break;
            }
        }
        for (std::size_t k = 0; k < skipA; ++k) AddBox(boxes, a[i + k].bounds);
        for (std::size_t k = 0; k < skipB; ++k) AddBox(boxes, b[j + k].bounds);
        i += skipA;
        j += skipB;
    }
    for (; i < a.size(); ++i) AddBox(boxes, a[i].bounds);
    for (; j < b.size(); ++j) AddBox(boxes, b[j].bounds);
    return boxes;
}

}  // namespace engine

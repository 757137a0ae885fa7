// FontLibrary: finds the fonts (fontconfig), measures runs of text and rasterises them. A run is
// split into pieces by the first font that has each character: the Latin font first, then the
// CJK font, so Chinese and Latin mix in one line. Bold Chinese takes the CJK font's bold face when
// one is installed and the size keeps its strokes apart, and the regular weight otherwise, never
// a synthetic bold. Without a CJK font,
// Latin still draws and one warning says so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/render/text_style.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture2D;

struct FontSources {
    // Font files; empty means "ask fontconfig".
    std::string latin;
    std::string latinBold;
    std::string cjk;
    // The CJK bold face, read only with `cjk` given; empty then means "none".
    std::string cjkBold;
    // False leaves the CJK font out (used to check the fallback).
    bool useCjk = true;
};

class FontLibrary {
  public:
    // What one run may make, whatever text it is given: the bytes of text that are set (the rest
    // is dropped at a character boundary) and the width of its texture in pixels, no wider than
    // every renderer we draw with accepts (the glyphs beyond it are left out).
    static constexpr std::size_t kMaxRunBytes = 4096;
    static constexpr int kMaxRunWidth = 8192;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The program's fonts.
    static FontLibrary& Shared();

    // Chooses the fonts again (closing the open ones); they are found on next use.
    void Configure(FontSources sources);
    // Changes each time the fonts change, so caches of rasterised text know to drop them.
    std::uint64_t generation() const { return generation_; }

    bool HasCjk();
    // The files in use (after lookup); empty when none.
    std::string LatinFile();
    std::string CjkFile();

    // Size of the run as Rasterize draws it, so at most kMaxRunWidth wide.
    TextMetrics Measure(std::string_view utf8, const TextStyle& style);
    // White glyphs with coverage in alpha, one line of the style's height and the measured width;
    // null for an empty run or without any font. Within the limits above.
    std::shared_ptr<Texture2D> Rasterize(std::string_view utf8, const TextStyle& style);

  private:
    struct Face {
        std::string file;
        long index = 0;
        bool syntheticBold = false;
    };
    // One piece of a run set in one font.
    struct Piece {
        int face;
        std::string text;
        int width;
    };

    void Load();
    int FaceFor(bool bold, bool cjk, int size) const;
    TTF_Font* Open(int face, int size, bool bold);
    // The run in pieces, cut to the limits above.
    std::vector<Piece> Split(std::string_view utf8, const TextStyle& style);
    // Drops the glyphs of the pieces beyond kMaxRunWidth.
    void CutToWidth(std::vector<Piece>& pieces, const TextStyle& style);
    // Line height, ascent and descent of the style, taken over every font so lines stay even.
    void LineMetrics(const TextStyle& style, int& height, int& ascent, int& descent);

    FontSources sources_;
    bool loaded_ = false;
    bool ttfInit_ = false;
    bool usedFontconfig_ = false;
    // 0 Latin regular, 1 Latin bold, 2 CJK regular, 3 CJK bold (the regular face again when there
    // is no bold one); an empty file means the face is missing.
    Face faces_[4];
    std::map<std::tuple<int, int, bool>, TTF_Font*> open_;
    std::uint64_t generation_ = 1;
};

}  // namespace engine

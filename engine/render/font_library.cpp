// FontLibrary: fontconfig lookup, SDL_ttf fonts per face, size and weight, and run splitting.
#include "engine/render/font_library.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>

#include "engine/log/debug.h"
#include "engine/render/texture2d.h"

namespace engine {

namespace {

constexpr int kLatin = 0, kLatinBold = 1, kCjk = 2, kCjkBold = 3;

// Below this size even a real bold face closes the small counters of dense Chinese characters
// (the boxes of 量 and 置 fill in), so smaller bold Chinese is set in the regular weight.
constexpr int kCjkBoldMinSize = 42;

// Fontconfig keeps its configuration until FcFini; the last library to go releases it, so leak
// checks stay clean and a later library starts fontconfig again.
int g_liveLibraries = 0;

// An empty `file` means nothing was found. `index` picks one face inside a collection file that
// holds several.
struct FoundFont {
    std::string file;
    int index = 0;
    int weight = FC_WEIGHT_REGULAR;
};

// The best installed font for a fontconfig pattern that has every listed character and that
// FreeType can scale (no bitmap-only fonts).
FoundFont FindFont(const char* pattern, std::initializer_list<FcChar32> mustHave, bool& used) {
    // Set before FcInit, so the destructor's FcFini is not skipped when the lookup ends early.
    used = true;
    FoundFont found;
    if (!FcInit()) return found;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return found;
    // Fontconfig expects both substitutions before a sort: this one applies the configured rules,
    // the next fills in the properties the pattern leaves open.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    // Sorted best match first, so the loop can stop at the first font that passes. FcFalse turns
    // trimming off; trimming would drop fonts that add no characters beyond the ones ahead of
    // them.
    FcFontSet* set = FcFontSort(nullptr, pat, FcFalse, nullptr, &result);
    for (int i = 0; set && i < set->nfont && found.file.empty(); ++i) {
        FcPattern* font = set->fonts[i];
        FcChar8* file = nullptr;
        FcBool scalable = FcFalse;
        FcCharSet* chars = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
        // A font that doesn't state the property passes; an explicit false rejects it.
        if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable)
            continue;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) continue;
        bool hasAll = true;
        for (FcChar32 c : mustHave) hasAll = hasAll && FcCharSetHasChar(chars, c);
        if (!hasAll) continue;
        // The path belongs to the font set, so it is copied before the set is destroyed below. A
        // non-empty file also ends the loop.
        found.file = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(font, FC_INDEX, 0, &found.index);
        FcPatternGetInteger(font, FC_WEIGHT, 0, &found.weight);
    }
    if (set) FcFontSetDestroy(set);
    FcPatternDestroy(pat);
    return found;
}

// Decodes one UTF-8 character at `i`, moving `i` past it; malformed bytes read as U+FFFD.
std::uint32_t NextCodepoint(std::string_view s, std::size_t& i) {
    // Requires `i < s.size()`. Every path moves `i` on by at least one byte, so loops over a
    // string end.
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes follow: 0xE4 >> 4 is 0xE, so two. A stray continuation
    // byte such as 0x80 matches no case and gives -1.
    int extra = c < 0x80           ? 0
                : (c >> 5) == 0x6  ? 1
                : (c >> 4) == 0xE  ? 2
                : (c >> 3) == 0x1E ? 3
                                   : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the lead byte. For E4 B8 AD: 0xE4 & 0x0F is 4, then (4 <<
    // 6) | 0x38 is 0x138, then (0x138 << 6) | 0x2D is 0x4E2D.
    std::uint32_t cp = extra == 0 ? c : c & (0x3Fu >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        // Only the lead byte is consumed, so the byte that broke the sequence is read afresh: 0xE4
        // followed by 'A' gives U+FFFD, then 'A'.
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3Fu);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

}  // namespace

FontLibrary::FontLibrary() { ++g_liveLibraries; }

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    if (ttfInit_) TTF_Quit();
    if (--g_liveLibraries == 0 && usedFontconfig_) FcFini();
}

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

// The cache must be emptied along with the sources: its keys hold face, size and weight but no
// file name, so an old entry would keep serving the old file.
void FontLibrary::Configure(FontSources sources) {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    open_.clear();
    sources_ = std::move(sources);
    loaded_ = false;
    ++generation_;
}

void FontLibrary::Load() {
    if (loaded_) return;
    loaded_ = true;
    if (!ttfInit_) {
        if (TTF_Init() != 0) {
            Debug::LogError(std::string("Fonts: cannot start SDL_ttf: ") + TTF_GetError());
            return;
        }
        ttfInit_ = true;
    }
    for (Face& f : faces_) f = Face{};
    auto pick = [this](const std::string& given, const char* pattern,
                       std::initializer_list<FcChar32> chars) {
        return given.empty() ? FindFont(pattern, chars, usedFontconfig_)
                             : FoundFont{given, 0, FC_WEIGHT_REGULAR};
    };
    FoundFont latin = pick(sources_.latin, "sans-serif:lang=en", {'A', 'g', '0'});
    faces_[kLatin] = {latin.file, latin.index, false};
    FoundFont bold = pick(sources_.latinBold, "sans-serif:lang=en:weight=bold", {'A', 'g', '0'});
    if (!sources_.latinBold.empty()) bold.weight = FC_WEIGHT_BOLD;
    // A "bold" match that is not bold is made bold by SDL_ttf instead.
    if (bold.file.empty() || bold.weight < FC_WEIGHT_DEMIBOLD)
        faces_[kLatinBold] = {latin.file, latin.index, true};
    else
        faces_[kLatinBold] = {bold.file, bold.index, false};
    if (sources_.useCjk) {
        // 中 and 國: simplified and traditional Chinese both need the font.
        FoundFont cjk = pick(sources_.cjk, ":lang=zh-cn", {0x4E2D, 0x570B});
        faces_[kCjk] = {cjk.file, cjk.index, false};
        // Bold Chinese comes from a real bold face, at the sizes where its strokes stay apart.
        // SDL_ttf's synthetic bold thickens strokes by a tenth of the size, which closes the
        // narrow gaps of dense characters at every size (背 reads like 青), so without a bold
        // face bold Chinese is set in the regular weight.
        FoundFont cjkBold = sources_.cjk.empty() ? FindFont(":lang=zh-cn:weight=bold",
                                                            {0x4E2D, 0x570B}, usedFontconfig_)
                                                 : FoundFont{sources_.cjkBold, 0, FC_WEIGHT_BOLD};
        if (!cjkBold.file.empty() && cjkBold.weight >= FC_WEIGHT_DEMIBOLD)
            faces_[kCjkBold] = {cjkBold.file, cjkBold.index, false};
        else
            faces_[kCjkBold] = faces_[kCjk];
    }
    if (faces_[kCjk].file.empty())
        Debug::LogWarning(
            "Fonts: no CJK font found (install fonts-wqy-microhei); Chinese text cannot be shown");
    if (faces_[kLatin].file.empty()) {
        // The CJK font has Latin letters too.
        faces_[kLatin] = faces_[kCjk];
        faces_[kLatinBold] = faces_[kCjkBold];
        if (faces_[kLatinBold].file == faces_[kLatin].file) faces_[kLatinBold].syntheticBold = true;
        if (faces_[kLatin].file.empty()) Debug::LogError("Fonts: no font found; text is not drawn");
    }
}

bool FontLibrary::HasCjk() {
    Load();
    return !faces_[kCjk].file.empty();
}

std::string FontLibrary::LatinFile() {
    Load();
    return faces_[kLatin].file;
}

std::string FontLibrary::CjkFile() {
    Load();
    return faces_[kCjk].file;
}

TTF_Font* FontLibrary::Open(int face, int size, bool bold) {
    const Face& f = faces_[face];
    if (f.file.empty()) return nullptr;
    // Clamped before the key is built, so sizes 0 and 1 share one cached font.
    size = std::clamp(size, 1, 1000);
    auto key = std::make_tuple(face, size, bold);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(f.file.c_str(), size, f.index);
    if (!font) {
        Debug::LogError("Fonts: cannot open " + f.file + ": " + TTF_GetError());
    } else if (bold && f.syntheticBold) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    // A font that fails to open stays null, so the error is logged once.
    open_[key] = font;
    return font;
}

int FontLibrary::FaceFor(bool bold, bool cjk, int size) const {
    if (cjk) return bold && size >= kCjkBoldMinSize ? kCjkBold : kCjk;
    return bold ? kLatinBold : kLatin;
}

void FontLibrary::LineMetrics(const TextStyle& style, int& height, int& ascent, int& descent) {
    height = ascent = descent = 0;
    for (bool cjk : {false, true}) {
        TTF_Font* font = Open(FaceFor(style.bold, cjk, style.size), style.size, style.bold);
        if (!font) continue;
        ascent = std::max(ascent, TTF_FontAscent(font));
        descent = std::max(descent, -TTF_FontDescent(font));
        height = std::max(height, TTF_FontLineSkip(font));
    }
    height = std::max(height, ascent + descent);
}

std::vector<FontLibrary::Piece> FontLibrary::Split(std::string_view utf8, const TextStyle& style) {
    std::vector<Piece> pieces;
    if (utf8.size() > kMaxRunBytes) {
        std::size_t end = kMaxRunBytes;
        // Back to the start of the character the limit falls in.
        while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
        utf8 = utf8.substr(0, end);
    }
    TTF_Font* latin = Open(FaceFor(style.bold, false, style.size), style.size, style.bold);
    TTF_Font* cjk = Open(FaceFor(style.bold, true, style.size), style.size, style.bold);
    if (!latin && !cjk) return pieces;
    auto has = [](TTF_Font* font, std::uint32_t cp) {
        return font && TTF_GlyphIsProvided32(font, cp) != 0;
    };
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t start = i;
        const std::uint32_t cp = NextCodepoint(utf8, i);
        int face;
        // Stay in the current font while it has the character, so spaces and punctuation do not
        // split a run needlessly.
        const int cjkFace = FaceFor(style.bold, true, style.size);
        if (!pieces.empty() && has(pieces.back().face == cjkFace ? cjk : latin, cp))
            face = pieces.back().face;
        else if (has(latin, cp))
            face = FaceFor(style.bold, false, style.size);
        else if (has(cjk, cp))
            face = cjkFace;
        else
            face = latin ? FaceFor(style.bold, false, style.size)
                         : cjkFace;  // drawn as the font's box
        if (pieces.empty() || pieces.back().face != face) pieces.push_back({face, "", 0});
        pieces.back().text.append(utf8.substr(start, i - start));
    }
    for (Piece& p : pieces) {
        int h = 0;
        TTF_SizeUTF8(Open(p.face, style.size, style.bold), p.text.c_str(), &p.width, &h);
    }
    CutToWidth(pieces, style);
    return pieces;
}

// Afterwards the widths add up to at most kMaxRunWidth. With pieces of 5000 and 4000, the second
// has 3192 pixels left and is shortened; pieces after it are dropped.
void FontLibrary::CutToWidth(std::vector<Piece>& pieces, const TextStyle& style) {
    int x = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Piece& p = pieces[i];
        if (x + p.width <= kMaxRunWidth) {
            x += p.width;
            continue;
        }
        // Keep the characters of this piece that fit in what is left of the width.
        TTF_Font* font = Open(p.face, style.size, style.bold);
        int extent = 0, count = 0;
        TTF_MeasureUTF8(font, p.text.c_str(), kMaxRunWidth - x, &extent, &count);
        std::size_t bytes = 0;
        // `count` is in characters, so it is walked into a byte length: three Chinese characters
        // make nine bytes.
        for (int c = 0; c < count && bytes < p.text.size(); ++c) NextCodepoint(p.text, bytes);
        p.text.resize(bytes);
        int h = 0;
        p.width = 0;
        if (!p.text.empty()) TTF_SizeUTF8(font, p.text.c_str(), &p.width, &h);
        p.width = std::min(p.width, kMaxRunWidth - x);
        pieces.resize(p.text.empty() ? i : i + 1);
        return;
    }
}

// Empty text still gets the style's line height, with width 0.
TextMetrics FontLibrary::Measure(std::string_view utf8, const TextStyle& style) {
    Load();
    TextMetrics m;
    int height, ascent, descent;
    LineMetrics(style, height, ascent, descent);
    m.height = static_cast<float>(height);
    m.ascent = static_cast<float>(ascent);
    m.descent = static_cast<float>(descent);
    int width = 0;
    for (const Piece& p : Split(utf8, style)) width += p.width;
    m.width = static_cast<float>(width);
    return m;
}

std::shared_ptr<Texture2D> FontLibrary::Rasterize(std::string_view utf8, const TextStyle& style) {
    Load();
    std::vector<Piece> pieces = Split(utf8, style);
    int width = 0;
    for (const Piece& p : pieces) width += p.width;
    if (width <= 0) return nullptr;
    int height, ascent, descent;
    LineMetrics(style, height, ascent, descent);
    auto texture = Texture2D::Create(width, height);
    int x = 0;
    for (const Piece& p : pieces) {
        TTF_Font* font = Open(p.face, style.size, style.bold);
        SDL_Surface* glyphs =
            TTF_RenderUTF8_Blended(font, p.text.c_str(), SDL_Color{255, 255, 255, 255});
        // A piece that can't be drawn still advances `x`, so the following ones stay where they
        // were measured.
        if (!glyphs) {
            x += p.width;
            continue;
        }
        // Converted so that alpha is known to sit in the top eight bits of each pixel, which the
        // loop below reads.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(glyphs);
        if (!argb) {
            x += p.width;
            continue;
        }
        // Pieces share one baseline, `ascent` below the top of the line.
        const int top = ascent - TTF_FontAscent(font);
        for (int sy = 0; sy < argb->h; ++sy) {
            const int y = height - 1 - (top + sy);  // texture rows count from the bottom
            if (y < 0 || y >= height) continue;
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(argb->pixels) + sy * argb->pitch);
            // The surface may be wider than the space left in the texture, so the bound on `x +
            // sx` is needed.
            for (int sx = 0; sx < argb->w && x + sx < width; ++sx) {
                const auto alpha = static_cast<std::uint8_t>(row[sx] >> 24);
                if (alpha == 0) continue;
                // Where neighbouring pieces overlap, the stronger coverage wins instead of the
                // later piece erasing the earlier.
                Color32 prev = texture->GetPixel32(x + sx, y);
                texture->SetPixel32(x + sx, y, {255, 255, 255, std::max(prev.a, alpha)});
            }
        }
        SDL_FreeSurface(argb);
        x += p.width;
    }
    texture->name = std::string(utf8);
    return texture;
}

}  // namespace engine

// RichText: a single pass with a stack per tag kind, so a closing tag always ends the latest
// open tag of its own kind.
#include "engine/ui/rich_text.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace engine {

namespace {

// Splits marked-up text into styled spans in one left-to-right pass. Scan finds the brackets,
// ReadTag decides whether what they enclose is a known tag, and Parse keeps the open tags and
// builds the spans. Scan offers a tag to Parse twice: first as a probe that may refuse it, then,
// once the text before it has been handed over, to apply it. That order matters because a piece
// takes its style from the tags open when it arrives. StripTags runs the same path and keeps only
// the text.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Removes one pair of matching quotes. The length check keeps a lone quote character from serving
// as both ends.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

enum class Kind { Color, Size, Bold, Italic };

// An opening tag fills only the field of its own kind, color or size; a closing tag fills neither.
struct Tag {
    Kind kind;
    bool closing = false;
    Color color;
    int size = 0;
};

// Reads the tag between '<' and '>' (exclusive); false when it is not a known, well-formed tag.
bool ReadTag(std::string_view body, Tag& tag) {
    if (body.empty()) return false;
    tag.closing = body.front() == '/';
    if (tag.closing) body.remove_prefix(1);
    std::size_t eq = body.find('=');
    std::string name = Lower(body.substr(0, eq));
    std::string_view value =
        eq == std::string_view::npos ? std::string_view() : body.substr(eq + 1);
    if (tag.closing && eq != std::string_view::npos) return false;
    if (name == "b" || name == "i") {
        // The position is tested as well, so a bold tag written with '=' and nothing after it is
        // refused.
        if (!value.empty() || eq != std::string_view::npos) return false;
        tag.kind = name == "b" ? Kind::Bold : Kind::Italic;
        return true;
    }
    if (name == "color") {
        tag.kind = Kind::Color;
        // A closing tag needs no value. An opening one without a value fails in ParseColor, since
        // an empty name matches nothing, and stays in the text.
        return tag.closing || RichText::ParseColor(Unquote(value), tag.color);
    }
    if (name == "size") {
        tag.kind = Kind::Size;
        if (tag.closing) return true;
        value = Unquote(value);
        int n = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        tag.size = n;
        // The whole value must be a positive number: 20px is refused because parsing stops at the
        // p, and a number too large for int because from_chars reports an error.
        return ec == std::errc() && end == value.data() + value.size() && n > 0;
    }
    return false;
}

// Also the entry type of Parse's stacks, where only the field belonging to the stack is read: size
// from sizes, color from colors. For bold and italic the mere presence of an entry counts.
struct Style {
    int size;
    bool bold;
    bool italic;
    bool hasColor;
    Color color;
};

template <typename OnText, typename OnTag>
void Scan(std::string_view text, OnText onText, OnTag onTag) {
    std::size_t i = 0, literalStart = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::size_t close = text.find('>', i + 1);
        // Another '<' before the '>' makes the first one plain text, so a less-than sign in a
        // sentence does not swallow a real tag that follows it.
        std::size_t reopen = text.find('<', i + 1);
        Tag tag;
        if (close == std::string_view::npos ||
            (reopen != std::string_view::npos && reopen < close) ||
            !ReadTag(text.substr(i + 1, close - i - 1), tag) || !onTag(tag, true)) {
            // literalStart stays put, so the refused '<' becomes part of the surrounding literal
            // run.
            ++i;
            continue;
        }
        if (i > literalStart) onText(text.substr(literalStart, i - literalStart));
        onTag(tag, false);
        i = close + 1;
        literalStart = i;
    }
    if (literalStart < text.size()) onText(text.substr(literalStart));
}

}  // namespace

// Writes `color` only on success. Letters count in either case, both as hex digits and in names.
bool RichText::ParseColor(std::string_view value, Color& color) {
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        int digits[8] = {};
        for (std::size_t k = 0; k < hex.size() && k < 8; ++k) digits[k] = Hex(hex[k]);
        for (std::size_t k = 0; k < hex.size() && k < 8; ++k) {
            if (digits[k] < 0) return false;
        }
        auto byte = [&](int hi, int lo) { return static_cast<float>(hi * 16 + lo) / 255.0f; };
        switch (hex.size()) {
            case 3:
                // Each short digit is doubled: #f80 reads as ff, 88 and 00, giving 1, 136/255 and
                // 0.
                color = Color(byte(digits[0], digits[0]), byte(digits[1], digits[1]),
                              byte(digits[2], digits[2]), 1.0f);
                return true;
            case 6:
            case 8:
                color = Color(byte(digits[0], digits[1]), byte(digits[2], digits[3]),
                              byte(digits[4], digits[5]),
                              hex.size() == 8 ? byte(digits[6], digits[7]) : 1.0f);
                return true;
            default:
                return false;
        }
    }
    static const std::pair<const char*, std::uint32_t> kNames[] = {
        {"black", 0x000000},  {"white", 0xffffff},   {"red", 0xff0000},    {"green", 0x008000},
        {"lime", 0x00ff00},   {"blue", 0x0000ff},    {"yellow", 0xffff00}, {"cyan", 0x00ffff},
        {"aqua", 0x00ffff},   {"magenta", 0xff00ff}, {"orange", 0xffa500}, {"grey", 0x808080},
        {"gray", 0x808080},   {"purple", 0x800080},  {"brown", 0xa52a2a},  {"silver", 0xc0c0c0},
        {"maroon", 0x800000}, {"navy", 0x000080},    {"olive", 0x808000},  {"teal", 0x008080},
    };
    std::string name = Lower(value);
    for (const auto& [n, rgb] : kNames) {
        if (name == n) {
            color = Color::FromHex(rgb);
            return true;
        }
    }
    return false;
}

std::vector<TextSpan> RichText::Parse(std::string_view text, int size, bool bold,
                                      bool supportRichText) {
    std::vector<TextSpan> spans;
    Style base{size, bold, false, false, Color::white()};
    auto add = [&spans](std::string_view piece, const Style& s) {
        if (piece.empty()) return;
        if (!spans.empty()) {
            TextSpan& last = spans.back();
            if (last.size == s.size && last.bold == s.bold && last.italic == s.italic &&
                last.hasColor == s.hasColor && (!s.hasColor || last.color == s.color)) {
                last.text.append(piece);
                return;
            }
        }
        spans.push_back({std::string(piece), s.size, s.bold, s.italic, s.hasColor, s.color});
    };
    if (!supportRichText) {
        add(text, base);
        return spans;
    }
    // One stack per kind lets tags overlap: with bold opened and then italic, closing bold leaves
    // italic open for the text that follows.
    std::vector<Style> colors, sizes, bolds, italics;
    auto current = [&]() {
        Style s = base;
        if (!sizes.empty()) s.size = sizes.back().size;
        if (!bolds.empty()) s.bold = true;
        if (!italics.empty()) s.italic = true;
        if (!colors.empty()) {
            s.hasColor = true;
            s.color = colors.back().color;
        }
        return s;
    };
    auto stackOf = [&](Kind k) -> std::vector<Style>& {
        switch (k) {
            case Kind::Color:
                return colors;
            case Kind::Size:
                return sizes;
            case Kind::Bold:
                return bolds;
            case Kind::Italic:
                break;
        }
        return italics;
    };
    Scan(
        text, [&](std::string_view piece) { add(piece, current()); },
        [&](const Tag& tag, bool probe) {
            std::vector<Style>& stack = stackOf(tag.kind);
            // A closing tag with nothing of its kind open is refused here, which keeps it as text
            // and makes the pop_back below valid.
            if (probe) return !tag.closing || !stack.empty();
            if (tag.closing) {
                stack.pop_back();
            } else {
                Style s = base;
                s.size = tag.size;
                s.color = tag.color;
                stack.push_back(s);
            }
            return true;
        });
    return spans;
}

// The size and weight passed in only label the spans and cannot change the text. A tag left
// unclosed is removed as well.
std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const TextSpan& s : Parse(text, 14, false)) out += s.text;
    return out;
}

}  // namespace engine

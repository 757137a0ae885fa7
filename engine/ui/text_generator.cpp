// TextGenerator: spans are cut into atoms (a word with its trailing spaces, a single Chinese
// character, or a line break), atoms are packed greedily into lines, and neighbouring atoms of one
// style are joined again into runs, each measured once for drawing.
#include "engine/ui/text_generator.h"

#include <algorithm>
#include <map>

#include "engine/render/text_cache.h"
#include "engine/ui/rich_text.h"

namespace engine {

namespace {

// Length in bytes of the UTF-8 character starting with `lead`.
std::size_t CharLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // A stray continuation byte or invalid lead counts as one byte, so callers' loops still
    // advance.
    return 1;
}

// Chinese, Japanese and full-width characters may break anywhere: three- and four-byte UTF-8
// characters from U+2E80 up.
bool BreaksAnywhere(std::string_view s, std::size_t i) {
    auto lead = static_cast<unsigned char>(s[i]);
    if (lead >= 0xF0) return true;
    if (lead >= 0xE0 && i + 1 < s.size()) {
        // The third byte is left out: it holds only the low six bits, which are zero in 0x2E80, so
        // the comparison is still exact. E4 B8 AD gives 0x4E00 here, which may break.
        unsigned cp =
            ((lead & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6);
        return cp >= 0x2E80;
    }
    return false;
}

// `width` includes `trailingSpace`; their difference is the visible width that wrapping tests.
struct Atom {
    std::string text;
    int span;  // index into the spans
    bool lineBreak = false;
    float width = 0.0f;
    float trailingSpace = 0.0f;  // width of the atom's trailing spaces
};

// Cuts each span separately, so an atom has one style. "ab  cd" followed by a line break gives "ab
// ", "cd" and a break; leading spaces form an atom of their own. Carriage returns are dropped, so
// "\r\n" is a single break. Apart from breaks, no atom is empty, which the measuring step relies
// on.
std::vector<Atom> Atoms(const std::vector<TextSpan>& spans) {
    std::vector<Atom> atoms;
    for (int k = 0; k < static_cast<int>(spans.size()); ++k) {
        std::string_view s = spans[static_cast<std::size_t>(k)].text;
        std::size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                atoms.push_back({"", k, true});
                ++i;
                continue;
            }
            if (s[i] == '\r') {
                ++i;
                continue;
            }
            std::size_t start = i;
            if (BreaksAnywhere(s, i)) {
                i += CharLength(static_cast<unsigned char>(s[i]));
            } else {
                while (i < s.size() && s[i] != ' ' && s[i] != '\n' && s[i] != '\r' &&
                       !BreaksAnywhere(s, i)) {
                    i += CharLength(static_cast<unsigned char>(s[i]));
                }
            }
            while (i < s.size() && s[i] == ' ') ++i;
            atoms.push_back({std::string(s.substr(start, i - start)), k});
        }
    }
    return atoms;
}

TextStyle StyleOf(const TextSpan& span) { return TextStyle{span.size, span.bold}; }

}  // namespace

TextGenerator::Measure TextGenerator::DefaultMeasure() {
    return [](std::string_view text, const TextStyle& style) {
        return TextCache::Shared().Measure(text, style);
    };
}

std::vector<TextLine> TextGenerator::Generate(std::string_view text,
                                              const TextGenerationSettings& settings,
                                              const Measure& measure) {
    std::vector<TextSpan> spans =
        RichText::Parse(text, settings.fontSize, settings.bold, settings.richText);
    std::vector<Atom> atoms = Atoms(spans);

    // A space is measured once per style to get its height and descent, so line heights depend on
    // the styles used and not on the letters. References handed out stay valid as entries are
    // added, because a std::map does not move its elements.
    std::map<std::pair<int, bool>, TextMetrics> lineMetrics;
    auto metricsOf = [&](const TextStyle& style) -> const TextMetrics& {
        auto key = std::make_pair(style.size, style.bold);
        auto it = lineMetrics.find(key);
        if (it == lineMetrics.end()) it = lineMetrics.emplace(key, measure(" ", style)).first;
        return it->second;
    };

    for (Atom& a : atoms) {
        if (a.lineBreak) continue;
        TextStyle style = StyleOf(spans[static_cast<std::size_t>(a.span)]);
        a.width = measure(a.text, style).width;
        std::size_t trimmed = a.text.find_last_not_of(' ');
        // An atom of spaces alone has an empty core, so its whole width is trailing space.
        // Otherwise the difference is taken: "ab " at 25 and "ab" at 20 leave 5.
        if (trimmed != a.text.size() - 1) {
            std::string core = trimmed == std::string::npos ? "" : a.text.substr(0, trimmed + 1);
            a.trailingSpace = a.width - (core.empty() ? 0.0f : measure(core, style).width);
        }
    }

    // Split atoms that alone are wider than the line into their characters.
    bool wrap = settings.wrap && settings.wrapWidth > 0.0f;
    if (wrap) {
        std::vector<Atom> split;
        for (Atom& a : atoms) {
            // Only the visible width counts, so a word is not split merely because its trailing
            // spaces stick out.
            if (a.lineBreak || a.width - a.trailingSpace <= settings.wrapWidth ||
                a.text.size() <= 1) {
                split.push_back(std::move(a));
                continue;
            }
            TextStyle style = StyleOf(spans[static_cast<std::size_t>(a.span)]);
            for (std::size_t i = 0; i < a.text.size();) {
                std::size_t n = CharLength(static_cast<unsigned char>(a.text[i]));
                // Steps by whole UTF-8 characters, so a multi-byte character is not cut apart.
                Atom c{a.text.substr(i, n), a.span};
                c.width = measure(c.text, style).width;
                if (c.text == " ") c.trailingSpace = c.width;
                split.push_back(std::move(c));
                i += n;
            }
        }
        atoms = std::move(split);
    }

    // Pack atoms into lines.
    std::vector<std::vector<const Atom*>> packed(1);
    float lineWidth = 0.0f;
    // Lines hold pointers into `atoms`, so the vector must not change from here on.
    for (const Atom& a : atoms) {
        if (a.lineBreak) {
            // A break opens a line even if nothing follows, so a final line break leaves an empty
            // last line. Empty text still yields one line, since `packed` starts with one.
            packed.emplace_back();
            lineWidth = 0.0f;
            continue;
        }
        // Trailing spaces may hang over the edge: at wrapWidth 100, a line of 80 takes an atom of
        // width 25 with 5 of trailing space, since 100 is visible. The first atom of a line is
        // placed however wide it is, which avoids an empty line before it. The 0.01 absorbs
        // rounding.
        if (wrap && !packed.back().empty() &&
            lineWidth + a.width - a.trailingSpace > settings.wrapWidth + 0.01f) {
            packed.emplace_back();
            lineWidth = 0.0f;
        }
        packed.back().push_back(&a);
        lineWidth += a.width;
    }

    TextStyle baseStyle{settings.fontSize, settings.bold};
    std::vector<TextLine> lines;
    lines.reserve(packed.size());
    for (const auto& lineAtoms : packed) {
        TextLine line;
        const TextMetrics& base = metricsOf(baseStyle);
        float ascent = 0, descent = 0;
        // An empty line has no runs to size it, so it takes the base style's height.
        if (lineAtoms.empty()) {
            ascent = base.height - base.descent;
            descent = base.descent;
        }
        for (std::size_t i = 0; i < lineAtoms.size(); ++i) {
            const TextSpan& span = spans[static_cast<std::size_t>(lineAtoms[i]->span)];
            TextStyle style = StyleOf(span);
            // Colours are compared only when the span has one; an uncoloured run's colour means
            // nothing.
            bool same = !line.runs.empty() && line.runs.back().style == style &&
                        line.runs.back().hasColor == span.hasColor &&
                        (!span.hasColor || line.runs.back().color == span.color);
            if (!same) {
                TextRun run;
                run.style = style;
                run.hasColor = span.hasColor;
                run.color = span.color;
                line.runs.push_back(std::move(run));
            }
            line.runs.back().text += lineAtoms[i]->text;
        }
        // Spaces at the end of a wrapped line take no room.
        if (wrap && !line.runs.empty()) {
            std::string& last = line.runs.back().text;
            std::size_t keep = last.find_last_not_of(' ');
            // A run made only of spaces is left as it is.
            if (keep != std::string::npos && keep + 1 < last.size()) {
                last.erase(keep + 1);
            }
        }
        float x = 0.0f;
        for (TextRun& run : line.runs) {
            // Measured again as a whole, since atoms were joined and end spaces may have been cut;
            // each run starts where the one before it ends.
            TextMetrics m = measure(run.text, run.style);
            const TextMetrics& lm = metricsOf(run.style);
            run.x = x;
            run.width = m.width;
            run.descent = lm.descent;
            x += m.width;
            ascent = std::max(ascent, lm.height - lm.descent);
            descent = std::max(descent, lm.descent);
        }
        line.width = x;
        line.height = ascent + descent;
        line.baseline = descent;
        lines.push_back(std::move(line));
    }
    return lines;
}

// The first line counts in full and spacing scales the later ones, as in Text::Draw. No lines give
// 0.
float TextGenerator::TotalHeight(const std::vector<TextLine>& lines, float lineSpacing) {
    float total = 0.0f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        total += i == 0 ? lines[i].height : lines[i].height * lineSpacing;
    }
    return total;
}

float TextGenerator::MaxWidth(const std::vector<TextLine>& lines) {
    float w = 0.0f;
    for (const TextLine& l : lines) w = std::max(w, l.width);
    return w;
}

}  // namespace engine

// Text: two cached layouts (as drawn, and unwrapped for the preferred width), each recomputed only
// when its inputs change.
#include "engine/ui/text.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/render_device.h"
#include "engine/ui/detail/ui_matrix.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"

namespace engine {

// Each of these changes the text's preferred size, so its layout is marked too.
void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    SetAllDirty();
}
void Text::SetFontSize(int size) {
    // Clamped before the comparison, so asking for 0 when the size is already 1 changes nothing.
    size = size < 1 ? 1 : size;
    if (size == fontSize_) return;
    fontSize_ = size;
    SetAllDirty();
}
void Text::SetFontStyle(FontStyle style) {
    if (style == fontStyle_) return;
    fontStyle_ = style;
    SetAllDirty();
}
void Text::SetSupportRichText(bool value) {
    if (value == supportRichText_) return;
    supportRichText_ = value;
    SetAllDirty();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode == horizontalOverflow_) return;
    horizontalOverflow_ = mode;
    SetAllDirty();
}
void Text::SetLineSpacing(float value) {
    if (value == lineSpacing_) return;
    lineSpacing_ = value;
    SetAllDirty();
}

void Text::SetBestFit(bool enabled, int minSize) {
    bestFit_ = enabled;
    bestFitMin_ = minSize < 1 ? 1 : minSize;
    // Preferred sizes are computed at fontSize_ whether or not best fit is on, so the layout need
    // not be marked. fit_ needs no reset, since it is compared with its inputs on each use.
    SetVerticesDirty();
}

int Text::fittedFontSize() const {
    if (!bestFit_ || text_.empty()) return fontSize_;
    RectTransform* rt = rectTransform();
    if (!rt) return fontSize_;
    const Rect r = rt->rect();
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    // A minimum above fontSize_ is lowered to it: with fontSize_ 14 and a minimum of 20 the range
    // is just 14.
    const int lowest = bestFitMin_ < fontSize_ ? bestFitMin_ : fontSize_;
    // Everything that can change the choice must be compared here. Alignment and vertical overflow
    // are left out because the fit test does not use them.
    if (fit_.valid && fit_.text == text_ && fit_.maxSize == fontSize_ && fit_.minSize == lowest &&
        fit_.bold == bold() && fit_.rich == supportRichText_ && fit_.wrap == wrap &&
        fit_.lineSpacing == lineSpacing_ && fit_.width == r.width && fit_.height == r.height)
        return fit_.size;
    // Trials are laid out in probe_, so they do not overwrite the drawn layout. Half a unit of
    // slack is allowed each way.
    auto fits = [&](int size) {
        const std::vector<TextLine>& lines = Layout(probe_, wrap, r.width, size);
        return TextGenerator::MaxWidth(lines) <= r.width + 0.5f &&
               TextGenerator::TotalHeight(lines, lineSpacing_) <= r.height + 0.5f;
    };
    // Fitting only gets easier as the size falls, so the largest size that fits is found by
    // halving the range.
    int size = fontSize_;
    if (!fits(size)) {
        // Starting from `lowest` gives the answer when nothing fits. With sizes 10 to 14 where 12
        // is the largest that fits, 14 fails, then 11 fits, 12 fits and 13 fails, leaving 12.
        int lo = lowest, hi = fontSize_ - 1;
        size = lowest;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            if (fits(mid)) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    fit_ = {true, text_,        fontSize_, lowest,   bold(), supportRichText_,
            wrap, lineSpacing_, r.width,   r.height, size};
    return size;
}

// Returns the cache's lines when every input matches, else generates them again. The reference
// points into `cache`, so the next call that recomputes the same cache replaces its contents. Line
// spacing is not an input, because it is applied later when heights are added up.
const std::vector<TextLine>& Text::Layout(Cache& cache, bool wrap, float width, int size) const {
    // The width has no effect without wrapping; setting it to 0 keeps the cache valid when the
    // rectangle is resized.
    if (!wrap) width = 0.0f;
    if (cache.valid && cache.text == text_ && cache.size == size && cache.bold == bold() &&
        cache.rich == supportRichText_ && cache.wrap == wrap && cache.width == width) {
        return cache.lines;
    }
    TextGenerationSettings settings;
    settings.fontSize = size;
    settings.bold = bold();
    settings.richText = supportRichText_;
    settings.wrap = wrap;
    settings.wrapWidth = width;
    static const TextGenerator::Measure measure = TextGenerator::DefaultMeasure();
    cache.lines = TextGenerator::Generate(text_, settings, measure);
    cache.valid = true;
    cache.text = text_;
    cache.size = size;
    cache.bold = bold();
    cache.rich = supportRichText_;
    cache.wrap = wrap;
    cache.width = width;
    ++layoutCount_;
    return cache.lines;
}

const std::vector<TextLine>& Text::lines() const {
    RectTransform* rt = rectTransform();
    float width = rt ? rt->rect().width : 0.0f;
    return Layout(drawn_, horizontalOverflow_ == HorizontalWrapMode::Wrap, width, fittedFontSize());
}

float Text::preferredWidth() const {
    if (text_.empty()) return 0.0f;
    // A cache of its own keeps this unwrapped layout and the drawn one from evicting each other.
    return TextGenerator::MaxWidth(Layout(unwrapped_, false, 0.0f, fontSize_));
}

float Text::preferredHeight() const {
    if (text_.empty()) return 0.0f;
    // Without best fit the fitted size is fontSize_, so measuring and drawing share one layout.
    if (!bestFit_) return TextGenerator::TotalHeight(lines(), lineSpacing_);
    // Layouts and fitters size a best-fit text by the size it asks for, never by the fitted one,
    // which itself depends on the rectangle they set.
    RectTransform* rt = rectTransform();
    const float width = rt ? rt->rect().width : 0.0f;
    return TextGenerator::TotalHeight(
        Layout(natural_, horizontalOverflow_ == HorizontalWrapMode::Wrap, width, fontSize_),
        lineSpacing_);
}

void Text::Draw(RenderDevice& device, const detail::UiMatrix& world, float alpha) {
    if (text_.empty()) return;
    Color base = FinalColor(color(), alpha);
    if (base.a <= 0.0f) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    const std::vector<TextLine>& drawn = lines();
    float total = TextGenerator::TotalHeight(drawn, lineSpacing_);
    float fx = HorizontalFraction(alignment_);
    float fy = VerticalFraction(alignment_);
    // Top of the block: flush with the top, centred, or flush with the bottom.
    float top = r.yMax() - (r.height - total) * fy;
    float scale = std::sqrt(world.ax.x * world.ax.x + world.ax.y * world.ax.y);
    // Draws every run moved by `offset`, in the runs' own colours or all in `flat`.
    auto drawRuns = [&](Vector2 offset, const Color* flat) {
        float y = top;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const TextLine& line = drawn[i];
            float advance = i == 0 ? line.height : line.height * lineSpacing_;
            y -= advance;
            // Truncation drops lines that do not fit, but the first line always shows.
            if (verticalOverflow_ == VerticalWrapMode::Truncate && i > 0 && y < r.yMin() - 0.5f)
                break;
            float left = r.xMin() + (r.width - line.width) * fx;
            for (const TextRun& run : line.runs) {
                Color c = base;
                if (flat) {
                    c = *flat;
                } else if (run.hasColor) {
                    c = FinalColor(run.color, alpha);
                    c.a *= color().a;
                }
                Vector3 local(left + run.x + offset.x, y + line.baseline - run.descent + offset.y,
                              0.0f);
                Vector3 origin = world.Apply(local);
                device.DrawText(run.text, run.style, Vector2(origin.x, origin.y), c, scale);
            }
        }
    };
    // Shadows and outlines on this object stand behind the letters.
    for (const Ref<Shadow>& effect : GetComponents<Shadow>()) {
        if (!effect || !effect->enabled()) continue;
        Color c = FinalColor(effect->effectColor(), alpha);
        if (effect->useGraphicAlpha()) c.a *= color().a;
        if (c.a <= 0.0f) continue;
        for (Vector2 offset : effect->Offsets()) drawRuns(offset, &c);
    }
    drawRuns(Vector2(0, 0), nullptr);
}

}  // namespace engine

// Text: a graphic that shows a string in the program's fonts, with rich-text markup, alignment in
// its rectangle, wrapping or overflow across, truncation or overflow down, and a line spacing
// factor. Its preferred width is the unwrapped width, so a size fitter can fit it. The layout is
// kept until something it depends on changes, and drawn runs come from the shared glyph cache, so
// a text that does not change is never set or rasterised again.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/layout_interfaces.h"
#include "engine/ui/maskable_graphic.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/text_generator.h"

namespace engine {

class Text : public MaskableGraphic, public ILayoutElement {
  public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    Text() = default;

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor anchor) { alignment_ = anchor; }
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool value);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float value);

    // Best fit: the text is set at the largest size from `fontSize` down to `minSize` at which
    // its lines fit the rectangle (wrapped at its width when wrapping, else unwrapped), and at
    // `minSize` when none does. Off by default; `fontSize` stays the size asked for.
    bool resizeTextForBestFit() const { return bestFit_; }
    int resizeTextMinSize() const { return bestFitMin_; }
    void SetBestFit(bool enabled, int minSize = 10);
    // The size the text is set at now: `fontSize`, or the best fit's choice.
    int fittedFontSize() const;

    // Layout: preferred width is the widest line without wrapping, preferred height the height
    // of the lines wrapped at the current width, both at `fontSize` (never the fitted size).
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;

    // The lines as they are drawn now (wrapped at the rectangle's width when wrapping).
    const std::vector<TextLine>& lines() const;
    // How many times the layout was computed (a text that does not change keeps its layout).
    int layoutCount() const { return layoutCount_; }

  protected:
    void Draw(RenderDevice& device, const detail::UiMatrix& world, float alpha) override;
    void OnPopulateMesh(VertexHelper& vh) override { vh.Clear(); }

  private:
    struct Cache {
        bool valid = false;
        std::string text;
        int size = 0;
        bool bold = false;
        bool rich = true;
        bool wrap = false;
        float width = 0.0f;
        std::vector<TextLine> lines;
    };
    const std::vector<TextLine>& Layout(Cache& cache, bool wrap, float width, int size) const;
    // The best fit's choice and what it was chosen for.
    struct Fit {
        bool valid = false;
        std::string text;
        int maxSize = 0;
        int minSize = 0;
        bool bold = false;
        bool rich = true;
        bool wrap = false;
        float lineSpacing = 1.0f;
        float width = 0.0f;
        float height = 0.0f;
        int size = 0;
    };
    bool bold() const {
        return fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    }

    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool supportRichText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.0f;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    mutable Cache drawn_;
    mutable Cache unwrapped_;
    mutable Cache probe_;
    mutable Cache natural_;
    mutable Fit fit_;
    mutable int layoutCount_ = 0;
};

}  // namespace engine

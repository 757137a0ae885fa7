// Best fit: a text too big for its box is set at the largest size that fits (wrapped where it
// wraps), never below its floor, and layouts keep sizing it by the size it asks for.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "engine/ui/text_generator.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine::uitest {
namespace {

class BestFit : public UiScene {
  protected:
    Ref<Text> Make(Vector2 box, const std::string& value, int size, bool wrap, int floor) {
        RectTransform* rt = At("Label", {540, 1080}, box);
        Ref<Text> text = rt->gameObject()->AddComponent<Text>();
        text->SetText(value);
        text->SetFontSize(size);
        text->SetHorizontalOverflow(wrap ? Text::HorizontalWrapMode::Wrap
                                         : Text::HorizontalWrapMode::Overflow);
        text->SetBestFit(true, floor);
        return text;
    }
    static bool Fits(const Text& t, Vector2 box) {
        return TextGenerator::MaxWidth(t.lines()) <= box.x + 0.5f &&
               TextGenerator::TotalHeight(t.lines(), t.lineSpacing()) <= box.y + 0.5f;
    }
};

TEST_F(BestFit, ATextShrinksToTheLargestSizeThatFitsItsBoxAndNoFurther) {
    struct Case {
        const char* what;
        Vector2 box;
        const char* text;
        bool wrap;
        int floor;
        bool shrinks;  // whether the asked size is too big
        bool fits;     // whether some size down to the floor fits
    };
    const Case cases[] = {
        {"fits as asked", {600, 100}, "Start", false, 10, false, true},
        {"too wide", {300, 100}, "Advanced Weapon Cache", false, 10, true, true},
        {"too tall", {900, 30}, "Stage", false, 10, true, true},
        {"wraps into a tall box", {300, 400}, "Advanced Weapon Cache", true, 10, false, true},
        {"wraps but still too tall", {300, 70}, "Advanced Weapon Cache", true, 10, true, true},
        {"cannot fit above the floor", {40, 100}, "Advanced Weapon Cache", false, 30, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<Text> text = Make(c.box, c.text, 54, c.wrap, c.floor);
        const int fitted = text->fittedFontSize();
        EXPECT_EQ(fitted < 54, c.shrinks);
        EXPECT_GE(fitted, c.floor);
        EXPECT_EQ(Fits(*text, c.box), c.fits);
        if (c.fits && fitted < 54) {
            // One size larger would no longer fit.
            text->SetBestFit(false);
            text->SetFontSize(fitted + 1);
            EXPECT_FALSE(Fits(*text, c.box));
        }
        text->gameObject()->SetActive(false);
    }
}

TEST_F(BestFit, LayoutsSeeTheAskedSizeAndAChangeOfTextFitsAgain) {
    Ref<Text> text = Make({300, 100}, "Advanced Weapon Cache", 54, false, 10);
    const float fittedWidth = TextGenerator::MaxWidth(text->lines());
    EXPECT_LE(fittedWidth, 300.5f);
    // The preferred width is that of the asked size, so a fitter or a group never chases the
    // fitted size down.
    EXPECT_GT(text->preferredWidth(), 300.0f);
    text->SetBestFit(false);
    EXPECT_FLOAT_EQ(text->preferredWidth(), TextGenerator::MaxWidth(text->lines()));
    text->SetBestFit(true, 10);

    text->SetText("Go");
    EXPECT_EQ(text->fittedFontSize(), 54);
    text->SetText("A much longer label than the box was made for");
    EXPECT_LT(text->fittedFontSize(), 54);
    EXPECT_LE(TextGenerator::MaxWidth(text->lines()), 300.5f);
}

}  // namespace
}  // namespace engine::uitest

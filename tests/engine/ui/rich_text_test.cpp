// Rich text: the markup the game writes (colour, size, bold, nested and unclosed tags, text that
// only looks like markup) split into spans; and line breaking with wrapping at a width, Chinese
// text breaking between characters, overlong words and mixed sizes on one line.
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/text_generator.h"

namespace engine {

// Readable spans in failure messages.
void PrintTo(const TextSpan& s, std::ostream* os) {
    *os << "{\"" << s.text << "\" size " << s.size << (s.bold ? " bold" : "")
        << (s.italic ? " italic" : "");
    if (s.hasColor)
        *os << " colour " << s.color.r << "," << s.color.g << "," << s.color.b << "," << s.color.a;
    *os << "}";
}

namespace {

struct SpanCase {
    const char* markup;
    std::vector<TextSpan> spans;
};

TextSpan Plain(const char* text, int size = 30, bool bold = false) {
    return TextSpan{text, size, bold, false, false, Color::white()};
}
TextSpan Coloured(const char* text, Color c, int size = 30, bool bold = false) {
    return TextSpan{text, size, bold, false, true, c};
}

TEST(RichText, SplitsMarkupIntoStyledSpans) {
    const Color yellow = Color::FromHex(0xffff00);
    const SpanCase cases[] = {
        {"plain", {Plain("plain")}},
        {"+1.2K<color=#ffff00> x<size=42>2</size></color>",
         {Plain("+1.2K"), Coloured(" x", yellow), Coloured("2", yellow, 42)}},
        {"<b>bold</b> and <size=20>small</size>",
         {Plain("bold", 30, true), Plain(" and "), Plain("small", 20)}},
        {"<color=#FF000080>half red</color>", {Coloured("half red", Color(1, 0, 0, 128 / 255.0f))}},
        {"<color=red>named</color><color=\"#00ff00\">quoted</color>",
         {Coloured("named", Color::FromHex(0xff0000)),
          Coloured("quoted", Color::FromHex(0x00ff00))}},
        {"<color=#ff0000>a<color=#0000ff>b</color>c</color>",
         {Coloured("a", Color::FromHex(0xff0000)), Coloured("b", Color::FromHex(0x0000ff)),
          Coloured("c", Color::FromHex(0xff0000))}},
        // Unclosed tags run to the end; stray closing tags and unknown tags stay as text.
        {"<b>to the end", {Plain("to the end", 30, true)}},
        {"a</b>b", {Plain("a</b>b")}},
        {"1 < 2 > 0 <u>u</u>", {Plain("1 < 2 > 0 <u>u</u>")}},
        {"<size=abc>x</size>", {Plain("<size=abc>x</size>")}},
        {"<color=#12345>x", {Plain("<color=#12345>x")}},
        {"<<b>x</b>", {Plain("<"), Plain("x", 30, true)}},
        {"<i>slanted</i>", {TextSpan{"slanted", 30, false, true, false, Color::white()}}},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(RichText::Parse(c.markup, 30, false), c.spans);
    }
    EXPECT_EQ(RichText::Parse("<b>x</b>", 30, false, false),
              (std::vector<TextSpan>{Plain("<b>x</b>")}));
    EXPECT_EQ(RichText::StripTags("+5<color=#ffff00> x<size=42>2</size></color>"), "+5 x2");
}

// Every character is size/2 wide; lines are 1.25 x size high with a descent of size/4.
TextMetrics FakeMeasure(std::string_view text, const TextStyle& style) {
    int chars = 0;
    for (char c : text) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    float s = static_cast<float>(style.size);
    return {static_cast<float>(chars) * s * 0.5f, s * 1.25f, s * 0.25f, s};
}

std::vector<std::string> LineTexts(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (const TextLine& l : lines) {
        std::string t;
        for (const TextRun& r : l.runs) t += r.text;
        out.push_back(t);
    }
    return out;
}

TEST(TextGenerator, BreaksLinesAtWordsAndBetweenChineseCharacters) {
    TextGenerationSettings s;
    s.fontSize = 20;  // 10 per character
    s.wrapWidth = 100;
    auto lines = TextGenerator::Generate("one two three four", s, FakeMeasure);
    EXPECT_EQ(LineTexts(lines), (std::vector<std::string>{"one two", "three four"}));
    EXPECT_FLOAT_EQ(lines[0].width, 70);
    EXPECT_FLOAT_EQ(TextGenerator::TotalHeight(lines, 1.0f), 50);
    EXPECT_FLOAT_EQ(TextGenerator::TotalHeight(lines, 1.5f), 25 + 37.5f);

    EXPECT_EQ(LineTexts(TextGenerator::Generate("买枪合成升级赚金币打靶", s, FakeMeasure)),
              (std::vector<std::string>{"买枪合成升级赚金币打", "靶"}));
    // A word wider than the line breaks between its letters; explicit breaks always break.
    EXPECT_EQ(LineTexts(TextGenerator::Generate("abcdefghijklmno x", s, FakeMeasure)),
              (std::vector<std::string>{"abcdefghij", "klmno x"}));
    EXPECT_EQ(LineTexts(TextGenerator::Generate("a\n\nb", s, FakeMeasure)),
              (std::vector<std::string>{"a", "", "b"}));
    s.wrap = false;
    EXPECT_EQ(LineTexts(TextGenerator::Generate("one two three four", s, FakeMeasure)),
              (std::vector<std::string>{"one two three four"}));
}

TEST(TextGenerator, MixedSizesShareABaselineAndColoursStayOnTheirRuns) {
    TextGenerationSettings s;
    s.fontSize = 20;
    s.wrap = false;
    auto lines =
        TextGenerator::Generate("+5<color=#ffff00> x<size=40>2</size></color>", s, FakeMeasure);
    ASSERT_EQ(lines.size(), 1u);
    const TextLine& line = lines[0];
    ASSERT_EQ(line.runs.size(), 3u);
    EXPECT_FLOAT_EQ(line.height, 50);  // the tall run's line
    EXPECT_FLOAT_EQ(line.baseline, 10);
    EXPECT_FALSE(line.runs[0].hasColor);
    EXPECT_TRUE(line.runs[1].hasColor);
    EXPECT_EQ(line.runs[2].style.size, 40);
    EXPECT_FLOAT_EQ(line.runs[2].x, 40);
    EXPECT_FLOAT_EQ(line.width, 60);
    EXPECT_FLOAT_EQ(line.runs[0].descent, 5);
}

}  // namespace
}  // namespace engine

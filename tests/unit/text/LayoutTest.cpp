/*
 * Lays out texts in boxes of a given pixel size and checks where the lines break, where they stand
 * and when the result is flagged as overflowing. Most expectations are taken from the engine's own
 * measurements or from comparing one layout with another, so they don't hang on exact glyph
 * widths. Measuring and rendering are checked against the layout too: a size that was measured has
 * to hold the same text when it is rendered.
 */
#include <cmath>

#include "TextFixture.h"

namespace vorn::text {

using LayoutTest = TextTest;

TEST_F(LayoutTest, WrapsAtSpacesIntoAsManyLinesAsTheBoxWidthAllows) {
    // A box that holds two words but not three: six words make three lines.
    TextStyle style = Style(28);
    // A width of 0 sets no limit, so this is the width of the text on one line.
    float two = engine->Measure("سبزه سبزه", style, 0).width;
    float three = engine->Measure("سبزه سبزه سبزه", style, 0).width;
    // Rounded up because boxes are whole pixels, with two to spare; the check below makes sure
    // that the slack does not let a third word in.
    int box = static_cast<int>(std::ceil(two)) + 2;
    ASSERT_LT(box, three);
    TextLayout layout = engine->Layout("سبزه سبزه سبزه سبزه سبزه سبزه", style, box, 400);
    ASSERT_EQ(layout.lines.size(), 3u);
    for (const PlacedLine& line : layout.lines) {
        EXPECT_LE(line.width, box);
        EXPECT_EQ(line.glyphCount, 9u);  // two words of four letters and the space between them
    }
    EXPECT_FALSE(layout.overflow);
    EXPECT_EQ(engine->Measure("سبزه سبزه سبزه سبزه سبزه سبزه", style, box).lineCount, 3);

    // With wrapping off the text keeps its single line and is flagged, since six words are wider
    // than a box for two.
    style.wrap = false;
    TextLayout unwrapped = engine->Layout("سبزه سبزه سبزه سبزه سبزه سبزه", style, box, 400);
    EXPECT_EQ(unwrapped.lines.size(), 1u);
    EXPECT_TRUE(unwrapped.overflow);
}

TEST_F(LayoutTest, LineFeedsStartNewParagraphsEachWithItsOwnDirection) {
    // The line feed at the end opens a third, empty line, and the carriage return before it adds
    // none.
    TextLayout layout = engine->Layout("Level 24\nمرحله ۲۴\r\n", Style(), 600, 300);
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_FALSE(layout.lines[0].rightToLeft);
    EXPECT_TRUE(layout.lines[1].rightToLeft);
    EXPECT_LT(layout.lines[0].baseline, layout.lines[1].baseline);
}

TEST_F(LayoutTest, AWordWiderThanTheBoxIsCutAndFlagged) {
    // There is no space to break at, so the word is split between letters. Each piece fits the
    // box, yet the flag is set because a word was cut.
    TextLayout layout = engine->Layout("Supercalifragilistic", Style(), 120, 400);
    EXPECT_GT(layout.lines.size(), 1u);
    EXPECT_TRUE(layout.overflow);
    for (const PlacedLine& line : layout.lines) EXPECT_LE(line.width, 120);
}

TEST_F(LayoutTest, StartIsTheRightEdgeOfARightToLeftParagraph) {
    struct Case {
        const char* text;
        HAlign align;
        float expectedFactor;  // 0 left edge, 0.5 centred, 1 right edge
    };
    const Case cases[] = {
        {"مرحله", HAlign::Start, 1}, {"مرحله", HAlign::End, 0}, {"مرحله", HAlign::Center, 0.5f},
        {"Level", HAlign::Start, 0}, {"Level", HAlign::End, 1}, {"Level", HAlign::Center, 0.5f},
    };
    constexpr int Box = 500;
    for (const Case& c : cases) {
        TextStyle style = Style();
        style.hAlign = c.align;
        TextLayout layout = engine->Layout(c.text, style, Box, 80);
        const PlacedLine& line = layout.lines.at(0);
        EXPECT_NEAR(line.x, (Box - line.width) * c.expectedFactor, 0.5f) << c.text;
    }
}

TEST_F(LayoutTest, VerticalAlignmentPlacesTheBlockInTheBox) {
    TextStyle style = Style();
    float top = 0, bottom = 0, middle = 0;
    for (VAlign align : {VAlign::Top, VAlign::Middle, VAlign::Bottom}) {
        style.vAlign = align;
        float baseline = engine->Layout("مرحله", style, 300, 200).lines.at(0).baseline;
        (align == VAlign::Top ? top : align == VAlign::Middle ? middle : bottom) = baseline;
    }
    EXPECT_LT(top, middle);
    EXPECT_LT(middle, bottom);
    // Equal steps mean that the middle block has as much room above it as below, within a pixel.
    EXPECT_NEAR(middle - top, bottom - middle, 1.0f);
}

TEST_F(LayoutTest, AutoSizePicksTheLargestSizeThatFits) {
    TextStyle style = Style();
    style.autoSize = true;
    style.minFontSize = 8;
    style.maxFontSize = 60;
    constexpr int Width = 260, Height = 100;
    TextLayout shortText = engine->Layout("بازی", style, Width, Height);
    EXPECT_EQ(shortText.fontSize, 60);

    std::string text =
        "برای گرفتن جایزهٔ بزرگ این هفته همهٔ مأموریت‌های روزانه را "
        "کامل "
        "کن";
    TextLayout longText = engine->Layout(text, style, Width, Height);
    // The long text has to shrink and wrap at once: the size is picked by how the wrapped lines
    // fill the box, not by the width of a single line.
    EXPECT_LT(longText.fontSize, 30);
    EXPECT_GT(longText.lines.size(), 1u);
    EXPECT_FALSE(longText.overflow);
    EXPECT_LE(longText.height, Height);
    // One size larger no longer fits.
    TextStyle larger = Style(longText.fontSize + 1);
    EXPECT_TRUE(engine->Layout(text, larger, Width, Height).overflow);

    // Nothing fits even at the smallest size: the smallest it is, flagged.
    TextImage tiny = engine->Render(text, style, 40, 10);
    EXPECT_EQ(tiny.usedFontSize, 8);
    EXPECT_TRUE(tiny.overflow);
}

TEST_F(LayoutTest, MeasuredSizeHoldsTheTextWithoutOverflow) {
    TextStyle style = Style(30);
    style.outlineWidth = 3;
    std::string text = "۳ قلب و 500 سکه";
    TextMeasure measure = engine->Measure(text, style, 0);
    EXPECT_EQ(measure.lineCount, 1);
    // The casts drop any fraction, so the text has to fit the truncated size as well, its outline
    // included.
    TextImage image = engine->Render(text, style, static_cast<int>(measure.width), static_cast<int>(measure.height));
    EXPECT_FALSE(image.overflow);
    EXPECT_EQ(image.lineCount, 1);
    // A narrower box wraps.
    EXPECT_EQ(engine->Measure(text, style, static_cast<int>(measure.width * 0.6f)).lineCount, 2);
}

}  // namespace vorn::text

/*
 * Renders texts into images and reads the pixels back to check colours, outlines, clipping,
 * transparency, caching and font errors. Pixels are four bytes each, red, green, blue and alpha,
 * with the colour not scaled by the alpha, so a colour can be read at a soft edge as well as
 * inside a letter. Tests that need to know where a word stands take its columns from a layout made
 * with the same text, style and box as the image. Those that look for clipping measure the text
 * first and render it into just that size.
 */
#include <cmath>

#include "TextFixture.h"
#include "engine/text/CachedTextImage.h"
#include "engine/text/Unicode.h"

namespace vorn::text {

namespace {

// Rows follow each other without padding: in an image 10 wide, pixel (3, 2) starts at byte (2 * 10
// + 3) * 4 = 92. x and y must lie inside the image, and the pointer lasts only as long as its
// pixels.
const uint8_t* Pixel(const TextImage& image, int x, int y) {
    return &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
}

// The average colour of the nearly opaque pixels in columns [left, right).
struct Ink {
    // Sums while the pixels are being counted, averages once OpaqueInk returns.
    float r = 0, g = 0, b = 0;
    int count = 0;
};
// Columns outside the image are cut off, so callers may pass a range with a margin. With no opaque
// pixel the colour stays 0, which looks like black, so check the count before the colour.
Ink OpaqueInk(const TextImage& image, int left, int right) {
    Ink ink;
    for (int y = 0; y < image.height; ++y) {
        for (int x = std::max(left, 0); x < std::min(right, image.width); ++x) {
            const uint8_t* p = Pixel(image, x, y);
            // Leaves out the soft edges and see-through ink, so only the solid inside of the
            // letters is averaged.
            if (p[3] < 250) continue;
            ink.r += p[0], ink.g += p[1], ink.b += p[2];
            ++ink.count;
        }
    }
    if (ink.count > 0) ink.r /= ink.count, ink.g /= ink.count, ink.b /= ink.count;
    return ink;
}

}  // namespace

using RenderTest = TextTest;

TEST_F(RenderTest, ColourSpansColourTheirOwnCharacters) {
    TextStyle style = Style(40);
    style.richText = true;
    style.color = colors::White;
    std::string text = "<color=#FF0000>سکه</color> و <color=#0000FF80>قلب</color>";
    TextLayout layout = engine->Layout(text, style, 500, 80);
    // The tags are gone from the shown text, and the spans below count its characters: the red
    // word is 0 to 2, the و is 4 and the blue word 6 to 8, with spaces at 3 and 5. The end of a
    // span is exclusive.
    ASSERT_EQ(layout.shownText, U"سکه و قلب");
    TextImage image = engine->Render(text, style, 500, 80);
    // In the right-to-left line the red word stands right, the white و in the middle, the blue word left.
    auto [redLeft, redRight] = Span(layout, 0, 3);
    auto [andLeft, andRight] = Span(layout, 4, 5);
    auto [blueLeft, blueRight] = Span(layout, 6, 9);
    ASSERT_GT(redLeft, andRight);
    ASSERT_GT(andLeft, blueRight);

    Ink red = OpaqueInk(image, static_cast<int>(redLeft) + 2, static_cast<int>(redRight) + 8);
    ASSERT_GT(red.count, 20);
    EXPECT_GT(red.r, 240);
    EXPECT_LT(red.g + red.b, 20);
    Ink white = OpaqueInk(image, static_cast<int>(andLeft) + 1, static_cast<int>(andRight) + 8);
    ASSERT_GT(white.count, 5);
    EXPECT_GT(white.g, 240);
    // Half transparent blue: no pixel is opaque, the inked ones are blue at about half alpha.
    int blueInk = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = static_cast<int>(blueLeft); x < static_cast<int>(blueRight) + 8; ++x) {
            const uint8_t* p = Pixel(image, x, y);
            // The tag's alpha 0x80 is the most a fully covered pixel can have, with one step
            // allowed for rounding.
            EXPECT_LE(p[3], 0x81);
            // Below 120 of 128 the pixel is an edge that the letter covers only in part; the
            // colour is checked on the well-covered ones.
            if (p[3] < 0x78) continue;
            EXPECT_GT(p[2], 240);
            EXPECT_LT(p[0], 20);
            ++blueInk;
        }
    }
    EXPECT_GT(blueInk, 20);
}

TEST_F(RenderTest, MarkupShowsAsTypedWithoutRichText) {
    std::string name = "<color=#FF0000>علی</color>";
    TextStyle style = Style();
    TextLayout plain = engine->Layout(name, style, 900, 80);
    EXPECT_EQ(plain.shownText, DecodeUtf8(name));
    TextImage image = engine->Render(name, style, 900, 80);
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        if (image.pixels[i + 3] == 255) {
            // Green is enough to tell: it is 255 in white and 0 in the red that the tag asks for.
            ASSERT_GT(image.pixels[i + 1], 240) << "a pixel was not white";
        }
    }
    // Markup that is not exactly a colour tag stays as typed even with rich text on.
    style.richText = true;
    EXPECT_EQ(engine->Layout("<color=#GG0000>x</color> </color> <b>y", style, 900, 80).shownText,
              U"<color=#GG0000>x</color> </color> <b>y");
    // Quotes around the colour are accepted, and the tags nest: the first closing tag ends the
    // inner colour, the second the outer one.
    EXPECT_EQ(engine->Layout("<color='#00FF00'>a<color=#FF0000>b</color>c</color>", style, 900, 80).shownText, U"abc");
}

TEST_F(RenderTest, OutlineSurroundsTheFillAndStaysInsideTheMeasuredBox) {
    TextStyle style = Style(48);
    style.color = colors::White;
    style.outlineColor = colors::Black;
    style.outlineWidth = 4;
    std::string title = "آفرین! +۴۰";
    TextMeasure measure = engine->Measure(title, style, 0);
    TextImage image = engine->Render(title, style, static_cast<int>(measure.width), static_cast<int>(measure.height));
    int white = 0, black = 0;
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        const uint8_t* p = &image.pixels[i];
        if (p[3] < 250) continue;
        // The two counts leave out the blend where fill and outline meet, so a high count of each
        // shows that both are really drawn.
        if (p[0] > 245 && p[1] > 245 && p[2] > 245) ++white;
        if (p[0] < 10 && p[1] < 10 && p[2] < 10) ++black;
    }
    EXPECT_GT(white, 200);
    EXPECT_GT(black, 200);
    // Nothing touches the edges: the outline of the tallest and deepest letters is not cut.
    for (int x = 0; x < image.width; ++x) {
        EXPECT_EQ(Pixel(image, x, 0)[3], 0);
        EXPECT_EQ(Pixel(image, x, image.height - 1)[3], 0);
    }
    for (int y = 0; y < image.height; ++y) {
        EXPECT_EQ(Pixel(image, 0, y)[3], 0);
        EXPECT_EQ(Pixel(image, image.width - 1, y)[3], 0);
    }

    style.outlineWidth = 0;
    // The image size is kept from the outlined one, so the outline is all that differs.
    TextImage plain = engine->Render(title, style, image.width, image.height);
    for (size_t i = 0; i < plain.pixels.size(); i += 4) {
        if (plain.pixels[i + 3] > 0) {
            // This covers faint edge pixels too: they have to be white with a low alpha, not grey.
            ASSERT_EQ(plain.pixels[i], 255) << "without outline only white is drawn";
        }
    }
}

TEST_F(RenderTest, DeepLettersAreNotClippedInAMeasuredBox) {
    TextStyle style = Style(40);
    // Dots, tails and marks that reach far below or above the line. An empty top and bottom row
    // shows that the measured height had room for them.
    for (const char* text : {"جیغ چین", "gjpqy", "آگهی ِبّ"}) {
        TextMeasure measure = engine->Measure(text, style, 0);
        TextImage image =
            engine->Render(text, style, static_cast<int>(measure.width), static_cast<int>(measure.height));
        for (int x = 0; x < image.width; ++x) {
            EXPECT_EQ(Pixel(image, x, 0)[3], 0) << text;
            EXPECT_EQ(Pixel(image, x, image.height - 1)[3], 0) << text;
        }
    }
}

TEST_F(RenderTest, EdgesKeepTheirColourWithStraightAlpha) {
    TextStyle style = Style(30);
    style.color = Color::Rgb(0x40C0FF);
    TextImage image = engine->Render("مرحله", style, 200, 60);
    int partial = 0;
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        const uint8_t* p = &image.pixels[i];
        // Only the soft edge is of interest: clear pixels have no ink, and full ones would hide
        // the fault looked for. Were the colour scaled by the alpha, green 0xC0 (192) would read
        // about 96 at alpha 128.
        if (p[3] == 0 || p[3] == 255) continue;
        ++partial;
        EXPECT_NEAR(p[0], 0x40, 2);
        EXPECT_NEAR(p[1], 0xC0, 2);
        EXPECT_NEAR(p[2], 0xFF, 2);
    }
    EXPECT_GT(partial, 20);
}

TEST_F(RenderTest, RenderingTheSameLabelAgainUsesTheCaches) {
    TextStyle style = Style(27);
    style.outlineWidth = 2;
    std::string text = "یک متن تازه برای کش 01:42";
    TextImage first = engine->Render(text, style, 400, 60);
    // The counters keep adding up, so the second rendering is judged by what it adds: no misses,
    // but more glyph hits.
    TextCacheStats before = engine->CacheStats();
    TextImage second = engine->Render(text, style, 400, 60);
    TextCacheStats after = engine->CacheStats();
    EXPECT_EQ(after.shapeMisses, before.shapeMisses);
    EXPECT_EQ(after.glyphMisses, before.glyphMisses);
    EXPECT_GT(after.glyphHits, before.glyphHits);
    EXPECT_EQ(first.pixels, second.pixels);

    CachedTextImage label;
    // Update returns true when it had to render. Each time the revision goes up by one, so its
    // holder can tell that the image is new.
    EXPECT_TRUE(label.Update(*engine, text, style, 400, 60));
    EXPECT_EQ(label.Image().pixels, first.pixels);
    EXPECT_FALSE(label.Update(*engine, text, style, 400, 60));
    EXPECT_EQ(label.Revision(), 1);
    style.color = colors::Black;
    EXPECT_TRUE(label.Update(*engine, text, style, 400, 60));
    EXPECT_TRUE(label.Update(*engine, text, style, 401, 60));
    EXPECT_TRUE(label.Update(*engine, "دیگر", style, 401, 60));
    // One for the first rendering, then one each for the changed colour, width and text; the
    // repeated call added none.
    EXPECT_EQ(label.Revision(), 4);

    // Pixels let go after their upload: the size stays, and only an invalidated image is rendered again.
    TextImage shown = label.Image();
    // shown is a copy, so it outlives the release and can be compared with the image rendered
    // anew.
    label.ReleasePixels();
    EXPECT_FALSE(label.HasPixels());
    EXPECT_EQ(label.Image().width, shown.width);
    EXPECT_EQ(label.Image().height, shown.height);
    // Missing pixels alone don't cause a rendering, so whoever needs them again has to call
    // Invalidate first.
    EXPECT_FALSE(label.Update(*engine, "دیگر", style, 401, 60));
    label.Invalidate();
    EXPECT_TRUE(label.Update(*engine, "دیگر", style, 401, 60));
    EXPECT_EQ(label.Image().pixels, shown.pixels);
}

TEST(TextEngineFonts, AMissingFontIsAnErrorNamingTheFile) {
    FontConfig config;
    config.searchPaths = {"/nonexistent/fonts", "/also/missing"};
    std::string error;
    EXPECT_EQ(TextEngine::Create(config, error), nullptr);
    EXPECT_NE(error.find("NotoSansArabic-Bold.ttf"), std::string::npos) << error;
    EXPECT_NE(error.find("/nonexistent/fonts"), std::string::npos) << error;

    config = FontConfig{};
    // The default folders are back, with a missing one in front, and only the Latin face is wrong.
    // The search has to get past the missing folder, and the error has to name this face.
    config.searchPaths.insert(config.searchPaths.begin(), "/nonexistent/fonts");
    config.latinFont = "NoSuchFace.ttf";
    EXPECT_EQ(TextEngine::Create(config, error), nullptr);
    EXPECT_NE(error.find("NoSuchFace.ttf"), std::string::npos) << error;
}

}  // namespace vorn::text

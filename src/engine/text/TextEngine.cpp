/*
 * Turns UTF-8 text into placed glyphs and then into pixels, for a box of a given size. Text is
 * first decoded and split into paragraphs, which doesn't depend on the font size. Breaking then
 * shapes and wraps those paragraphs at one size, and the auto-size search repeats that step for
 * several sizes. Placement breaks once more at the chosen size, shapes each line and gives its
 * glyphs pen positions. Rendering works from that layout, while measuring keeps just its extents.
 * The shaper and the glyph cache are shared by these steps and read the same font set, so that set
 * must be opened before them.
 */
#include "engine/text/TextEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/text/GlyphCache.h"
#include "engine/text/Paragraph.h"
#include "engine/text/RichText.h"
#include "engine/text/Shaper.h"
#include "engine/text/Unicode.h"
#include "platform/Log.h"

namespace vorn::text {

// What is known of a text before a size is chosen, so FittedSize can try many sizes without
// decoding or parsing again.
struct TextEngine::Prepared {
    StyledText styled;
    std::vector<Paragraph> paragraphs;
};

// The outcome of breaking at one size. Break adds one entry per paragraph, in order, and Place
// relies on that when it indexes both lists with the same number.
struct TextEngine::Fit {
    std::vector<BrokenLines> paragraphs;
    int lineCount = 0;
    bool splitWord = false, tooWide = false;
    float widest = 0;  // pixels
};

namespace {

constexpr float Fixed = 64;  // FreeType's and the shaper's 26.6 fixed point
// Lines a hair over the limit (float rounding of the box) still fit.
constexpr float FitSlack = 0.01f;

float AlignFactor(HAlign align, bool rightToLeft) {
    float start = rightToLeft ? 1.0f : 0.0f;
    switch (align) {
        case HAlign::Start:
            return start;
        case HAlign::Center:
            return 0.5f;
        case HAlign::End:
            return 1.0f - start;
    }
    return start;
}

float AlignFactor(VAlign align) {
    switch (align) {
        case VAlign::Top:
            return 0;
        case VAlign::Middle:
            return 0.5f;
        case VAlign::Bottom:
            return 1;
    }
    return 0;
}

// Straight colour times coverage, drawn over a premultiplied pixel.
void Over(float* pixel, const Color& color, float coverage) {
    // White at alpha 0.5 with full coverage over an empty pixel leaves 0.5 in all four channels:
    // the colour is stored already multiplied by its alpha.
    float alpha = color.a * coverage;
    float keep = 1 - alpha;
    pixel[0] = color.r * alpha + pixel[0] * keep;
    pixel[1] = color.g * alpha + pixel[1] * keep;
    pixel[2] = color.b * alpha + pixel[2] * keep;
    pixel[3] = alpha + pixel[3] * keep;
}

// Rounds half away from zero, as lround does, without its call: in double the half added is exact.
uint8_t ToByte(float value) {
    // Clamping comes first so the cast stays within a byte. 0.5 becomes 127.5, then 128.
    return static_cast<uint8_t>(static_cast<double>(std::clamp(value, 0.0f, 1.0f) * 255) + 0.5);
}

// The whole pixel and quarter-pixel phase of a pen position.
void SplitPosition(float x, int& whole, int& quarter) {
    // Rounding to a phase comes before the floor, so a carry reaches the whole pixel and the phase
    // never turns negative. With four phases, 2.9 gives pixel 3 phase 0, and -0.3 gives pixel -1
    // phase 3.
    float scaled = std::round(x * GlyphCache::Phases);
    whole = static_cast<int>(std::floor(scaled / GlyphCache::Phases));
    quarter = static_cast<int>(scaled) - whole * GlyphCache::Phases;
}

}  // namespace

std::unique_ptr<TextEngine> TextEngine::Create(const FontConfig& config, std::string& error) {
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<TextEngine> engine(new TextEngine());
    engine->fonts = FontSet::Open(config, error);
    if (!engine->fonts) {
        log::Error("TextEngine - Create - {}", error);
        return nullptr;
    }
    // The shaper keeps a reference to the font set. The header declares `fonts` first, so it is
    // destroyed last; keep that order.
    engine->shaper = std::make_unique<Shaper>(*engine->fonts);
    engine->glyphs = std::make_unique<GlyphCache>(*engine->fonts);
    return engine;
}

// Defined here because the header only forward-declares Shaper and GlyphCache, and unique_ptr
// needs the complete types to delete them.
TextEngine::~TextEngine() = default;

TextCacheStats TextEngine::CacheStats() const {
    return {shaper->hits, shaper->misses, glyphs->hits, glyphs->misses};
}

TextEngine::Prepared TextEngine::Prepare(std::string_view utf8, const TextStyle& style) const {
    Prepared prepared;
    std::u32string decoded = DecodeUtf8(utf8);
    prepared.styled = style.richText ? ParseRichText(decoded) : PlainText(decoded);
    // Paragraphs are made from the text with markup already removed, so their source indices point
    // into `styled.text` and its colour list.
    prepared.paragraphs = MakeParagraphs(prepared.styled.text, style.direction);
    return prepared;
}

float TextEngine::LineAdvance(const TextStyle& style, float size) const {
    return (fonts->AscentEm() + fonts->DescentEm()) * size * style.lineSpacing;
}

float TextEngine::BlockHeight(const TextStyle& style, float size, int lineCount) const {
    if (lineCount == 0) return 0;
    // Line spacing stretches the steps between lines, not the first line itself. At a natural
    // height of 40 and spacing 1.5, three lines take 40 + 2 * 60 = 160.
    return (fonts->AscentEm() + fonts->DescentEm()) * size +
           static_cast<float>(lineCount - 1) * LineAdvance(style, size);
}

TextEngine::Fit TextEngine::Break(const Prepared& prepared, const TextStyle& style, float size, float maxWidth) {
    Fit fit;
    // The limit in 1/64 pixel. A width of 99.995 becomes 100.005 * 64 = 6400.32, so a line of
    // exactly 6400 units is still within it.
    auto limit = static_cast<int32_t>(std::floor((maxWidth + FitSlack) * Fixed));
    for (const Paragraph& paragraph : prepared.paragraphs) {
        auto run = shaper->Shape(paragraph.text, size, paragraph.rightToLeft);
        // Advances are summed per character, whatever the visual order of the glyphs. A ligature
        // puts its whole advance on its first character and leaves 0 on the others.
        std::vector<int32_t> advances(paragraph.text.size(), 0);
        for (const ShapedGlyph& glyph : run->glyphs) {
            if (glyph.cluster < advances.size()) advances[glyph.cluster] += glyph.xAdvance;
        }
        // A tiny positive width can floor to 0, which is the value passed for a width of zero or
        // less; raising it to 1 keeps the two cases apart.
        BrokenLines lines = BreakLines(paragraph.text, advances, maxWidth > 0 ? std::max(limit, 1) : 0, style.wrap);
        fit.lineCount += static_cast<int>(lines.lines.size());
        fit.splitWord = fit.splitWord || lines.splitWord;
        fit.tooWide = fit.tooWide || lines.tooWide;
        fit.widest = std::max(fit.widest, static_cast<float>(lines.widest) / Fixed);
        fit.paragraphs.push_back(std::move(lines));
    }
    return fit;
}

// Binary search over whole sizes. The two bounds may come in either order, and fractions are
// rounded inward: 12.5 and 20.9 search 13 to 20.
float TextEngine::FittedSize(const Prepared& prepared, const TextStyle& style, float maxWidth, float maxHeight) {
    int low = static_cast<int>(std::ceil(std::min(style.minFontSize, style.maxFontSize)));
    int high = static_cast<int>(std::floor(std::max(style.minFontSize, style.maxFontSize)));
    low = std::max(low, 1);
    if (high < low) return static_cast<float>(low);
    auto fits = [&](int size) {
        Fit fit = Break(prepared, style, static_cast<float>(size), maxWidth);
        // A size that forces a word to be split counts as too large, even if the pieces would fit
        // the box.
        return !fit.splitWord && !fit.tooWide &&
               BlockHeight(style, static_cast<float>(size), fit.lineCount) <= maxHeight + FitSlack;
    };
    // When even the smallest size fails it is used anyway, and Place reports the overflow. Passing
    // this test also sets up the loop's invariant: `low` is a size that fits.
    if (!fits(low)) return static_cast<float>(low);
    // The largest size that fits: larger text never needs fewer lines, so fitting only stops as the size grows.
    while (low < high) {
        // The middle is rounded up. With 12 and 13 left it tries 13; rounding down would try 12
        // again and never end.
        int middle = low + (high - low + 1) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return static_cast<float>(low);
}

TextLayout TextEngine::Place(const Prepared& prepared, const TextStyle& style, float size, int boxWidth,
                             int boxHeight) {
    TextLayout layout;
    layout.shownText = prepared.styled.text;
    layout.fontSize = size;
    // Room kept on each side for the outline. A negative outline width counts as none.
    float inset = std::max(style.outlineWidth, 0.0f);
    float availableWidth = static_cast<float>(boxWidth) - 2 * inset;
    float availableHeight = static_cast<float>(boxHeight) - 2 * inset;
    Fit fit = Break(prepared, style, size, availableWidth);
    float blockHeight = BlockHeight(style, size, fit.lineCount);
    // The free height is negative when the block is too tall, so Middle lets it stick out equally
    // at both ends: a 120 pixel block in 100 pixels starts at -10.
    float top = inset + (availableHeight - blockHeight) * AlignFactor(style.vAlign);
    float ascent = fonts->AscentEm() * size;
    const StyledText& styled = prepared.styled;

    int lineIndex = 0;
    for (size_t p = 0; p < prepared.paragraphs.size(); ++p) {
        const Paragraph& paragraph = prepared.paragraphs[p];
        for (const LineRange& range : fit.paragraphs[p].lines) {
            std::u32string_view text = std::u32string_view(paragraph.text).substr(range.start, range.end - range.start);
            // Each line is shaped by itself, since joining and reordering depend on where it
            // starts and ends. Its clusters therefore count from the line's start, not the
            // paragraph's.
            auto run = shaper->Shape(text, size, paragraph.rightToLeft);
            PlacedLine line;
            line.rightToLeft = paragraph.rightToLeft;
            line.width = static_cast<float>(run->width) / Fixed;
            // Some letters reach past their advance (the madda of آ, a final ی): the box must hold their ink.
            float inkLeft = 0, inkRight = line.width, pen = 0;
            for (const ShapedGlyph& shaped : run->glyphs) {
                const GlyphBitmap& bitmap = glyphs->Get(shaped.face, shaped.glyph, size, 0, 0);
                if (bitmap.width > 0) {
                    float left = pen + static_cast<float>(shaped.xOffset) / Fixed + static_cast<float>(bitmap.left);
                    inkLeft = std::min(inkLeft, left);
                    // The bitmap measured here is the one for phase 0, but Render may draw a later
                    // phase; the extra pixel leaves room for that shift.
                    inkRight = std::max(inkRight, left + static_cast<float>(bitmap.width) + 1);
                }
                pen += static_cast<float>(shaped.xAdvance) / Fixed;
            }
            line.inkLeft = inkLeft;
            line.inkRight = inkRight;
            line.x = inset + (availableWidth - line.width) * AlignFactor(style.hAlign, paragraph.rightToLeft);
            // Alignment used the advances, so the line is now moved just enough to bring its ink
            // inside. With no inset, ink starting at -3 pushes a line at 0 to 3. Lines wider than
            // the room are left alone, because std::clamp needs its lower bound not to exceed the
            // upper.
            if (inkRight - inkLeft <= availableWidth) {
                line.x = std::clamp(line.x, inset - inkLeft, inset + availableWidth - inkRight);
            }
            layout.width = std::max(layout.width, inkRight - inkLeft + 2 * inset);
            // Each baseline is computed from the line's number across all paragraphs and then
            // rounded, so rounding errors don't add up from line to line.
            line.baseline = std::round(top + ascent + static_cast<float>(lineIndex) * LineAdvance(style, size));
            line.firstGlyph = layout.glyphs.size();
            pen = line.x;
            for (const ShapedGlyph& shaped : run->glyphs) {
                size_t at = range.start + shaped.cluster;
                int source = at < paragraph.source.size() ? paragraph.source[at] : -1;
                // A negative source must be tested first, as it would index outside the text.
                bool invisible = source < 0 || IsInvisibleControl(styled.text[source]);
                // Invisible glyphs are dropped only when they take no width. The pen still moves
                // below for every glyph, kept or not.
                if (!(invisible && shaped.xAdvance == 0)) {
                    PlacedGlyph glyph;
                    glyph.face = shaped.face;
                    glyph.glyph = shaped.glyph;
                    glyph.x = pen + static_cast<float>(shaped.xOffset) / Fixed;
                    // Shaping offsets point up while image rows count down, hence the subtraction.
                    glyph.y = line.baseline - static_cast<float>(shaped.yOffset) / Fixed;
                    glyph.source = invisible ? -1 : source;
                    uint16_t color = source >= 0 ? styled.colorIndex[source] : 0;
                    // Index 0 means the style's own colour, so palette entries are numbered from
                    // 1.
                    glyph.color = color == 0 ? style.color : styled.palette[color - 1];
                    layout.glyphs.push_back(glyph);
                }
                pen += static_cast<float>(shaped.xAdvance) / Fixed;
            }
            line.glyphCount = layout.glyphs.size() - line.firstGlyph;
            layout.lines.push_back(line);
            ++lineIndex;
        }
    }
    layout.height = blockHeight + 2 * inset;
    // These are the same conditions FittedSize tests, so a size it accepted is not flagged here.
    layout.overflow = fit.tooWide || fit.splitWord || blockHeight > availableHeight + FitSlack;
    return layout;
}

TextLayout TextEngine::Layout(std::string_view utf8, const TextStyle& style, int boxWidth, int boxHeight) {
    Prepared prepared = Prepare(utf8, style);
    // Must match the inset in Place, or the size would be fitted to a different room than the one
    // the text is placed in.
    float inset = std::max(style.outlineWidth, 0.0f);
    float size = style.autoSize ? FittedSize(prepared, style, static_cast<float>(boxWidth) - 2 * inset,
                                             static_cast<float>(boxHeight) - 2 * inset)
                                : style.fontSize;
    return Place(prepared, style, size, boxWidth, boxHeight);
}

TextMeasure TextEngine::Measure(std::string_view utf8, const TextStyle& style, int boxWidth) {
    // Unbounded sides are given a box this large.
    constexpr int Unbounded = 1 << 20;
    Prepared prepared = Prepare(utf8, style);
    float size = style.autoSize ? std::max(style.minFontSize, style.maxFontSize) : style.fontSize;
    // The vertical position in so tall a box means nothing; only the layout's extents are read.
    // The unbounded width is 2^20 pixels, which times 64 still fits the 32-bit limit used in
    // Break.
    TextLayout layout = Place(prepared, style, size, boxWidth > 0 ? boxWidth : Unbounded, Unbounded);
    TextMeasure measure;
    // Rounded up so that a whole-pixel box of this size holds the text.
    measure.width = std::ceil(layout.width);
    measure.height = std::ceil(layout.height);
    measure.lineCount = static_cast<int>(layout.lines.size());
    measure.fontSize = size;
    return measure;
}

TextImage TextEngine::Render(std::string_view utf8, const TextStyle& style, int boxWidth, int boxHeight) {
    // Trimming happens before any bitmap is fetched, so it can't disturb the references used
    // below.
    glyphs->Trim();
    TextImage image;
    image.width = std::max(boxWidth, 0);
    image.height = std::max(boxHeight, 0);
    TextLayout layout = Layout(utf8, style, image.width, image.height);
    image.lineCount = static_cast<int>(layout.lines.size());
    image.usedFontSize = layout.fontSize;
    image.overflow = layout.overflow;
    size_t pixelCount = static_cast<size_t>(image.width) * image.height;
    image.pixels.assign(pixelCount * 4, 0);
    // An empty box still reports its line count, font size and overflow.
    if (pixelCount == 0) return image;

    // Only the pixels that glyphs reach are worked on: a label's box is mostly empty.
    struct Area {
        int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom excluded
        int Width() const { return right - left; }
        size_t Pixels() const { return static_cast<size_t>(right - left) * (bottom - top); }
    };
    // Both the bounds pass and the drawing use this, so they agree on each glyph's pixels.
    // Horizontally the pen keeps a fractional phase; vertically it snaps to a whole row.
    auto placedAt = [&](const PlacedGlyph& placed, float outline, int& left, int& top) -> const GlyphBitmap& {
        int x = 0, quarter = 0;
        SplitPosition(placed.x, x, quarter);
        const GlyphBitmap& bitmap = glyphs->Get(placed.face, placed.glyph, layout.fontSize, outline, quarter);
        left = x + bitmap.left;
        top = static_cast<int>(std::lround(placed.y)) - bitmap.top;
        return bitmap;
    };
    const bool outlined = style.outlineWidth > 0 && style.outlineColor.a > 0;
    // Starts inside out, so the first inked glyph sets the edges and a text without ink is caught
    // by the check after the loop.
    Area inked{image.width, image.height, 0, 0};
    for (const PlacedGlyph& placed : layout.glyphs) {
        for (float outline : {0.0f, outlined ? style.outlineWidth : 0.0f}) {
            int left = 0, top = 0;
            const GlyphBitmap& bitmap = placedAt(placed, outline, left, top);
            if (bitmap.width <= 0 || bitmap.height <= 0) continue;
            inked.left = std::min(inked.left, std::max(left, 0));
            inked.top = std::min(inked.top, std::max(top, 0));
            inked.right = std::max(inked.right, std::min(left + bitmap.width, image.width));
            inked.bottom = std::max(inked.bottom, std::min(top + bitmap.height, image.height));
        }
    }
    if (inked.right <= inked.left || inked.bottom <= inked.top) return image;
    const size_t inkedCount = inked.Pixels();
    // The index, within the inked area, of an image pixel inside it.
    auto at = [&](int x, int y) {
        return static_cast<size_t>(y - inked.top) * inked.Width() + static_cast<size_t>(x - inked.left);
    };

    std::vector<float> canvas(inkedCount * 4, 0);  // premultiplied
    // Calls `draw(pixelIndex, coverage)` for every covered pixel of a glyph inside the image.
    auto blit = [&](const PlacedGlyph& placed, float outline, auto&& draw) {
        // Clipping here is to the image, while `at` needs a pixel of the inked area. That holds
        // because the pass above measured every glyph at both outline widths in use. Drawing at
        // another width or offset must be added there too, or it would write outside the canvas.
        int left = 0, top = 0;
        const GlyphBitmap& bitmap = placedAt(placed, outline, left, top);
        for (int row = std::max(0, -top); row < bitmap.height && top + row < image.height; ++row) {
            const uint8_t* coverage = &bitmap.coverage[static_cast<size_t>(row) * bitmap.width];
            for (int column = std::max(0, -left); column < bitmap.width && left + column < image.width; ++column) {
                if (coverage[column] != 0) draw(at(left + column, top + row), coverage[column]);
            }
        }
    };

    // Each colour's coverage is the most any of its glyphs gives a pixel: joined letters overlap, and drawing
    // them one over another would darken the joins of half-transparent text.
    std::vector<uint8_t> coverage(inkedCount);
    auto paint = [&](const Color& color, float outlineWidth, auto&& select) {
        // The buffer is shared by all calls, so the previous colour's coverage has to be cleared.
        std::fill(coverage.begin(), coverage.end(), 0);
        for (const PlacedGlyph& placed : layout.glyphs) {
            if (!select(placed)) continue;
            blit(placed, outlineWidth,
                 [&](size_t pixel, uint8_t value) { coverage[pixel] = std::max(coverage[pixel], value); });
        }
        for (size_t pixel = 0; pixel < inkedCount; ++pixel) {
            // Each pixel is blended once per colour. Where two letters at alpha 0.5 overlap fully,
            // the result stays 0.5; blending each in turn would give 0.75.
            if (coverage[pixel] != 0) Over(&canvas[pixel * 4], color, coverage[pixel] / 255.0f);
        }
    };
    // The outline goes under every glyph's fill, so one letter's outline never covers its neighbour.
    if (outlined) {
        paint(style.outlineColor, style.outlineWidth, [](const PlacedGlyph&) { return true; });
    }
    std::vector<Color> painted;
    for (const PlacedGlyph& placed : layout.glyphs) {
        // Each distinct colour gets a single pass, in order of first appearance, so a later colour
        // lies over an earlier one where they meet.
        if (std::find(painted.begin(), painted.end(), placed.color) != painted.end()) continue;
        painted.push_back(placed.color);
        paint(placed.color, 0, [&](const PlacedGlyph& other) { return other.color == placed.color; });
    }

    for (int y = inked.top; y < inked.bottom; ++y) {
        for (int x = inked.left; x < inked.right; ++x) {
            const float* source = &canvas[at(x, y) * 4];
            float alpha = source[3];
            // Untouched pixels are already transparent in the image, and skipping them avoids
            // dividing by zero.
            if (alpha <= 0) continue;
            uint8_t* target = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
            // Dividing by alpha undoes the premultiplication, as the image holds straight colour:
            // white at alpha 0.5 is stored as 0.5 and comes out as 255 with an alpha byte of 128.
            target[0] = ToByte(source[0] / alpha);
            target[1] = ToByte(source[1] / alpha);
            target[2] = ToByte(source[2] / alpha);
            target[3] = ToByte(alpha);
        }
    }
    return image;
}

}  // namespace vorn::text

#pragma once
// The text engine: shapes right-to-left Persian and mixed Persian and Latin text, breaks it into lines, fits it to
// a box and renders it into an RGBA image for a texture. Glyphs and shaped lines are cached, so rendering the same
// label again at the same size costs little; CachedTextImage skips the rendering itself while nothing changed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontSet.h"
#include "engine/text/TextStyle.h"

namespace vorn::text {

class Shaper;
class GlyphCache;

// One glyph placed in the box: its pen position in pixels from the box's top left, on its line's baseline.
struct PlacedGlyph {
    FaceId face = FaceId::Latin;
    uint32_t glyph = 0;
    float x = 0, y = 0;
    int source = -1;  // index of the character it draws in the shown text (markup removed); -1 for a control
    Color color;
};

struct PlacedLine {
    size_t firstGlyph = 0, glyphCount = 0;  // in visual order, left to right
    float x = 0, baseline = 0, width = 0;   // width: the sum of the advances
    float inkLeft = 0, inkRight = 0;        // from x: where the line's ink (or its advances) begin and end
    bool rightToLeft = false;
};

struct TextLayout {
    std::u32string shownText;  // the text as shown: markup removed
    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedLine> lines;
    float fontSize = 0;
    float width = 0, height = 0;  // of the laid text, outline included
    bool overflow = false;
};

struct TextCacheStats {
    int shapeHits = 0, shapeMisses = 0, glyphHits = 0, glyphMisses = 0;
};

class TextEngine {
  public:
    // Nothing when a font cannot load; `error` (and the error log) then names the file and the folders searched.
    static std::unique_ptr<TextEngine> Create(const FontConfig& config, std::string& error);
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    // Places the glyphs of `utf8` in a box of that size, at the style's size or the fitted one under autoSize.
    TextLayout Layout(std::string_view utf8, const TextStyle& style, int boxWidth, int boxHeight);

    // The image is exactly the box; what does not fit is cut and flagged as overflow.
    TextImage Render(std::string_view utf8, const TextStyle& style, int boxWidth, int boxHeight);

    // The size the text wants at this style when its box is `boxWidth` wide (0: as wide as it likes), at
    // fontSize, or at maxFontSize under autoSize since no height limits it.
    TextMeasure Measure(std::string_view utf8, const TextStyle& style, int boxWidth);

    TextCacheStats CacheStats() const;
    FontSet& Fonts() { return *fonts; }

  private:
    TextEngine() = default;
    struct Prepared;
    struct Fit;
    Prepared Prepare(std::string_view utf8, const TextStyle& style) const;
    Fit Break(const Prepared& prepared, const TextStyle& style, float size, float maxWidth);
    float LineAdvance(const TextStyle& style, float size) const;
    float BlockHeight(const TextStyle& style, float size, int lineCount) const;
    float FittedSize(const Prepared& prepared, const TextStyle& style, float maxWidth, float maxHeight);
    TextLayout Place(const Prepared& prepared, const TextStyle& style, float size, int boxWidth, int boxHeight);

    std::unique_ptr<FontSet> fonts;
    std::unique_ptr<Shaper> shaper;
    std::unique_ptr<GlyphCache> glyphs;
};

}  // namespace vorn::text

#pragma once
// Shapes a run of text with both faces: joining, ligatures and marks, bidirectional reordering. Results are kept,
// so showing the same line at the same size again costs a lookup; each face keeps one shaping font (and with it
// the shaping rules it built), so a new line costs only its shaping.
#include <hb.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text/FontSet.h"

namespace vorn::text {

// Positions in 1/64 pixel.
struct ShapedGlyph {
    FaceId face = FaceId::Latin;
    uint32_t glyph = 0;
    int32_t xAdvance = 0, xOffset = 0, yOffset = 0;
    uint32_t cluster = 0;  // index of the run's first character this glyph draws
};

// Glyphs in visual order, left to right.
struct ShapedRun {
    std::vector<ShapedGlyph> glyphs;
    int32_t width = 0;  // 1/64 pixel
};

struct ShapeKey {
    std::u32string text;
    int32_t size26 = 0;
    bool rightToLeft = false;
    bool operator==(const ShapeKey&) const = default;
};

struct ShapeKeyHash {
    size_t operator()(const ShapeKey& key) const;
};

class Shaper {
  public:
    explicit Shaper(FontSet& fonts);
    ~Shaper();
    Shaper(const Shaper&) = delete;
    Shaper& operator=(const Shaper&) = delete;

    // `rightToLeft` is the paragraph's base direction. The faces come from FontSet::ChooseFaces.
    std::shared_ptr<const ShapedRun> Shape(std::u32string_view text, float size, bool rightToLeft);

    int hits = 0, misses = 0;

  private:
    std::shared_ptr<const ShapedRun> ShapeUncached(std::u32string_view text, float size, bool rightToLeft);
    void UseSize(float size);

    // Past this many runs the cache starts over; labels come back to the same few texts.
    static constexpr size_t MaxRuns = 1024;
    FontSet& fonts;
    std::array<hb_font_t*, FaceCount> shapingFonts{};
    std::array<hb_language_t, FaceCount> languages{};
    hb_buffer_t* buffer = nullptr;
    int32_t fontSize26 = -1;  // the size the shaping fonts were last told of
    std::unordered_map<ShapeKey, std::shared_ptr<const ShapedRun>, ShapeKeyHash> cache;
};

}  // namespace vorn::text

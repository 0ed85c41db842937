#pragma once
// Coverage bitmaps of glyphs, filled or as their outline (the glyph grown by the outline width), kept per face,
// size and outline width.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/text/FontSet.h"

namespace vorn::text {

struct GlyphBitmap {
    int left = 0, top = 0;  // from the pen position: left is rightwards, top is upwards
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;  // rows from the top
};

class GlyphCache {
  public:
    explicit GlyphCache(FontSet& fonts);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // outlineWidth 0 is the filled glyph; the glyph is drawn shifted right by `quarter` quarter pixels (0..3) so
    // that the joins of Arabic letters meet without a seam. The reference holds until the next Trim.
    const GlyphBitmap& Get(FaceId face, uint32_t glyph, float size, float outlineWidth, int quarter);
    static constexpr int Phases = 4;

    // Starts over when it holds too many bitmaps; call it only where no reference from Get is held.
    void Trim();

    int hits = 0, misses = 0;

  private:
    struct Key {
        FaceId face;
        uint32_t glyph;
        int32_t size26, outline26;
        int quarter;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    GlyphBitmap Rasterize(const Key& key);

    static constexpr size_t MaxGlyphs = 4096;
    FontSet& fonts;
    FT_Stroker stroker = nullptr;
    std::unordered_map<Key, GlyphBitmap, KeyHash> cache;
};

}  // namespace vorn::text

/*
 * Get rounds the request to a key and either returns the kept bitmap or has Rasterize load, shift,
 * optionally stroke and render the glyph through FreeType. Rasterizing changes the size of the
 * faces in the shared FontSet, so other users of that set must set their own size again. The
 * FontSet must outlive the cache, because the stroker belongs to its library.
 */
#include "engine/text/GlyphCache.h"

#include <cmath>
#include <cstring>

#include "platform/Log.h"

namespace vorn::text {

size_t GlyphCache::KeyHash::operator()(const Key& key) const {
    // The face is 0 or 1 and fits in the bit the shift frees. Collisions cost only time, since
    // lookup compares whole keys.
    uint64_t packed = (static_cast<uint64_t>(key.glyph) << 1) ^ static_cast<uint64_t>(key.face);
    packed = packed * 0x9E3779B97F4A7C15ull ^ (static_cast<uint64_t>(key.size26) << 20) ^
             static_cast<uint64_t>(key.outline26) ^ (static_cast<uint64_t>(key.quarter) << 60);
    return std::hash<uint64_t>()(packed);
}

GlyphCache::GlyphCache(FontSet& fonts) : fonts(fonts) {
    FT_Stroker_New(fonts.Library(), &stroker);
}

GlyphCache::~GlyphCache() {
    if (stroker) FT_Stroker_Done(stroker);
}

void GlyphCache::Trim() {
    if (cache.size() > MaxGlyphs) cache.clear();
}

const GlyphBitmap& GlyphCache::Get(FaceId face, uint32_t glyph, float size, float outlineWidth, int quarter) {
    // Sizes that round to the same 1/64 pixel share one bitmap: 20.3 becomes 1299.
    Key key{face, glyph, static_cast<int32_t>(std::lround(size * 64)),
            static_cast<int32_t>(std::lround(outlineWidth * 64)), quarter};
    if (auto found = cache.find(key); found != cache.end()) {
        ++hits;
        return found->second;
    }
    ++misses;
    // References into an unordered_map survive rehashing, so earlier results stay valid as it
    // grows. A glyph that failed is kept as an empty bitmap and not tried again until a Trim
    // clears it.
    return cache.emplace(key, Rasterize(key)).first->second;
}

GlyphBitmap GlyphCache::Rasterize(const Key& key) {
    GlyphBitmap bitmap;
    fonts.SetSize(static_cast<float>(key.size26) / 64);
    FT_Face face = fonts.Face(key.face);
    // Light hinting snaps only vertically, so the shaper's advances still hold.
    if (FT_Load_Glyph(face, key.glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        log::Warning("GlyphCache - Rasterize - Glyph {} could not load", key.glyph);
        return bitmap;
    }
    FT_Glyph ftGlyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &ftGlyph) != 0) return bitmap;
    // In 1/64 pixel: quarter 3 gives 48, or 0.75 pixel. The shift comes before rendering so that
    // it shapes the antialiasing.
    FT_Vector shift{key.quarter * 64 / Phases, 0};
    bool ok = FT_Glyph_Transform(ftGlyph, nullptr, &shift) == 0;
    if (key.outline26 > 0 && stroker) {
        FT_Stroker_Set(stroker, key.outline26, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border alone, filled, is the glyph grown by the stroke radius.
        ok = FT_Glyph_StrokeBorder(&ftGlyph, stroker, 0, 1) == 0;
    }
    ok = ok && FT_Glyph_To_Bitmap(&ftGlyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
    if (ok) {
        auto* rendered = reinterpret_cast<FT_BitmapGlyph>(ftGlyph);
        const FT_Bitmap& source = rendered->bitmap;
        bitmap.left = rendered->left;
        bitmap.top = rendered->top;
        bitmap.width = static_cast<int>(source.width);
        bitmap.height = static_cast<int>(source.rows);
        bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
        for (int y = 0; y < bitmap.height; ++y) {
            // The pitch may differ from the width, so rows are copied one by one into a buffer
            // without padding.
            const unsigned char* row = source.buffer + static_cast<ptrdiff_t>(y) * source.pitch;
            if (bitmap.width > 0)
                std::memcpy(&bitmap.coverage[static_cast<size_t>(y) * bitmap.width], row, bitmap.width);
        }
    }
    FT_Done_Glyph(ftGlyph);
    return bitmap;
}

}  // namespace vorn::text

#include "engine/text/Shaper.h"

#include <raqm.h>

#include <cmath>
#include <functional>

#include "platform/Log.h"

namespace vorn::text {

size_t ShapeKeyHash::operator()(const ShapeKey& key) const {
    size_t hash = std::hash<std::u32string>()(key.text);
    hash ^= std::hash<int32_t>()(key.size26 * 2 + (key.rightToLeft ? 1 : 0)) + 0x9E3779B97F4A7C15ull + (hash << 6);
    return hash;
}

std::shared_ptr<const ShapedRun> Shaper::Shape(std::u32string_view text, float size, bool rightToLeft) {
    ShapeKey key{std::u32string(text), static_cast<int32_t>(std::lround(size * 64)), rightToLeft};
    if (auto found = cache.find(key); found != cache.end()) {
        ++hits;
        return found->second;
    }
    ++misses;
    auto run = ShapeUncached(text, size, rightToLeft);
    if (cache.size() >= MaxRuns) cache.clear();
    cache.emplace(std::move(key), run);
    return run;
}

std::shared_ptr<const ShapedRun> Shaper::ShapeUncached(std::u32string_view text, float size, bool rightToLeft) {
    auto run = std::make_shared<ShapedRun>();
    if (text.empty()) return run;
    fonts.SetSize(size);
    std::vector<FaceId> faces = fonts.ChooseFaces(text);

    std::unique_ptr<raqm_t, void (*)(raqm_t*)> rq(raqm_create(), raqm_destroy);
    bool ok = rq && raqm_set_text(rq.get(), reinterpret_cast<const uint32_t*>(text.data()), text.size()) &&
              raqm_set_par_direction(rq.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    for (size_t start = 0; ok && start < text.size();) {
        size_t end = start;
        while (end < text.size() && faces[end] == faces[start]) ++end;
        ok = raqm_set_freetype_face_range(rq.get(), fonts.Face(faces[start]), start, end - start);
        // Persian forms where the face has them (the Arabic face's language rules).
        if (ok && faces[start] == FaceId::Arabic) ok = raqm_set_language(rq.get(), "fa", start, end - start);
        start = end;
    }
    ok = ok && raqm_layout(rq.get());
    if (!ok) {
        log::Error("Shaper - Shape - Layout failed for a text of {} characters", text.size());
        return run;
    }
    size_t count = 0;
    raqm_glyph_t* glyphs = raqm_get_glyphs(rq.get(), &count);
    run->glyphs.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const raqm_glyph_t& g = glyphs[i];
        ShapedGlyph shaped;
        shaped.face = g.ftface == fonts.Face(FaceId::Arabic) ? FaceId::Arabic : FaceId::Latin;
        shaped.glyph = g.index;
        shaped.xAdvance = g.x_advance;
        shaped.xOffset = g.x_offset;
        shaped.yOffset = g.y_offset;
        shaped.cluster = g.cluster;
        run->glyphs.push_back(shaped);
        run->width += g.x_advance;
    }
    return run;
}

}  // namespace vorn::text

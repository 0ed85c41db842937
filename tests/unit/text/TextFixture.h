#pragma once
// One text engine for all text tests (loading the faces is the slow part), and helpers to read a layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/TextEngine.h"

namespace vorn::text {

class TextTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (engine) return;
        std::string error;
        engine = TextEngine::Create(FontConfig{}, error).release();
        ASSERT_NE(engine, nullptr) << error;
    }

    static TextStyle Style(float size = 32) {
        TextStyle style;
        style.fontSize = size;
        return style;
    }

    // The sources of the glyphs of one line from left to right, controls left out.
    static std::vector<int> VisualSources(const TextLayout& layout, size_t line = 0) {
        std::vector<int> sources;
        const PlacedLine& placed = layout.lines.at(line);
        for (size_t g = placed.firstGlyph; g < placed.firstGlyph + placed.glyphCount; ++g) {
            if (layout.glyphs[g].source >= 0) sources.push_back(layout.glyphs[g].source);
        }
        return sources;
    }

    // The leftmost and rightmost pen position of the glyphs drawing characters [from, to) of the shown text.
    static std::pair<float, float> Span(const TextLayout& layout, int from, int to) {
        float left = 1e9f, right = -1e9f;
        for (const PlacedGlyph& glyph : layout.glyphs) {
            if (glyph.source < from || glyph.source >= to) continue;
            left = std::min(left, glyph.x);
            right = std::max(right, glyph.x);
        }
        return {left, right};
    }

    static inline TextEngine* engine = nullptr;  // lives for the whole test run
};

// Index of a code point in a UTF-8 text, counted in characters.
int CharIndex(const std::string& utf8, const std::string& part);

}  // namespace vorn::text

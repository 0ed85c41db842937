#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Color.h"

namespace vorn::text {

// Start is the side a line begins on: the right edge in a right-to-left paragraph, the left in a left-to-right one.
enum class HAlign { Start, Center, End };
enum class VAlign { Top, Middle, Bottom };
// Auto takes each paragraph's direction from its first strong letter (left to right when it has none).
enum class Direction { Auto, RightToLeft, LeftToRight };

// All lengths are pixels of the rendered image.
struct TextStyle {
    float fontSize = 32;
    // Shrinks (or grows) to the largest whole size in [minFontSize, maxFontSize] at which the text fits the box.
    bool autoSize = false;
    float minFontSize = 12;
    float maxFontSize = 64;
    Color color = colors::White;
    Color outlineColor = colors::Ink;
    float outlineWidth = 0;  // 0 = no outline
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;
    // Reads <color=#RRGGBB>...</color> (and #RRGGBBAA). Off, markup shows as typed: a name a player typed must
    // never be read as markup.
    bool richText = false;
    float lineSpacing = 1;  // multiple of the natural line height
    Direction direction = Direction::Auto;

    bool operator==(const TextStyle&) const = default;
};

// A rendered text: exactly the box, RGBA8 rows from the top, straight (not premultiplied) alpha.
struct TextImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    int lineCount = 0;
    float usedFontSize = 0;
    // The text did not fit: lines wider than the box, or more lines than its height holds. What lies outside is cut.
    bool overflow = false;
};

// What a text needs at a style: the size of its ink box including the outline, for layout that fits a box to it.
struct TextMeasure {
    float width = 0, height = 0;
    int lineCount = 0;
    float fontSize = 0;
};

}  // namespace vorn::text

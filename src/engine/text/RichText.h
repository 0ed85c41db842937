#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace vorn::text {

// A text with a colour per character: colorIndex 0 is the style's own colour, k > 0 is palette[k - 1].
struct StyledText {
    std::u32string text;
    std::vector<uint16_t> colorIndex;
    std::vector<Color> palette;
};

// The text as typed, every character in the style's colour.
StyledText PlainText(std::u32string_view text);

// Reads <color=#RRGGBB>...</color> and <color=#RRGGBBAA>...</color>, nested or not (quotes around the value are
// allowed). A tag that is not exactly one of these, or a stray </color>, stays in the text as typed.
StyledText ParseRichText(std::u32string_view text);

}  // namespace vorn::text

/*
 * Writes a colour as hex text and reads it back through Color::Parse, leaving the target unchanged
 * when parsing fails.
 */
#include "userdata/ColorText.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vorn::records {

namespace {

// Clamping first keeps the result within 0 to 255, the two digits AppendHex writes; 0.5 gives
// 127.5, rounded to 128.
int Channel(float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

void AppendHex(std::string& out, int byte) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    out += digits[static_cast<std::size_t>(byte >> 4)];
    out += digits[static_cast<std::size_t>(byte & 15)];
}

}  // namespace

void TextCodec<Color>::Write(const Color& value, std::string& out) {
    out += '#';
    AppendHex(out, Channel(value.r));
    AppendHex(out, Channel(value.g));
    AppendHex(out, Channel(value.b));
    // The rounded byte decides, so an alpha of 0.999 also counts as opaque.
    if (Channel(value.a) != 255) AppendHex(out, Channel(value.a));
}

bool TextCodec<Color>::Read(std::string_view text, Color& value) {
    std::optional<Color> parsed = Color::Parse(text);
    if (!parsed) return false;
    value = *parsed;
    return true;
}

}  // namespace vorn::records

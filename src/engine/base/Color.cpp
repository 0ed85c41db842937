/*
 * Turns hex text into a colour and blends two colours channel by channel.
 */
#include "engine/base/Color.h"

#include <charconv>

namespace vorn {

std::optional<Color> Color::Parse(std::string_view hex) {
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    uint32_t value = 0;
    auto [end, error] = std::from_chars(hex.data() + 1, hex.data() + hex.size(), value, 16);
    // from_chars stops at the first character that is no hex digit, so "#12G456" ends early and is
    // refused.
    if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    if (hex.size() == 7) return Rgb(value);
    return Color{((value >> 24) & 0xFF) / 255.0f, ((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f,
                 (value & 0xFF) / 255.0f};
}

// t is not clamped: 1.5 goes past `to`, and a channel may then leave 0..1.
Color Color::Lerp(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace vorn

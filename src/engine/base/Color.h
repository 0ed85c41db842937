#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace vorn {

// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    // "#RRGGBB" or "#RRGGBBAA"; nothing for anything else.
    static std::optional<Color> Parse(std::string_view hex);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    static Color Lerp(const Color& from, const Color& to, float t);
};

namespace colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{1, 1, 1, 0};
inline constexpr Color Ink = Color::Rgb(0x2B1B3D);
inline constexpr Color Cream = Color::Rgb(0xFFF4DC);
}  // namespace colors

}  // namespace vorn

/*
 * Keeps a label's image together with the inputs it was rendered from, and asks the engine for a
 * new one only when they differ.
 */
#include "engine/text/CachedTextImage.h"

#include "engine/text/TextEngine.h"

namespace vorn::text {

bool CachedTextImage::Current(std::string_view utf8, const TextStyle& newStyle, int width, int height) const {
    // `valid` starts false, so even an empty text in a 0 by 0 box is rendered once.
    return valid && utf8 == text && newStyle == style && width == boxWidth && height == boxHeight;
}

bool CachedTextImage::Update(TextEngine& engine, std::string_view utf8, const TextStyle& newStyle, int width,
                             int height) {
    if (Current(utf8, newStyle, width, height)) return false;
    text = utf8;
    style = newStyle;
    boxWidth = width;
    boxHeight = height;
    image = engine.Render(text, style, boxWidth, boxHeight);
    valid = true;
    ++revision;
    return true;
}

}  // namespace vorn::text

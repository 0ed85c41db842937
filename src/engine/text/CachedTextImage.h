#pragma once
// The last rendered image of one label: rendering happens again only when the text, the style or the box changed.
#include <string>
#include <string_view>

#include "engine/text/TextStyle.h"

namespace vorn::text {

class TextEngine;

class CachedTextImage {
  public:
    // True when a new image was rendered (the texture needs uploading again).
    bool Update(TextEngine& engine, std::string_view utf8, const TextStyle& style, int boxWidth, int boxHeight);
    // The image is this text's in this style and box: Update would render nothing.
    bool Current(std::string_view utf8, const TextStyle& style, int boxWidth, int boxHeight) const;

    const TextImage& Image() const { return image; }
    // Counts the renders, so a texture can tell whether it holds the newest image.
    int Revision() const { return revision; }
    // The next Update renders whatever it is given (after the fonts changed, say).
    void Invalidate() { valid = false; }
    // Lets the image's pixels go once a texture holds them; its size and lines stay. A texture made again after
    // that (for another renderer, say) needs an Invalidate first, for pixels to upload.
    void ReleasePixels() { image.pixels = {}; }
    bool HasPixels() const { return !image.pixels.empty() || image.width <= 0 || image.height <= 0; }

  private:
    bool valid = false;
    std::string text;
    TextStyle style;
    int boxWidth = 0, boxHeight = 0;
    TextImage image;
    int revision = 0;
};

}  // namespace vorn::text

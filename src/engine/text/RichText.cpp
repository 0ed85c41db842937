#include "engine/text/RichText.h"

#include <limits>

namespace vorn::text {

namespace {

constexpr std::u32string_view OpenTag = U"<color=";
constexpr std::u32string_view CloseTag = U"</color>";

// The colour of an opening tag at `at`, and the tag's length; nothing when the text there is no such tag.
std::optional<Color> ReadOpenTag(std::u32string_view text, size_t at, size_t& length) {
    if (text.substr(at, OpenTag.size()) != OpenTag) return std::nullopt;
    size_t end = text.find(U'>', at + OpenTag.size());
    if (end == std::u32string_view::npos) return std::nullopt;
    std::u32string_view value = text.substr(at + OpenTag.size(), end - at - OpenTag.size());
    if (value.size() >= 2 && (value.front() == U'"' || value.front() == U'\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    std::string hex;
    for (char32_t c : value) {
        if (c >= 0x80) return std::nullopt;
        hex.push_back(static_cast<char>(c));
    }
    std::optional<Color> color = Color::Parse(hex);
    if (color) length = end + 1 - at;
    return color;
}

}  // namespace

StyledText PlainText(std::u32string_view text) {
    StyledText styled;
    styled.text = text;
    styled.colorIndex.assign(text.size(), 0);
    return styled;
}

StyledText ParseRichText(std::u32string_view text) {
    StyledText styled;
    std::vector<uint16_t> open;  // palette indices of the tags still open, innermost last
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == U'<') {
            size_t length = 0;
            std::optional<Color> color = ReadOpenTag(text, i, length);
            // (A text with more tags than the palette can number shows the rest as typed.)
            if (color && styled.palette.size() < std::numeric_limits<uint16_t>::max()) {
                styled.palette.push_back(*color);
                open.push_back(static_cast<uint16_t>(styled.palette.size()));
                i += length;
                continue;
            }
            if (!open.empty() && text.substr(i, CloseTag.size()) == CloseTag) {
                open.pop_back();
                i += CloseTag.size();
                continue;
            }
        }
        styled.text.push_back(text[i]);
        styled.colorIndex.push_back(open.empty() ? 0 : open.back());
        ++i;
    }
    return styled;
}

}  // namespace vorn::text

/*
 * Converts text between UTF-8 and code points, and sorts code points into digits, spaces, controls
 * and scripts. Decoding leans on Utf8SequenceLength, which checks one sequence at a time and
 * leaves the handling of a broken one to its caller. ScriptOf builds on the space and control
 * tests. Nothing here keeps state between calls.
 */
#include "engine/text/Unicode.h"

namespace vorn::text {

namespace {
constexpr char32_t Replacement = U'\uFFFD';
}

// `at` must be below text.size(); `code` is left untouched when the result is 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at, char32_t* code) {
    const auto first = static_cast<unsigned char>(text[at]);
    if (first < 0x80) {
        if (code) *code = first;
        return 1;
    }
    // A continuation byte, 0x80 to 0xBF, cannot start a sequence and so gets length 0.
    const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 0;
    if (length == 0 || first >= 0xF5 || at + length > text.size()) return 0;
    // The mask keeps the payload bits of the first byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and
    // 4. For DB B0 that is 0x1B, and (0x1B << 6) | 0x30 gives U+06F0.
    char32_t value = first & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0u) != 0x80u) return 0;
        value = (value << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and values past the last code point are as invalid as a broken sequence.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    if (code) *code = value;
    return length;
}

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        const std::size_t length = Utf8SequenceLength(utf8, i, &c);
        out.push_back(length == 0 ? Replacement : c);
        // Stepping one byte past a failure keeps the loop moving and finds the next good sequence:
        // E2 82 41 gives two U+FFFD and then A.
        i += length == 0 ? 1 : length;
    }
    return out;
}

// The caller passes a valid code point; neither surrogates nor the upper limit are checked here.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

int DigitValue(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= PersianZero && c <= PersianZero + 9) return static_cast<int>(c - PersianZero);
    if (c >= ArabicIndicZero && c <= ArabicIndicZero + 9) return static_cast<int>(c - ArabicIndicZero);
    return -1;
}

// No-break spaces count, line feeds do not.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u00A0' || (c >= U'\u2000' && c <= U'\u200A') || c == U'\u202F' ||
           c == U'\u3000';
}

bool IsInvisibleControl(char32_t c) {
    return (c >= U'\u200B' && c <= U'\u200F') || (c >= U'\u202A' && c <= U'\u202E') ||
           (c >= U'\u2066' && c <= U'\u2069') || c == U'\u061C' || c == U'\uFEFF';
}

Script ScriptOf(char32_t c) {
    // This test comes first because U+061C and U+FEFF also lie inside the Arabic ranges below.
    if (IsSpace(c) || IsInvisibleControl(c)) return Script::Neutral;
    if ((c >= U'\u0600' && c <= U'\u06FF') || (c >= U'\u0750' && c <= U'\u077F') ||
        (c >= U'\u08A0' && c <= U'\u08FF') || (c >= U'\uFB50' && c <= U'\uFDFF') ||
        (c >= U'\uFE70' && c <= U'\uFEFF')) {
        return Script::Arabic;
    }
    return Script::Latin;
}

}  // namespace vorn::text

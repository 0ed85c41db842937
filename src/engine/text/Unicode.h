#pragma once
// The few Unicode facts the text engine needs: UTF-8 conversion, digit forms and the script a character
// belongs to for choosing a face.
#include <cstddef>
#include <string>
#include <string_view>

namespace vorn::text {

// Invalid bytes decode to U+FFFD, so a damaged string still shows what it can.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);
// Appends one code point in UTF-8.
void AppendUtf8(std::string& out, char32_t code);
// The length of the well-formed UTF-8 sequence that starts at `text[at]` (1 for ASCII), or 0 when it is broken,
// overlong, a surrogate or past U+10FFFF; `code`, when given, receives its code point.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at, char32_t* code = nullptr);

inline constexpr char32_t PersianZero = U'\u06F0';
inline constexpr char32_t ArabicIndicZero = U'\u0660';
inline constexpr char32_t LeftToRightIsolate = U'\u2066';
inline constexpr char32_t PopDirectionalIsolate = U'\u2069';

// The value 0..9 of an ASCII, Persian or Arabic-Indic digit, else -1.
int DigitValue(char32_t c);

enum class Script { Neutral, Arabic, Latin };

// Arabic letters, marks and Persian or Arabic-Indic digits are Arabic; spaces, joiners and direction marks are
// Neutral (they take their neighbours' face); everything else counts as Latin.
Script ScriptOf(char32_t c);

bool IsSpace(char32_t c);
// Direction and joining controls that draw nothing.
bool IsInvisibleControl(char32_t c);

}  // namespace vorn::text

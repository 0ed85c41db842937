#pragma once
// The one reader of JSON text, for levels, configs and web replies alike, and the short quotes of text and values
// that its messages use. Whatever the text holds, reading it neither throws nor recurses without bound:
// - at most maxJsonDepth arrays and objects are open at once; deeper text is refused as a whole;
// - strings must be valid UTF-8 (a \u escape may not leave half a surrogate pair);
// - a number beyond the range of a double reads as an infinity of its sign, which every number field refuses as
//   that member's own error (the rest of the text is still read); one too small to tell from 0 reads as 0;
// - an integer beyond 64 bits reads as a double, as any JSON reader takes it.
// A UTF-8 byte-order mark at the start is skipped.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vorn::records {

inline constexpr int maxJsonDepth = 64;

// The value of the text, or std::nullopt with `error` ("parse error at line 3, column 7: expected ':'").
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string* error = nullptr);

// A value as JSON text for a message: at most `limit` bytes (a cut ends in "..."), containers past the third
// level shown as [...] or {...}, an infinity as inf. Always valid UTF-8.
std::string JsonPreview(const nlohmann::json& value, std::size_t limit = 80);

// Text for a message: bytes that are not UTF-8 become U+FFFD, and past `limit` bytes the rest is left out and
// counted ("... (1048576 bytes in all)").
std::string ShortText(std::string_view text, std::size_t limit);

}  // namespace vorn::records

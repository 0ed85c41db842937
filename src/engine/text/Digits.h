#pragma once
#include <string>
#include <string_view>

namespace vorn::text {

inline constexpr std::string_view PersianLocale = "fa-IR";

// In "fa-IR" every ASCII digit becomes the Persian digit of the same value; in any other locale Persian and
// Arabic-Indic digits become ASCII. Nothing else changes.
std::string LocalizeDigits(std::string_view utf8, std::string_view localeCode);

}  // namespace vorn::text

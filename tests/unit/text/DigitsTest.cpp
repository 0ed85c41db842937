/*
 * Checks that the digits in a text are rewritten to suit a locale, in both directions, while the
 * rest of the text stays as it is.
 */
#include <gtest/gtest.h>

#include "engine/text/Digits.h"

namespace vorn::text {

TEST(LocalizeDigits, PersianLocaleWritesPersianDigitsOthersWriteAscii) {
    struct Case {
        const char* text;
        const char* locale;
        const char* expected;
    };
    const Case cases[] = {
        {"1563m 4s", "fa-IR", "۱۵۶۳m ۴s"},
        {"۱۵۶۳m ۴s", "en", "1563m 4s"},
        {"٠١٢٣٤٥٦٧٨٩", "en", "0123456789"},  // Arabic-Indic
        {"01:42 3/5 +40 X3", "fa-IR", "۰۱:۴۲ ۳/۵ +۴۰ X۳"},
        {"۰۱:۴۲ مرحله 7", "en", "01:42 مرحله 7"},
        {"۳ و 3", "fa-IR", "۳ و ۳"},
        {"no digits", "fa-IR", "no digits"},
        {"", "en", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LocalizeDigits(c.text, c.locale), c.expected) << c.text << " " << c.locale;
}

TEST(LocalizeDigits, DamagedBytesPassThroughUntouched) {
    // 0xDB opens a two-byte character, as in the Persian digits, but 0xFF cannot follow it, and
    // 0xD9 ends the text without its second byte.
    std::string damaged = "7\xDB\xFF\xD9";
    EXPECT_EQ(LocalizeDigits(damaged, "en"), damaged);
    EXPECT_EQ(LocalizeDigits(damaged, "fa-IR"), "۷\xDB\xFF\xD9");
}

}  // namespace vorn::text

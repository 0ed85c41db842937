#include "engine/text/Digits.h"

namespace vorn::text {

namespace {
// UTF-8 of U+06F0..U+06F9 (Persian) is DB B0..B9, of U+0660..U+0669 (Arabic-Indic) D9 A0..A9. Working on the
// bytes leaves every other byte, even a damaged one, exactly as it was.
constexpr unsigned char PersianLead = 0xDB, PersianFirst = 0xB0;
constexpr unsigned char ArabicIndicLead = 0xD9, ArabicIndicFirst = 0xA0;
}  // namespace

std::string LocalizeDigits(std::string_view utf8, std::string_view localeCode) {
    bool toPersian = localeCode == PersianLocale;
    std::string out;
    out.reserve(utf8.size() * (toPersian ? 2 : 1));
    for (size_t i = 0; i < utf8.size(); ++i) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        if (toPersian && byte >= '0' && byte <= '9') {
            out.push_back(static_cast<char>(PersianLead));
            out.push_back(static_cast<char>(PersianFirst + (byte - '0')));
            continue;
        }
        if (!toPersian && i + 1 < utf8.size()) {
            auto next = static_cast<unsigned char>(utf8[i + 1]);
            int value = -1;
            if (byte == PersianLead && next >= PersianFirst && next < PersianFirst + 10) value = next - PersianFirst;
            if (byte == ArabicIndicLead && next >= ArabicIndicFirst && next < ArabicIndicFirst + 10) {
                value = next - ArabicIndicFirst;
            }
            if (value >= 0) {
                out.push_back(static_cast<char>('0' + value));
                ++i;
                continue;
            }
        }
        out.push_back(static_cast<char>(byte));
    }
    return out;
}

}  // namespace vorn::text

#pragma once
// The bounds of what a saved game may hold. The start-up build brings every saved value inside them
// (UserDataBuilder), so that no later operation has to doubt a value read from a saved game; a setter that
// takes text from outside keeps the same bound.
#include <cstddef>
#include <string>

namespace vorn::saved {

// The player's name: as many characters as the profile's name field takes.
constexpr std::size_t userNameLimit = 16;
// Identifiers of the install (the game draws 32 and 8 characters).
constexpr std::size_t identifierLimit = 64;
// A mail address.
constexpr std::size_t emailLimit = 254;
// A language code such as "fa-IR".
constexpr std::size_t languageLimit = 35;
// A rival's name in the ancient climb (drawn from the rival-name list).
constexpr std::size_t rivalNameLimit = 64;
// The heart cap (5 at first, raised a little by the premium pass).
constexpr int heartCapLimit = 99;
// Minutes per heart refill.
constexpr float reloadMinutesLow = 1;
constexpr float reloadMinutesHigh = 24 * 60;
// The longest infinite-heart window that may lie ahead, in days.
constexpr int infinityHeartDays = 30;
// The longest quest period (a week), in days.
constexpr int questPeriodDays = 7;

// Cuts UTF-8 text after `limit` characters; true when it was longer.
inline bool CutToCharacters(std::string& text, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a character
        if (characters++ == limit) {
            text.resize(i);
            return true;
        }
    }
    return false;
}

}  // namespace vorn::saved

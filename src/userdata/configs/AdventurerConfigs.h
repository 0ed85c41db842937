/*
 * Nests three levels of records: the unlock level and longest streak at the top, then one entry
 * per streak count, then the boosters and their counts. Each struct repeats its fields in
 * VORN_RECORD, so the two lists have to change together.
 */
#pragma once
// The win-streak gift: boosters handed out before a level for each streak step.
#include <vector>

#include "engine/records/Record.h"
#include "userdata/Enums.h"

namespace vorn {

struct AdventurerGift {
    Booster booster = Booster::None;
    int count = 0;
};
VORN_RECORD(AdventurerGift, (), (booster, count))

struct AdventurerGiftValue {
    int winStreakCount = 0;
    // One streak step can hand out several different boosters, each with its own count.
    std::vector<AdventurerGift> adventurerGifts;
};
VORN_RECORD(AdventurerGiftValue, (), (winStreakCount, adventurerGifts))

struct AdventurerValue {
    int unlockLevel = 80;
    int maxWinStreak = 5;
    std::vector<AdventurerGiftValue> adventurerGiftValues;
};
VORN_RECORD(AdventurerValue, (), (unlockLevel, maxWinStreak, adventurerGiftValues))

struct AdventurerConfigs {
    AdventurerValue adventurerConfigs;
};
VORN_RECORD(AdventurerConfigs, (), (adventurerConfigs))

}  // namespace vorn

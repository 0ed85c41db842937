#pragma once
// The win-streak gift (adventurer) and the replay mode (infinity game).
#include <optional>
#include <vector>

#include "userdata/UserDataHub.h"
#include "userdata/configs/AdventurerConfigs.h"

namespace vorn {

class SmallFeatures : public virtual UserDataHub {
  public:
    static constexpr int playedLevelLimit = 20;

    void UnlockAdventurer();
    bool IsAdventurerUnlocked();
    // Only while unlocked: +1 after a win up to maxWinStreak, 0 after a loss.
    void SaveAdventurerWinStreak(bool win);
    int GetAdventurerWinStreak();
    int GetAdventurerUnlockLevel();
    // The gift of the current streak, or none.
    std::optional<AdventurerGiftValue> GetAdventurerGift();

    void UnlockInfinityGame();
    bool IsInfinityGameUnlocked();
    int GetInfinityUnlockLevel();
    // Remembers a played infinity level (only while unlocked, once each; the oldest goes past 20).
    void SavePlayedInfinityLevel(int levelNumber);
    std::vector<int> GetPlayedInfinityLevel();
};

}  // namespace vorn

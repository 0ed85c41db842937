#pragma once
// The play statistics of the profile, and the unlock flags of the menu, no-ads and premium avatars.
#include "userdata/UserDataHub.h"

namespace vorn {

class PlayStatistics : public virtual UserDataHub {
  public:
    // The streak grows after a win and drops to 0 after a loss; then the longest streak follows.
    void SaveWinStats(bool win);
    void SaveLongestWinStreak();
    int GetWinStreak();
    int GetLongestWinStreak();
    void SaveLastTriedLevel(int level);
    int GetLastTriedLevel();
    // Counts a first-try win only when the level was not lost before (lastTriedLevel below it).
    void SaveFirstTryWin(int level);
    int GetFirstTryWin();
    void SaveCollectedCharacter(int amount);
    int GetCollectedCharacter();

    // Each saves only when the value changes.
    void SaveMenuState(bool menuState);
    bool GetMenuState();
    void SaveRemoveAds(bool state);
    bool IsRemoveAds();
    void UnlockAvatar(bool state);
    bool IsAvatarUnlocked();
};

}  // namespace vorn

#pragma once
// The player's current level and the lookup of levels by number.
#include <memory>

#include "userdata/UserDataHub.h"

namespace vorn {

struct LevelData;

class LevelCatalog : public virtual UserDataHub {
  public:
    // privateData.level, the next level of the ordinary sequence.
    int GetLevel();
    // Sets it, saves, then looks the level up so that the cache holds it.
    void SaveLevel(int level);
    // The ordinary level of that number (1 and up), or null. The last one found is cached, and so is the last one
    // whose file could not be read: it is not read (and reported) again at every ask.
    std::shared_ptr<const LevelData> GetLevel(int level);
    // The developer level of that number (0 and below), or null. Not cached.
    std::shared_ptr<const LevelData> GetDevelopLevel(int level);

  private:
    std::shared_ptr<const LevelData> currentLevelData;
    int unreadableLevel = 0;
};

}  // namespace vorn

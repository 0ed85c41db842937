#pragma once
// The rules the shop catalogue's readers share beyond its first-match lookups.
#include "userdata/configs/ShopConfigs.h"

namespace vorn {

class ShopCatalogue {
  public:
    // The coin price of a level's next coin-bought continuation: the base price plus the increase for each
    // continuation already used in the level (coin-bought and offer ones alike). Never wraps.
    static int KeepPlayingRequireCoin(const KeepPlayingData& keepPlaying, int usedCount);
};

}  // namespace vorn

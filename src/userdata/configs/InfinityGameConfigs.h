/*
 * Plain data for the infinity game: its unlock level and price, wrapped in one root record that
 * readers start from.
 */
#pragma once
#include "engine/records/Record.h"

namespace vorn {

struct InfinityGameValue {
    int unlockLevel = 250;
    int requireCoin = 10;  // charged per infinity play
};
VORN_RECORD(InfinityGameValue, (), (unlockLevel, requireCoin))

struct InfinityGameConfigs {
    InfinityGameValue infinityGameValue;
};
VORN_RECORD(InfinityGameConfigs, (), (infinityGameValue))

}  // namespace vorn

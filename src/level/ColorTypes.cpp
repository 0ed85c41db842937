/*
 * Both lookups scan from the front, so with duplicate keys the earlier entry wins. The pointer
 * leads into the vector and is good only until that vector changes or dies.
 */
#include "level/ColorTypes.h"

#include <algorithm>

namespace vorn {

const ColorData* ColorTypes::Find(ColorType type) const {
    auto it = std::find_if(colorData.begin(), colorData.end(), [&](const ColorData& d) { return d.colorType == type; });
    return it == colorData.end() ? nullptr : &*it;
}

const DifficultyColorData* ColorTypes::Find(LevelDifficulty difficulty) const {
    auto it = std::find_if(difficultyColorData.begin(), difficultyColorData.end(),
                           [&](const DifficultyColorData& d) { return d.levelDifficulty == difficulty; });
    return it == difficultyColorData.end() ? nullptr : &*it;
}

}  // namespace vorn

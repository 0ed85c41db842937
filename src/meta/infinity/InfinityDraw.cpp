/*
 * Sorts the passed levels into three pools of falling preference and draws at random from the
 * first one that is not empty.
 */
#include "meta/infinity/InfinityDraw.h"

#include <algorithm>

#include "platform/Random.h"

namespace vorn {
namespace {

int Number(const LevelData& entry) {
    // Zero marks an unusable entry. Both numbers must be at least 1, but the level's own number is
    // the one returned.
    return entry.levelNumber >= 1 && entry.level && entry.level->levelNumber >= 1 ? entry.level->levelNumber : 0;
}

}  // namespace

int InfinityDraw::Draw(const Levels& levels, const std::vector<int>& played, int level, Random& random) {
    std::vector<int> fresh, recent, any;
    for (size_t i = 0; i < levels.levels.size(); ++i) {
        const int number = Number(levels.levels[i]);
        if (number == 0 || number >= level) continue;  // a level not yet passed is no replay
        any.push_back(number);
        // The position in the list counts here, not the level number: index 19 goes only into the
        // last pool, index 20 can enter the better ones.
        if (static_cast<int>(i) < firstDrawnIndex || levels.levels[i].level->levelDifficulty == LevelDifficulty::Easy)
            continue;
        const bool wasPlayed = std::find(played.begin(), played.end(), number) != played.end();
        (wasPlayed ? recent : fresh).push_back(number);
    }
    for (const std::vector<int>* pool : {&fresh, &recent, &any})
        if (!pool->empty()) return (*pool)[random.Int(0, static_cast<int>(pool->size()))];
    return 0;
}

}  // namespace vorn

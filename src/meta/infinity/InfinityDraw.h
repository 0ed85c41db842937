#pragma once
// The draw of an infinity level: a random earlier level, one the player has passed (numbered below the player's
// level), from index 20 of the level list on, numbered 1 or more, not easy, and not one of the last 20 infinity
// levels played. When no entry qualifies the draw does not spin: it takes a recently played one of those
// entries, and failing that any passed level at all.
#include <vector>

#include "level/Level.h"

namespace vorn {

class Random;

class InfinityDraw {
  public:
    static constexpr int firstDrawnIndex = 20;

    // The level number drawn for a player at `level`; 0 only when the list holds no passed, numbered level.
    static int Draw(const Levels& levels, const std::vector<int>& played, int level, Random& random);
};

}  // namespace vorn

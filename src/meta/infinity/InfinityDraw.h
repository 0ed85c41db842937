#pragma once
// The draw of an infinity level: an entry from index 20 of the level list on, numbered 1 or more, not easy,
// and not one of the last 20 infinity levels played. When no entry qualifies the draw does not spin: it takes
// a recently played one of those entries, and failing that any level at all.
#include <vector>

#include "level/Level.h"

namespace vorn {

class Random;

class InfinityDraw {
  public:
    static constexpr int firstDrawnIndex = 20;

    // The level number drawn; 0 only for a list without a numbered level.
    static int Draw(const Levels& levels, const std::vector<int>& played, Random& random);
};

}  // namespace vorn

/*
 * Prices a continuation from its settings and the number already used.
 */
#include "userdata/ShopCatalogue.h"

#include <algorithm>
#include <cstdint>

#include "userdata/ClampedMath.h"

namespace vorn {

int ShopCatalogue::KeepPlayingRequireCoin(const KeepPlayingData& keepPlaying, int usedCount) {
    // Multiplied in 64 bits, so the product cannot overflow: base 100, increase 50 and 2 uses give
    // 200; a negative count prices as 0.
    std::int64_t increase = std::int64_t{keepPlaying.increaseRequireCoin} * std::max(usedCount, 0);
    return AddClamped(keepPlaying.baseRequireCoin, increase);
}

}  // namespace vorn

#pragma once
// Balances and counters never wrap: sums stop at the limits of int.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace vorn {

inline int AddClamped(int value, std::int64_t change) {
    std::int64_t sum = static_cast<std::int64_t>(value) + change;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace vorn

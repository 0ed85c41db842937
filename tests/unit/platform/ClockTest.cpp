#include <gtest/gtest.h>

#include "platform/Clock.h"

namespace vorn {

TEST(VirtualClock, FramesMoveBothReadingsSkipsOnlyTheCalendar) {
    WallTime start{std::chrono::seconds(1'800'000'000)};
    VirtualClock clock(start, 210);
    clock.Advance(1.5);
    clock.Skip(-3600);
    EXPECT_DOUBLE_EQ(clock.Monotonic(), 1.5);
    EXPECT_EQ(clock.Now() - start, std::chrono::milliseconds(-3600 * 1000 + 1500));
    clock.Advance(-1);  // time never runs back through frames
    EXPECT_DOUBLE_EQ(clock.Monotonic(), 1.5);
    EXPECT_EQ(clock.LocalOffsetMinutes(clock.Now()), 210);
}

}  // namespace vorn

#include <gtest/gtest.h>

#include "platform/DateTime.h"

namespace vorn {
namespace {

DateTime At(int y, int mo, int d, int h, int mi, int s, int offset, std::int64_t fraction = 0) {
    return *DateTime::FromLocal(y, mo, d, h, mi, s, offset, DateTime::Ticks(fraction));
}

// Swaps in a virtual device clock for one test.
class DeviceClockAt {
  public:
    explicit DeviceClockAt(int offsetMinutes) {
        SetDeviceClock(std::make_unique<VirtualClock>(WallTime(std::chrono::seconds(1'800'000'000)), offsetMinutes));
    }
    ~DeviceClockAt() { SetDeviceClock(std::make_unique<SystemClock>()); }
};

TEST(DateTime, WritesTheXmlSchemaForm) {
    struct Case {
        DateTime value;
        const char* text;
    };
    for (const Case& c : {
             Case{DateTime(), "0001-01-01T00:00:00"},
             Case{At(2027, 1, 10, 10, 0, 0, 210), "2027-01-10T10:00:00+03:30"},
             Case{At(2027, 1, 10, 10, 0, 0, 210, 2'500'000), "2027-01-10T10:00:00.25+03:30"},
             Case{At(2024, 2, 29, 23, 59, 59, -90, 1), "2024-02-29T23:59:59.0000001-01:30"},
             Case{At(9999, 12, 31, 23, 59, 59, 0, 9'999'999), "9999-12-31T23:59:59.9999999+00:00"},
         })
        EXPECT_EQ(c.value.ToString(), c.text);
}

TEST(DateTime, ParsesWhatItWritesAndRefusesMalformedText) {
    for (const char* text : {"0001-01-01T00:00:00", "2027-01-10T10:00:00+03:30", "2027-01-10T10:00:00.25+03:30",
                             "2024-02-29T23:59:59.0000001-01:30", "1999-12-31T00:00:00+14:00"}) {
        std::optional<DateTime> value = DateTime::Parse(text);
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(value->ToString(), text);
    }
    std::optional<DateTime> utc = DateTime::Parse(" 2027-01-10T06:30:00.123456789Z\n");
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->ToString(), "2027-01-10T06:30:00.1234567+00:00");  // digits past seven are cut
    EXPECT_EQ(*utc, At(2027, 1, 10, 10, 0, 0, 210, 1'234'567));       // the same instant
    for (const char* text : {"", "2027-01-10", "2027-1-10T10:00:00", "2027-02-30T10:00:00", "2023-02-29T00:00:00",
                             "2027-01-10T24:00:00", "2027-01-10T10:00:00.", "2027-01-10T10:00:00+0330",
                             "2027-01-10T10:00:00+03:60", "2027-01-10T10:00:00 x", "0000-01-01T00:00:00"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTime, WallTimeRoundTripsAndArithmeticCrossesCalendarBoundaries) {
    WallTime instant = WallTime(std::chrono::seconds(1'800'000'000)) + std::chrono::microseconds(250);
    DateTime tehran = DateTime::FromWallTime(instant, 210);
    DateTime berlin = DateTime::FromWallTime(instant, 60);
    EXPECT_EQ(tehran, berlin);
    EXPECT_EQ(tehran.ToWallTime(), instant);
    EXPECT_EQ(tehran.Hour() - berlin.Hour(), 2);
    EXPECT_EQ(tehran.Minute() - berlin.Minute(), 30);

    DateTime late = At(2024, 2, 28, 23, 0, 0, 210);
    DateTime next = late + std::chrono::hours(2);
    EXPECT_EQ(next.ToString(), "2024-02-29T01:00:00+03:30");
    EXPECT_EQ(At(2024, 12, 31, 12, 0, 0, 0).AddDays(1).ToString(), "2025-01-01T12:00:00+00:00");
    EXPECT_DOUBLE_EQ(next.SecondsSince(late), 7200);
    EXPECT_LT(DateTime(), late);
    EXPECT_TRUE(DateTime().IsDefault());
    EXPECT_FALSE(late.IsDefault());
    EXPECT_EQ(DateTime().AddSeconds(-5), DateTime());  // clamped at the start of the calendar
}

TEST(DateTime, ToLocalKeepsTheInstantAtTheDeviceOffset) {
    DeviceClockAt clock(210);
    DateTime berlin = At(2027, 1, 10, 8, 0, 0, 60);
    DateTime local = berlin.ToLocal();
    EXPECT_EQ(local.ToString(), "2027-01-10T10:30:00+03:30");
    EXPECT_EQ(local, berlin);
    EXPECT_EQ(DateTime().ToLocal().ToString(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::Now().OffsetMinutes(), 210);
    EXPECT_EQ(DateTime::Now().ToWallTime(), DeviceClock().Now());
}

}  // namespace
}  // namespace vorn

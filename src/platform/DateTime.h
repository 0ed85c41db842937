#pragma once
// A calendar date and time of day to a ten-millionth of a second, as local time with its offset from UTC.
// Written in the XML Schema dateTime form: "2027-01-10T10:00:00+03:30", "2027-01-10T10:00:00.25+03:30".
// The default value, the first instant of year 1, stands for "never set" and carries no offset: it is
// written "0001-01-01T00:00:00". Years 1 to 9999, proleptic Gregorian calendar.
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace vorn {

class DateTime {
  public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    constexpr DateTime() = default;

    // The local reading at a UTC offset; fields out of range give std::nullopt.
    static std::optional<DateTime> FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             int offsetMinutes = 0, Ticks fraction = Ticks(0));
    // An instant, read at this offset.
    static DateTime FromWallTime(WallTime instant, int offsetMinutes);
    // An instant, read at the device's local offset for it (DeviceClock()).
    static DateTime Local(WallTime instant);
    // The device clock's now, as local time.
    static DateTime Now();

    // The XML Schema form: date, "T", time, up to seven fraction digits (more are cut), then "Z", "+hh:mm",
    // "-hh:mm" or nothing. Leading and trailing white space is allowed. std::nullopt when malformed.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;
    void AppendTo(std::string& out) const;

    // The instant. Clamped to what WallTime holds (about 1678 to 2262); a value without offset counts as UTC.
    WallTime ToWallTime() const;
    // The same instant at the device's local offset; a value without offset, or the default, is returned unchanged.
    DateTime ToLocal() const;

    // The first instant of year 1, set or parsed, with or without offset.
    bool IsDefault() const { return ticks == 0; }
    bool HasOffset() const { return hasOffset; }
    int OffsetMinutes() const { return offsetMinutes; }
    // Ticks of the local reading since 0001-01-01T00:00:00.
    std::int64_t LocalTicks() const { return ticks; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    Ticks Fraction() const { return Ticks(ticks % ticksPerSecond); }

    // Moves the instant; the offset stays. Clamped to the calendar's range.
    DateTime operator+(Ticks span) const;
    DateTime operator-(Ticks span) const { return *this + (-span); }
    template <class Rep, class Period>
    DateTime operator+(std::chrono::duration<Rep, Period> span) const {
        return *this + std::chrono::duration_cast<Ticks>(span);
    }
    template <class Rep, class Period>
    DateTime operator-(std::chrono::duration<Rep, Period> span) const {
        return *this - std::chrono::duration_cast<Ticks>(span);
    }
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
    // The span between two instants.
    Ticks operator-(const DateTime& other) const { return Ticks(InstantTicks() - other.InstantTicks()); }
    double SecondsSince(const DateTime& other) const;

    // Comparisons are of instants: the same moment at two offsets is equal.
    bool operator==(const DateTime& other) const { return InstantTicks() == other.InstantTicks(); }
    std::strong_ordering operator<=>(const DateTime& other) const { return InstantTicks() <=> other.InstantTicks(); }

    static constexpr std::int64_t ticksPerSecond = 10'000'000;

  private:
    std::int64_t InstantTicks() const { return ticks - std::int64_t{offsetMinutes} * 60 * ticksPerSecond; }
    static DateTime FromInstantTicks(std::int64_t instant, int offsetMinutes);

    std::int64_t ticks = 0;  // local reading
    int offsetMinutes = 0;
    bool hasOffset = false;
};

}  // namespace vorn

/*
 * Converts between calendar fields, text and a count of ticks since the start of year 1. The
 * stored count is the local reading; the offset is taken off where instants matter, as in
 * comparisons, differences and conversion to WallTime. Parse goes through FromLocal, so text meets
 * the same range checks as separate fields, while arithmetic and instants are clamped instead of
 * refused. This keeps the count between 0 and maxTicks, which the field getters rely on for plain
 * division and remainder.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <cmath>

namespace vorn {
namespace {

constexpr std::int64_t ticksPerDay = DateTime::ticksPerSecond * 86400;
constexpr std::int64_t daysToUnixEpoch = 719162;              // 0001-01-01 to 1970-01-01
constexpr std::int64_t maxTicks = 3652059 * ticksPerDay - 1;  // 9999-12-31T23:59:59.9999999

// Days since 0001-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm, shifted to year 1).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, so the leap day comes last and January and February belong to
    // the year before. For 1970-01-01 this gives year 1969, era 4, yearOfEra 369, dayOfYear 306
    // and dayOfEra 135080; 4 * 146097 + 135080 is 719468, so the result is 719162.
    year -= month <= 2;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return std::int64_t{era} * 146097 + dayOfEra - 719468 + daysToUnixEpoch;
}

struct Civil {
    int year, month, day;
};

// The inverse of DaysFromCivil. Day 719162 gives z 719468, era 4, dayOfEra 135080, yearOfEra 369
// and dayOfYear 306; mp is then 10 months after March, which is January, and the 1 added for
// January and February turns 1969 into 1970.
Civil CivilFromDays(std::int64_t days) {
    std::int64_t z = days - daysToUnixEpoch + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto dayOfEra = static_cast<int>(z - era * 146097);
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int mp = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const int month = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(yearOfEra + era * 400) + (month <= 2), month, day};
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // February 2000 has 29 days, February 1900 has 28. The month must already be 1 to 12, as it
    // indexes the table.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// Reads exactly `count` digits at `at`.
bool Digits(std::string_view text, std::size_t& at, int count, int& value) {
    // The length is tested first, so a short text fails without a read past its end. After a bad
    // digit `at` has already moved, so the caller must give up, as Parse does.
    if (at + static_cast<std::size_t>(count) > text.size()) return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        char c = text[at++];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

// Fills from the right, so 7 at width 2 becomes "07". The width must not exceed the 8 bytes of the
// buffer; a full fraction uses 7.
void AppendNumber(std::string& out, int value, int width) {
    char buffer[8];
    for (int i = width - 1; i >= 0; --i) {
        buffer[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(buffer, static_cast<std::size_t>(width));
}

}  // namespace

std::optional<DateTime> DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second,
                                            int offsetMinutes, Ticks fraction) {
    // The month is tested before DaysInMonth uses it. Hour 24 and second 60 are refused, and
    // offsets may reach 14 hours either way.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || fraction.count() < 0 ||
        fraction.count() >= ticksPerSecond || offsetMinutes < -14 * 60 || offsetMinutes > 14 * 60)
        return std::nullopt;
    DateTime value;
    value.ticks = DaysFromCivil(year, month, day) * ticksPerDay +
                  (std::int64_t{hour} * 3600 + minute * 60 + second) * ticksPerSecond + fraction.count();
    value.offsetMinutes = offsetMinutes;
    value.hasOffset = true;
    return value;
}

DateTime DateTime::FromInstantTicks(std::int64_t instant, int offsetMinutes) {
    DateTime value;
    // Near either end of the calendar the offset can push the local reading out of range; it is
    // then clamped, and the instant is no longer exactly the one passed in.
    value.ticks = std::clamp<std::int64_t>(instant + std::int64_t{offsetMinutes} * 60 * ticksPerSecond, 0, maxTicks);
    value.offsetMinutes = offsetMinutes;
    value.hasOffset = true;
    return value;
}

DateTime DateTime::FromWallTime(WallTime instant, int offsetMinutes) {
    // Flooring instead of truncating keeps instants before 1970 evenly spaced: 150 nanoseconds
    // before the epoch is tick -2, not -1.
    auto sinceEpoch = std::chrono::floor<Ticks>(instant.time_since_epoch()).count();
    return FromInstantTicks(daysToUnixEpoch * ticksPerDay + sinceEpoch, offsetMinutes);
}

DateTime DateTime::Local(WallTime instant) {
    return FromWallTime(instant, DeviceClock().LocalOffsetMinutes(instant));
}

DateTime DateTime::Now() {
    return Local(DeviceClock().Now());
}

WallTime DateTime::ToWallTime() const {
    using Duration = WallTime::duration;
    const std::int64_t sinceEpoch = InstantTicks() - daysToUnixEpoch * ticksPerDay;
    // WallTime can be finer than a tick and so span fewer years. Clamping in ticks, one inside
    // each limit, keeps the conversion to Duration from overflowing.
    const auto lowest = std::chrono::duration_cast<Ticks>(Duration::min()).count() + 1;
    const auto highest = std::chrono::duration_cast<Ticks>(Duration::max()).count() - 1;
    return WallTime(std::chrono::duration_cast<Duration>(Ticks(std::clamp(sinceEpoch, lowest, highest))));
}

DateTime DateTime::ToLocal() const {
    if (!hasOffset || IsDefault()) return *this;  // "never set" stays never set
    int local = DeviceClock().LocalOffsetMinutes(ToWallTime());
    return FromInstantTicks(InstantTicks(), local);
}

int DateTime::Year() const {
    return CivilFromDays(ticks / ticksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks / ticksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks / ticksPerDay).day;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks % ticksPerDay / (3600 * ticksPerSecond));
}
int DateTime::Minute() const {
    return static_cast<int>(ticks % (3600 * ticksPerSecond) / (60 * ticksPerSecond));
}
int DateTime::Second() const {
    return static_cast<int>(ticks % (60 * ticksPerSecond) / ticksPerSecond);
}

DateTime DateTime::operator+(Ticks span) const {
    DateTime moved = *this;
    // The distance the reading can still move in the span's direction. Limiting the span to it
    // before adding avoids overflow, and taking a second from the default value leaves it at 0.
    std::int64_t room = span.count() >= 0 ? maxTicks - ticks : -ticks;
    moved.ticks += span.count() >= 0 ? std::min(span.count(), room) : std::max(span.count(), room);
    return moved;
}

DateTime DateTime::AddSeconds(double seconds) const {
    double span = std::round(seconds * static_cast<double>(ticksPerSecond));
    // Clamped before the cast, because converting a double that does not fit std::int64_t is
    // undefined.
    span = std::clamp(span, -static_cast<double>(maxTicks), static_cast<double>(maxTicks));
    return *this + Ticks(static_cast<std::int64_t>(span));
}

double DateTime::SecondsSince(const DateTime& other) const {
    return static_cast<double>((*this - other).count()) / static_cast<double>(ticksPerSecond);
}

void DateTime::AppendTo(std::string& out) const {
    Civil date = CivilFromDays(ticks / ticksPerDay);
    AppendNumber(out, date.year, 4);
    out.push_back('-');
    AppendNumber(out, date.month, 2);
    out.push_back('-');
    AppendNumber(out, date.day, 2);
    out.push_back('T');
    AppendNumber(out, Hour(), 2);
    out.push_back(':');
    AppendNumber(out, Minute(), 2);
    out.push_back(':');
    AppendNumber(out, Second(), 2);
    // Trailing zeros are dropped but leading ones kept: 2500000 ticks become 25 with 2 digits,
    // written ".25", and 500 ticks become ".00005".
    if (auto fraction = static_cast<int>(ticks % ticksPerSecond); fraction != 0) {
        int digits = 7;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        out.push_back('.');
        AppendNumber(out, fraction, digits);
    }
    if (!hasOffset) return;
    int offset = offsetMinutes;
    // The sign is written apart from the hours, so that -30 minutes comes out as "-00:30".
    out.push_back(offset < 0 ? '-' : '+');
    offset = std::abs(offset);
    AppendNumber(out, offset / 60, 2);
    out.push_back(':');
    AppendNumber(out, offset % 60, 2);
}

std::string DateTime::ToString() const {
    std::string text;
    // Room for the longest text: 19 characters of date and time, 8 of fraction and 6 of offset.
    text.reserve(33);
    AppendTo(text);
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    std::size_t at = 0;
    int year, month, day, hour, minute, second;
    if (!Digits(text, at, 4, year) || !Expect(text, at, '-') || !Digits(text, at, 2, month) || !Expect(text, at, '-') ||
        !Digits(text, at, 2, day) || !Expect(text, at, 'T') || !Digits(text, at, 2, hour) || !Expect(text, at, ':') ||
        !Digits(text, at, 2, minute) || !Expect(text, at, ':') || !Digits(text, at, 2, second))
        return std::nullopt;
    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            // Digits after the seventh are read past but not counted. Short fractions are scaled
            // up below: ".25" gives 25, then five times ten makes 2500000.
            if (digits < 7) fraction = fraction * 10 + (text[at] - '0');
            ++digits;
            ++at;
        }
        if (digits == 0) return std::nullopt;
        for (int i = digits; i < 7; ++i) fraction *= 10;
    }
    bool hasOffset = false;
    int offset = 0;
    if (at < text.size()) {
        hasOffset = true;
        // "Z" counts as having an offset, of 0, so the value is written back with "+00:00".
        if (text[at] == 'Z') {
            ++at;
        } else if (text[at] == '+' || text[at] == '-') {
            int sign = text[at++] == '-' ? -1 : 1;
            int offsetHours, offsetMinutes;
            if (!Digits(text, at, 2, offsetHours) || !Expect(text, at, ':') || !Digits(text, at, 2, offsetMinutes) ||
                offsetMinutes > 59)
                return std::nullopt;
            offset = sign * (offsetHours * 60 + offsetMinutes);
        } else {
            return std::nullopt;
        }
    }
    if (at != text.size()) return std::nullopt;
    auto value = FromLocal(year, month, day, hour, minute, second, offset, Ticks(fraction));
    // FromLocal marks its value as having an offset. For text without one this must be undone, or
    // ToLocal would shift the value and ToString would add "+00:00".
    if (value) value->hasOffset = hasOffset;
    return value;
}

}  // namespace vorn

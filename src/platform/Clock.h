// Local date and time: the clock the program reads, a fixed one for tests, and the conversion to
// and from the stored date form (days since 30 December 1899, the time of day as the fraction).
#pragma once

#include <compare>
#include <optional>

namespace tvk::platform {

// A local calendar date and time of day, to the second.
struct DateTime {
    int year = 1899;
    int month = 12;  // 1..12
    int day = 30;    // 1..31
    int hour = 0;    // 0..23
    int minute = 0;
    int second = 0;

    auto operator<=>(const DateTime&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    // The current local date and time.
    virtual DateTime Now() const = 0;
};

// The system's clock in the local time zone.
class SystemClock : public Clock {
public:
    DateTime Now() const override;
};

// A clock that shows the time it was given, for tests.
class FixedClock : public Clock {
public:
    explicit FixedClock(DateTime now) : now_(now) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }

private:
    DateTime now_;
};

// True for a real calendar date and a time of day within 00:00:00..23:59:59.
bool IsValid(const DateTime& when);

// Day of the week, 0 = Sunday .. 6 = Saturday.
int DayOfWeek(const DateTime& when);

// The stored date form: whole days since 30 December 1899 and the time of day as the fraction.
// Before that day the whole part counts back and the fraction still adds the time of day
// (-1.25 is 29 December 1899, 06:00).
double ToOleDate(const DateTime& when);

// The date and time of a stored date, rounded to the nearest second; nullopt for a value that is
// not a number or lies outside the years 100..9999.
std::optional<DateTime> FromOleDate(double oleDate);

}  // namespace tvk::platform

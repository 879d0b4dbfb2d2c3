// The system clock and the stored date form.
#include "platform/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace tvk::platform {

namespace {

namespace chr = std::chrono;

// Used to turn the day fraction into seconds and back.
constexpr int kSecondsPerDay = 86400;
// The largest day number of a stored date (31 December 9999) and the smallest (1 January 100).
constexpr double kMaxOleDay = 2958465.0;
constexpr double kMinOleDay = -657434.0;

// Day 0 of the stored form is 30 December 1899; ToOleDate and FromOleDate both count from it.
chr::sys_days EpochDay() {
    return chr::sys_days{chr::year{1899} / 12 / 30};
}

// Builds the date without checking it; IsValid tests ok() before any other use relies on it.
chr::year_month_day DateOf(const DateTime& when) {
    return chr::year{when.year} / chr::month{static_cast<unsigned>(when.month)} /
           chr::day{static_cast<unsigned>(when.day)};
}

}  // namespace

// localtime_r counts years from 1900 and months from 0, hence the two offsets.
DateTime SystemClock::Now() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

// ok() rejects days the month lacks, such as 31 April or 29 February 2023; seconds stop at 59, so
// a leap second is invalid.
bool IsValid(const DateTime& when) {
    return when.month >= 1 && when.month <= 12 && when.day >= 1 && when.day <= 31 &&
           DateOf(when).ok() && when.hour >= 0 && when.hour < 24 && when.minute >= 0 &&
           when.minute < 60 && when.second >= 0 && when.second < 60;
}

// c_encoding numbers Sunday 0 through Saturday 6.
int DayOfWeek(const DateTime& when) {
    return static_cast<int>(chr::weekday{chr::sys_days{DateOf(when)}}.c_encoding());
}

// Before the epoch the fraction is subtracted, so the time's sign follows the day part: 29
// December 1899 06:00 gives days -1 and time 0.25, stored as -1.25. Day 0 takes the positive
// branch.
double ToOleDate(const DateTime& when) {
    const int days = (chr::sys_days{DateOf(when)} - EpochDay()).count();
    const double time = (when.hour * 3600.0 + when.minute * 60.0 + when.second) / kSecondsPerDay;
    return days >= 0 ? days + time : days - time;
}

// The range test allows one day of slack for rounding. trunc goes toward zero, and the fraction's
// magnitude becomes seconds: -1.25 gives whole -1 and 21600 seconds, which is 29 December 1899
// 06:00.
std::optional<DateTime> FromOleDate(double oleDate) {
    if (!std::isfinite(oleDate) || oleDate < kMinOleDay - 1 || oleDate > kMaxOleDay + 1)
        return std::nullopt;
    double whole = std::trunc(oleDate);
    long long seconds = std::llround(std::fabs(oleDate - whole) * kSecondsPerDay);
    long long days = static_cast<long long>(whole);
    if (seconds >= kSecondsPerDay) {  // rounded up to the next midnight, also before 1900
        seconds -= kSecondsPerDay;
        days += 1;
    }
    // The day is checked again once the carry has been applied, so only 1 January 100 through 31
    // December 9999 come back.
    if (days < kMinOleDay || days > kMaxOleDay) return std::nullopt;
    const chr::year_month_day date{EpochDay() + chr::days{days}};
    return DateTime{static_cast<int>(date.year()),
                    static_cast<int>(static_cast<unsigned>(date.month())),
                    static_cast<int>(static_cast<unsigned>(date.day())),
                    static_cast<int>(seconds / 3600),
                    static_cast<int>(seconds / 60 % 60),
                    static_cast<int>(seconds % 60)};
}

}  // namespace tvk::platform

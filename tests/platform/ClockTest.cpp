// The fixed clock and the stored date form.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Clock.h"

namespace tvk::platform {
namespace {

// FixedClock reports exactly the time it was built with until Set replaces it. The second read
// goes through a Clock reference, so it checks that the base interface's Now reaches the same
// stored value.
TEST(Clock, FixedClockShowsWhatItWasGiven) {
    FixedClock clock({2026, 12, 13, 15, 4, 5});
    EXPECT_EQ(clock.Now(), (DateTime{2026, 12, 13, 15, 4, 5}));
    clock.Set({2027, 1, 1, 0, 0, 0});
    const Clock& asClock = clock;
    EXPECT_EQ(asClock.Now(), (DateTime{2027, 1, 1, 0, 0, 0}));
}

// OLE dates count days from midnight of 1899-12-30, with the fraction as the time of day. For
// negative values the fraction still runs forward. For example, 1899-12-29 06:00 is day -1 plus a
// quarter day, written -1.25 and not -0.75. 2000-01-01 is day 36526.
TEST(Clock, OleDatesConvertBothWays) {
    struct Case {
        DateTime when;
        double ole;
    };
    const Case cases[] = {
        {{1899, 12, 30, 0, 0, 0}, 0.0},     {{1899, 12, 31, 0, 0, 0}, 1.0},
        {{1900, 1, 1, 0, 0, 0}, 2.0},       {{1899, 12, 29, 6, 0, 0}, -1.25},
        {{1899, 12, 30, 12, 0, 0}, 0.5},    {{2000, 1, 1, 0, 0, 0}, 36526.0},
        {{2000, 1, 1, 18, 0, 0}, 36526.75}, {{2024, 2, 29, 6, 0, 0}, 45351.25},
        {{1800, 1, 1, 12, 0, 0}, -36522.5},
    };
    for (const Case& c : cases) {
        // The streamed OLE value names the failing case in the test output.
        EXPECT_DOUBLE_EQ(ToOleDate(c.when), c.ole) << c.ole;
        EXPECT_EQ(FromOleDate(c.ole), c.when) << c.ole;
    }
}

TEST(Clock, OleRoundTripKeepsEverySecondAndDayDifferencesCount) {
    const DateTime times[] = {{2026, 12, 13, 23, 59, 59},
                              {2026, 12, 13, 0, 0, 1},
                              {1999, 12, 31, 13, 7, 42},
                              {1850, 6, 1, 9, 30, 15}};
    // Each sample, down to a single second before or after midnight, must survive the trip to a
    // double and back unchanged.
    for (const DateTime& t : times) EXPECT_EQ(FromOleDate(ToOleDate(t)), t);
    // A waiver placed two days ago, to the second, is exactly two days old.
    const double placed = ToOleDate({2026, 12, 11, 15, 30, 0});
    EXPECT_DOUBLE_EQ(ToOleDate({2026, 12, 13, 15, 30, 0}) - placed, 2.0);
    // A time a hair before midnight rounds to the next day.
    EXPECT_EQ(FromOleDate(std::nextafter(36527.0, 0.0)), (DateTime{2000, 1, 2, 0, 0, 0}));
    // Here the day part is -1 and the fraction is .9999999999, so this is 1899-12-29 just before
    // midnight, which rounds to 1899-12-30 00:00.
    EXPECT_EQ(FromOleDate(-1.9999999999), (DateTime{1899, 12, 30, 0, 0, 0}));
}

TEST(Clock, OutOfRangeOleDatesAreRefused) {
    EXPECT_FALSE(FromOleDate(NAN).has_value());
    EXPECT_FALSE(FromOleDate(INFINITY).has_value());
    // Values far beyond any four-digit year give an empty result instead of a wrapped or clamped
    // date.
    EXPECT_FALSE(FromOleDate(1e12).has_value());
    EXPECT_FALSE(FromOleDate(-1e12).has_value());
    // Day 2958465 is still accepted and lands on 9999-12-31.
    EXPECT_EQ(FromOleDate(2958465.0), (DateTime{9999, 12, 31, 0, 0, 0}));
}

// DayOfWeek numbers the days from Sunday as 0. The OLE zero day therefore comes out as 6.
TEST(Clock, ValidityAndDayOfWeek) {
    EXPECT_TRUE(IsValid({2024, 2, 29, 23, 59, 59}));
    EXPECT_FALSE(IsValid({2023, 2, 29, 0, 0, 0}));
    EXPECT_FALSE(IsValid({2024, 13, 1, 0, 0, 0}));
    EXPECT_FALSE(IsValid({2024, 1, 1, 24, 0, 0}));
    EXPECT_EQ(DayOfWeek({2026, 12, 13}), 0);  // a Sunday
    EXPECT_EQ(DayOfWeek({1899, 12, 30}), 6);  // a Saturday
}

}  // namespace
}  // namespace tvk::platform

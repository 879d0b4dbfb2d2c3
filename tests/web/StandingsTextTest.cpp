// The cells the standings pages share.
#include <gtest/gtest.h>

#include "web/StandingsText.h"

namespace tvk::web {
namespace {

TEST(StandingsText, Percentage) {
    struct Case {
        std::int64_t points;
        std::int64_t games;
        int perGame;
        const char* text;
    };
    for (const Case& c : {
             Case{10, 6, 2, ".833"},   // 5/6, cut
             Case{7, 3, 3, ".777"},    // Swedish: 7/9 cut, not rounded to .778
             Case{14, 10, 2, ".700"},  // never .699
             Case{20, 10, 2, "1.000"}, Case{0, 4, 2, ".000"}, Case{1, 2, 2, ".250"},
             Case{0, 0, 2, "N/A"},
             Case{30, 10, 2, "1.500"},  // more points than games allow: shown as they are
         })
        EXPECT_EQ(Percentage(c.points, c.games, c.perGame), c.text)
            << c.points << "/" << c.games << "x" << c.perGame;
}

TEST(StandingsText, RecordAndStreak) {
    EXPECT_EQ(RecordText(6, 3, 1), "6-3-1");
    EXPECT_EQ(RecordText(0, 0, 0), "0-0-0");
    struct Case {
        int stored;
        const char* text;
    };
    for (const Case& c : {Case{203, "W3"}, Case{0, "L0"}, Case{104, "T4"}, Case{12, "L12"},
                          Case{299, "W99"}, Case{255, "W55"}, Case{300, ""}, Case{-1, ""}})
        EXPECT_EQ(StreakText(c.stored), c.text) << c.stored;
}

}  // namespace
}  // namespace tvk::web

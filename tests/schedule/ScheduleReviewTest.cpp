// Schedule review: the text of a game and paging through the games of two teams.
#include <gtest/gtest.h>

#include "schedule/ScheduleFile.h"
#include "schedule/ScheduleReview.h"
#include "support/TempDir.h"

namespace tvk::schedule {
namespace {

using tvk::testing::TempDir;

core::ScheduleGameRec Played(int home, int away, int homeScore, int awayScore) {
    // The record's own number is 0, as GameText takes the number as an argument.
    core::ScheduleGameRec g = NewGameRecord(0, home, away);
    g.HomeScore = static_cast<std::uint8_t>(homeScore);
    g.AwayScore = static_cast<std::uint8_t>(awayScore);
    g.Played = core::kTrue16;
    return g;
}

TEST(GameText, NumberTeamsAndScoresOfPlayedGames) {
    struct Case {
        int number;
        core::ScheduleGameRec game;
        std::string away, home, text;
    };
    // Away team and score come first; numbers are padded to 4 digits but 12345 is printed whole,
    // names lose trailing spaces and NULs and are uppercased, accented letters included; an
    // unplayed game has no scores.
    const Case cases[] = {
        {7, Played(1, 0, 2, 3), "Ravens    ", "Otters    ", "0007 RAVENS 3 at OTTERS 2"},
        {12, NewGameRecord(12, 0, 1), "Otters    ", "Ravens    ", "0012 OTTERS at RAVENS"},
        {12345, NewGameRecord(1, 0, 1), "Otters", std::string("Ravens\0\0\0\0", 10),
         "12345 OTTERS at RAVENS"},
        {3, NewGameRecord(3, 0, 1), "\xe9lans", "Bo\xeetes", "0003 \xc9LANS at BO\xceTES"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameText(c.number, c.game, c.away, c.home), c.text);
}

struct Review {
    TempDir dir;
    std::filesystem::path file = dir / "swp.scx";
    ScheduleReview review{file, {"Team A", "Team B", "Team C"}};

    // Records whose games between teams 0 and 1 are `between`, each followed by a game of team 2.
    explicit Review(int between) {
        // File numbers count from 1, so with an empty first record the games of teams 0 and 1 are
        // numbered 2, 4, 6 and so on, while their own record numbers stay 0.
        std::vector<core::ScheduleGameRec> games;
        games.push_back(core::ScheduleGameRec{});  // an all-zero record is no game of team 0
        for (int i = 0; i < between; ++i) {
            games.push_back(NewGameRecord(0, i % 2, 1 - i % 2));
            games.push_back(NewGameRecord(0, 2, i % 2));
        }
        EXPECT_TRUE(WriteScheduleFile(file, games));
    }
};

// Seven games between teams 0 and 1: a page of 6 with more to come, then a page of 1.
TEST(ScheduleReview, SixGamesAPageThenBackToTheFirst) {
    Review r(7);
    ReviewPage page = r.review.ShowGames(0, 1);
    ASSERT_EQ(page.Games.size(), 6u);
    EXPECT_TRUE(page.More);
    EXPECT_EQ(page.Games[0], "0002 TEAM B at TEAM A");
    EXPECT_EQ(page.Games[1], "0004 TEAM A at TEAM B");
    // 12 is the file number of the sixth game shown.
    EXPECT_EQ(r.review.LastShownGame(), 12);
    page = r.review.ShowGames(0, 1);
    ASSERT_EQ(page.Games.size(), 1u);
    EXPECT_EQ(page.Games[0], "0014 TEAM B at TEAM A");
    EXPECT_FALSE(page.More);
    // After the last page, the next call starts again at the first page.
    EXPECT_EQ(r.review.ShowGames(0, 1).Games.size(), 6u);
    r.review.Restart();  // a new pick starts at the first game
    // The order of the two teams does not change the games found.
    EXPECT_EQ(r.review.ShowGames(1, 0).Games[0], "0002 TEAM B at TEAM A");
}

// With exactly 6 games there is no further page, and each call shows the same page.
TEST(ScheduleReview, ExactlySixGamesShowTheSamePageAgain) {
    Review r(6);
    for (int click = 0; click < 2; ++click) {
        ReviewPage page = r.review.ShowGames(1, 0);
        EXPECT_EQ(page.Games.size(), 6u);
        EXPECT_FALSE(page.More);
        EXPECT_EQ(page.Games[0], "0002 TEAM B at TEAM A");
    }
}

TEST(ScheduleReview, SameTeamTwiceOrNoScheduleShowsNothing) {
    Review r(3);
    // Picking the same team twice finds no games.
    EXPECT_TRUE(r.review.ShowGames(0, 0).Games.empty());
    EXPECT_EQ(r.review.ShowGames(2, 2).Games.size(), 0u);
    TempDir dir;
    ScheduleReview none(dir / "swp.scx", {"A", "B"});
    ReviewPage page = none.ShowGames(0, 1);
    EXPECT_TRUE(page.Games.empty());
    EXPECT_FALSE(page.More);
    // Reviewing with no schedule shows nothing and does not create the file.
    EXPECT_FALSE(std::filesystem::exists(dir / "swp.scx"));
}

}  // namespace
}  // namespace tvk::schedule

// Game-day placement: the day target, the two candidate orders and the day-by-day search.
#include <gtest/gtest.h>

#include <set>

#include "AlignedLeague.h"
#include "platform/Random.h"
#include "schedule/Allotment.h"
#include "schedule/Placement.h"
#include "support/TempDir.h"

namespace tvk::schedule {
namespace {

TEST(GamesToday, TargetLessADrawKeptWithinLimitsThenModuloTwenty) {
    struct Case {
        int target, variance, teams;
        float draw;
        int games;
    };
    const Case cases[] = {
        {3, 4, 16, 0.10f, 1},   // 3 - 4 is raised to 1
        {3, 4, 16, 0.30f, 1},   // 3 - 3 as well
        {3, 4, 16, 0.60f, 1},   // 3 - 2
        {3, 4, 16, 0.80f, 2},   // 3 - 1
        {5, 0, 16, 0.99f, 5},   // no variance: the target itself
        {9, 0, 16, 0.50f, 8},   // 2 x 9 > 16 gives Int(16 / 2)
        {20, 0, 50, 0.50f, 0},  // 20 becomes 0, a target never met
        {24, 1, 50, 0.00f, 3},  // 23 becomes 3
        {0, 0, 8, 0.50f, 1},   {0, 3, 8, 0.99f, 1},
    };
    for (const Case& c : cases) {
        // The seed does not matter, since the one draw is scripted.
        platform::Random random(1);
        random.Script({c.draw});
        EXPECT_EQ(GamesToday(c.target, c.variance, c.teams, random), c.games)
            << c.target << "/" << c.variance << " r=" << c.draw;
    }
}

// Four teams, one game for every pair; team 0 hosts 1 and 2, team 1 hosts 2 and 3, team 2 hosts
// 3 and team 3 hosts 0.
ScheduleTables FourTeamTables() {
    // Every pair gets one game in PairGames, both ways, but only the host's row of PairHomeGames
    // is 1.
    ScheduleTables t;
    t.N = 4;
    const std::pair<int, int> hosts[] = {{0, 1}, {0, 2}, {1, 2}, {1, 3}, {2, 3}, {3, 0}};
    for (auto [home, away] : hosts) {
        t.PairGames[home][away] = t.PairGames[away][home] = 1;
        t.PairHomeGames[home][away] = 1;
    }
    return t;
}

TEST(GameDayPlacer, FourTeamsDayByDay) {
    ScheduleTables t = FourTeamTables();
    platform::Random random(7);
    // A day target of 2, a variance of 0 and a season size of 100, larger than the 6 games here.
    GameDayPlacer placer(t, random, 2, 0, 100);
    std::vector<int> days;
    while (int n = placer.MakeGameDay()) days.push_back(n);
    // 1 + 2 + 1 + 1 + 1 = 6, every pair's game.
    EXPECT_EQ(days, (std::vector<int>{1, 2, 1, 1, 1}));
    const std::pair<int, int> expected[] = {{0, 1}, {1, 2}, {3, 0}, {2, 3}, {0, 2}, {1, 3}};
    ASSERT_EQ(placer.Games().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(placer.Games()[i].Home, expected[i].first) << i;
        EXPECT_EQ(placer.Games()[i].Away, expected[i].second) << i;
    }
    // Every team ends with its 3 games and no one still marked as playing today.
    for (int team = 0; team < 4; ++team) {
        EXPECT_EQ(t.TeamGames[team], 3);
        EXPECT_EQ(t.PlaysToday[team], 0);
    }
}

TEST(GameDayPlacer, StopsAtTheSeasonSizeInsideADay) {
    ScheduleTables t = FourTeamTables();
    platform::Random random(7);
    // A season size of 2 stops placement partway through the second day.
    GameDayPlacer placer(t, random, 2, 0, 2);
    EXPECT_EQ(placer.MakeGameDay(), 1);
    EXPECT_EQ(placer.MakeGameDay(), 1);  // day 2 would hold two games
    EXPECT_EQ(placer.Placed(), 2);
    // Once the season size is reached, no further day is made.
    EXPECT_EQ(placer.MakeGameDay(), 0);
}

TEST(GameDayPlacer, CandidatesAndPairTests) {
    ScheduleTables t = FourTeamTables();
    platform::Random random(7);
    GameDayPlacer placer(t, random, 2, 0, 100);
    // Spreads are updated before the candidate orders are asked.
    placer.UpdateSpreads();
    EXPECT_EQ(placer.NextHomeTeam(0), 0);
    EXPECT_EQ(placer.NextHomeTeam(2), 2);
    EXPECT_EQ(placer.NextHomeTeam(3), -1);  // the last position is never offered
    EXPECT_EQ(placer.NextAwayTeam(-1, 0), -1);
    EXPECT_EQ(placer.NextAwayTeam(0, 3), -2);
    EXPECT_TRUE(placer.CanPlay(1, 0));
    EXPECT_FALSE(placer.CanPlay(0, 1));  // team 1 does not host team 0
    EXPECT_FALSE(placer.CanPlay(0, 0));
    // The second argument is the home team: afterwards team 0 has a home game, and the pair's
    // counts for 1 at 0 fall to 0.
    placer.PlaceGame(1, 0);
    EXPECT_FALSE(placer.CanPlay(2, 0));  // team 0 already plays today
    EXPECT_EQ(t.PairGames[1][0], 0);
    EXPECT_EQ(t.PairHomeGames[0][1], 0);
    EXPECT_EQ(t.TeamHomeGames[0], 1);
    EXPECT_EQ(t.TeamHomeGames[1], 0);
}

TEST(GameDayPlacer, FirstDayLeavesTheLastTeamOutAndNoTeamPlaysTwiceADay) {
    tvk::testing::TempDir dir;
    AllotLog log(dir.Path());
    auto state = testing::AlignedLeague({{4, 4}, {4, 4}});
    ScheduleTables t;
    // Allots 42 games a team for 16 teams, 336 in all.
    ASSERT_TRUE(AllotGames(AlignmentOf(*state), {}, 42, t, log, "date"));
    // Placement then counts games from zero.
    t.TeamGames.fill(0);
    t.TeamHomeGames.fill(0);
    platform::Random random(11);
    // A target of 3 with no variance, and a season size of all 336 games.
    GameDayPlacer placer(t, random, 3, 0, 336);
    std::size_t first = 0;
    for (int day = 0; placer.Placed() < 336; ++day) {
        int n = placer.MakeGameDay();
        ASSERT_GT(n, 0) << "day " << day;
        EXPECT_LE(n, 3) << "variance 0: no day holds more than its target";
        if (day == 0) {
            EXPECT_EQ(n, 3);
        }
        std::set<int> teams;
        for (std::size_t i = first; i < first + n; ++i) {
            const PlacedGame& g = placer.Games()[i];
            EXPECT_NE(g.Home, g.Away);
            // A failed insert means a team appears twice in one day.
            EXPECT_TRUE(teams.insert(g.Home).second && teams.insert(g.Away).second)
                << "day " << day;
            if (day == 0) {
                EXPECT_TRUE(g.Home != 15 && g.Away != 15);
            }
        }
        first += n;
        if (day == 0) {
            // On the first day the order of the games is the team order 0 to 15.
            for (int k = 0; k < 16; ++k) EXPECT_EQ(t.GamesOrder[k], k);
        }
    }
}

TEST(Toggle, FlipsTheHomeBit) {
    EXPECT_EQ(Toggle(0), 1);
    EXPECT_EQ(Toggle(1), 0);
}

}  // namespace
}  // namespace tvk::schedule

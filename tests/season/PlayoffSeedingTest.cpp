// Playoff seeding: the standings order, each conference's field with and without division
// leaders, the first round's pairs, the eliminations, the priority order and the coaches page,
// and the check that refuses a league whose conferences cannot fill the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "season/PlayoffSeeding.h"
#include "support/TempDir.h"

namespace tvk::season {
namespace {

using tvk::testing::ReadFileBytes;
using tvk::testing::TempDir;

// A league of `conferences[t]` for each team, Classic points, every team 20 games.
struct SeedingLeague {
    // Every team starts eliminated, so a 0 afterwards can only come from SeedPlayoffs. The
    // TRANSFER folder must exist for the coaches page to be written.
    explicit SeedingLeague(const std::vector<int>& conferences, int format) {
        state.AppDir = dir.Path();
        state.LeagueName = "Metro";
        std::filesystem::create_directories(dir.Path() / "TRANSFER");
        state.League.NumTeams = static_cast<std::uint8_t>(conferences.size());
        state.League.PlayoffFormat = static_cast<std::uint8_t>(format);
        state.League.Conferences[0].NumDivs = state.League.Conferences[1].NumDivs = 2;
        state.Playoffs.Round = 1;
        for (std::size_t t = 0; t < conferences.size(); ++t) {
            state.Teams[t].Conference = static_cast<std::uint8_t>(conferences[t]);
            state.Teams[t].Eliminated = 1;  // seeding starts from nobody eliminated
        }
    }
    // Losses are 20 minus wins, so every team has played 20 games and, unless a test adds other
    // points, wins alone order the standings.
    void SetWins(const std::vector<int>& wins) {
        for (std::size_t t = 0; t < wins.size(); ++t) {
            state.Teams[t].Wins = static_cast<std::uint8_t>(wins[t]);
            state.Teams[t].Losses = static_cast<std::uint8_t>(20 - wins[t]);
        }
    }
    // The first NumTeams entries of the standings order, best first.
    std::vector<int> Seeds() const {
        return {state.Playoffs.Seeds.begin(), state.Playoffs.Seeds.begin() + state.League.NumTeams};
    }
    // Reads one byte-sized team field for each team through a pointer to member.
    std::vector<int> Column(std::uint8_t core::TeamRec::*field) const {
        std::vector<int> values;
        for (int t = 0; t < state.League.NumTeams; ++t) values.push_back(state.Teams[t].*field);
        return values;
    }
    std::vector<std::pair<int, int>> Pairs(int round, int series) const {
        std::vector<std::pair<int, int>> pairs;
        for (int s = 0; s < series; ++s)
            pairs.emplace_back(state.Playoffs.HighSeed[round][s], state.Playoffs.LowSeed[round][s]);
        return pairs;
    }

    TempDir dir;
    core::LeagueState state;
};

// A finished schedule record, the kind SeedPlayoffs takes for head-to-head results.
core::ScheduleGameRec Game(int home, int away, int homeGoals, int awayGoals) {
    core::ScheduleGameRec g;
    g.HomeTeam = static_cast<std::uint8_t>(home);
    g.AwayTeam = static_cast<std::uint8_t>(away);
    g.HomeScore = static_cast<std::uint8_t>(homeGoals);
    g.AwayScore = static_cast<std::uint8_t>(awayGoals);
    g.Played = core::kTrue16;
    return g;
}

// Even teams go to conference 0 and odd teams to conference 1.
std::vector<int> Alternating(int teams) {
    std::vector<int> conferences;
    for (int t = 0; t < teams; ++t) conferences.push_back(t % 2);
    return conferences;
}

// Format 1 is a top 8, four per conference. Wins of t * 5 % 16 + 1 run from 1 to 16 with no tie
// (team 3 gets 16, team 0 gets 1), so the standings are simply the wins in descending order.
TEST(PlayoffSeeding, TopEightFieldPairsEliminationsAndPriority) {
    SeedingLeague league(Alternating(16), 1);
    std::vector<int> wins;
    for (int t = 0; t < 16; ++t) wins.push_back(t * 5 % 16 + 1);
    league.SetWins(wins);
    std::filesystem::path coaches = league.dir.Path() / "TRANSFER" / "MetroCoaches.html";
    tvk::testing::WriteFileBytes(coaches, "old page");

    ASSERT_TRUE(SeedPlayoffs(league.state, {}).ok());
    EXPECT_EQ(league.Seeds(),
              (std::vector<int>{3, 6, 9, 12, 15, 2, 5, 8, 11, 14, 1, 4, 7, 10, 13, 0}));
    EXPECT_EQ(league.state.League.PlayoffTeams, 8);
    // Conference 0: 6, 12, 2, 8 play; conference 1: 3, 9, 15, 5.
    EXPECT_EQ(league.Pairs(1, 4),
              (std::vector<std::pair<int, int>>{{6, 8}, {12, 2}, {3, 5}, {9, 15}}));
    EXPECT_EQ(league.Column(&core::TeamRec::Eliminated),
              (std::vector<int>{1, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0}));
    // Priority 0 goes to the worst team outside the field, and the count rises through those
    // outside, then through the field from its worst. Since the field here is exactly the top
    // eight, priority is 15 minus the standings place: team 3, in place 0, gets 15.
    EXPECT_EQ(league.Column(&core::TeamRec::Priority),
              (std::vector<int>{0, 5, 10, 15, 4, 9, 14, 3, 8, 13, 2, 7, 12, 1, 6, 11}));
    // Division leaders are not seeded in this league, so no place is flagged.
    for (std::size_t k = 0; k < 16; ++k) EXPECT_EQ(league.state.Playoffs.SeedFlags[k], 0) << k;
    EXPECT_TRUE(std::filesystem::exists(coaches));
    // The old page is rewritten, and here it comes out empty.
    EXPECT_EQ(ReadFileBytes(coaches), "");
}

// Format 0 takes eight per conference. Team 8 leads division 1 as its only team, so with
// SeedDivisionLeaders set it enters the field ahead of team 7, despite 5 wins to 13.
TEST(PlayoffSeeding, ADivisionLeaderNinthInItsConferencePlaysAndTheEighthDoesNot) {
    // Conference 0: teams 0-7 in division 0, team 8 alone in division 1 and ninth; conference 1
    // the same with teams 9-17.
    std::vector<int> conferences(18, 0);
    for (int t = 9; t < 18; ++t) conferences[t] = 1;
    SeedingLeague league(conferences, 0);
    league.state.League.SeedDivisionLeaders = core::kTrue16;
    league.SetWins({20, 19, 18, 17, 16, 15, 14, 13, 5, 12, 11, 10, 9, 8, 7, 6, 5, 4});
    league.state.Teams[8].Division = league.state.Teams[17].Division = 1;

    // The seed list 0, 8, 1 to 6 pairs first v eighth, second v seventh and so on at round index
    // 0, so team 8 as second seed meets team 5.
    ASSERT_TRUE(SeedPlayoffs(league.state, {}).ok());
    EXPECT_EQ(league.state.Teams[8].Eliminated, 0);
    EXPECT_EQ(league.state.Teams[7].Eliminated, 1);
    EXPECT_EQ(league.state.Teams[17].Eliminated, 0);
    EXPECT_EQ(league.state.Teams[16].Eliminated, 1);
    // Seed list of conference 0: 0, 8 (leaders), 1-6.
    EXPECT_EQ(league.Pairs(0, 4),
              (std::vector<std::pair<int, int>>{{0, 6}, {8, 5}, {1, 4}, {2, 3}}));
    // SeedFlags follows the standings places and marks the place of each leader: teams 0 and 8 in
    // conference 0, and teams 9 and 17 in conference 1.
    const std::vector<int> seeds = league.Seeds();
    for (std::size_t k = 0; k < seeds.size(); ++k) {
        const bool leader = seeds[k] == 0 || seeds[k] == 8 || seeds[k] == 9 || seeds[k] == 17;
        EXPECT_EQ(league.state.Playoffs.SeedFlags[k], core::ToBool16(leader))
            << "team " << seeds[k];
    }
}

// Format 2 takes two per conference. Conference 0 has three division leaders, teams 0, 2 and 4
// with 10, 8 and 6 wins, and only the best two make the field. Conference 1's two teams both play.
TEST(PlayoffSeeding, TopFourWithThreeDivisionLeadersTakesTheTwoBest) {
    SeedingLeague league({0, 0, 0, 0, 0, 0, 1, 1}, 2);
    league.state.League.SeedDivisionLeaders = core::kTrue16;
    league.state.League.Conferences[0].NumDivs = 3;
    const int divisions[8] = {0, 0, 1, 1, 2, 2, 0, 0};
    for (int t = 0; t < 8; ++t)
        league.state.Teams[t].Division = static_cast<std::uint8_t>(divisions[t]);
    league.SetWins({10, 9, 8, 7, 6, 5, 4, 3});

    ASSERT_TRUE(SeedPlayoffs(league.state, {}).ok());
    EXPECT_EQ(league.state.League.PlayoffTeams, 4);
    EXPECT_EQ(league.Pairs(2, 2), (std::vector<std::pair<int, int>>{{0, 2}, {6, 7}}));
    // Outside the field, priority runs 0 to 3 over teams 5, 4, 3 and 1 by wins. The field then
    // takes 4 to 7 from team 7 up to team 0.
    EXPECT_EQ(league.Column(&core::TeamRec::Eliminated),
              (std::vector<int>{0, 1, 0, 1, 1, 1, 0, 0}));
    // The third leader (team 4) draws among the teams outside the playoffs.
    EXPECT_EQ(league.Column(&core::TeamRec::Priority), (std::vector<int>{7, 3, 6, 2, 1, 0, 5, 4}));
}

// Team 7 has conference 255, the most wins and the first standings place, yet stays out. The field
// is conference 0's top two, 0 and 1, and conference 1's top two, 3 and 4.
TEST(PlayoffSeeding, ATeamOfNoConferenceIsOutsideTheField) {
    SeedingLeague league({0, 0, 0, 1, 1, 1, 0, 255}, 2);
    league.SetWins({10, 9, 8, 7, 6, 5, 4, 18});

    ASSERT_TRUE(SeedPlayoffs(league.state, {}).ok());
    EXPECT_EQ(league.Seeds().front(), 7);
    EXPECT_EQ(league.state.Teams[7].Eliminated, 1);
    EXPECT_EQ(league.Pairs(2, 2), (std::vector<std::pair<int, int>>{{0, 1}, {3, 4}}));
    // Outside the field: 6, 5, 2 and 7 (worst first), then the field from 4 up.
    EXPECT_EQ(league.Column(&core::TeamRec::Priority), (std::vector<int>{7, 6, 2, 5, 4, 1, 0, 3}));
}

// With GamesPlayed 1, the passed game counts and team 1's win puts it first despite 10 fewer
// goals. With GamesPlayed 0, the game is not counted and goal difference puts team 0 first.
TEST(PlayoffSeeding, HeadToHeadComesFromTheSchedulesPlayedGames) {
    // Teams 0 and 1 are equal in points, games and wins; team 1 has the worse goal difference
    // but beat team 0.
    struct Case {
        int gamesPlayed;
        std::vector<int> expected;
    };
    for (const Case& c : {Case{1, {1, 0, 2, 3}}, Case{0, {0, 1, 2, 3}}}) {
        SeedingLeague league({0, 0, 1, 1}, 2);
        league.SetWins({12, 12, 6, 5});
        league.state.Teams[0].GoalsFor = 40;
        league.state.Teams[1].GoalsFor = 30;
        league.state.HeadToHead[0][1] = 9;  // from an earlier computation: replaced
        league.state.League.GamesPlayed = static_cast<std::int16_t>(c.gamesPlayed);
        ASSERT_TRUE(SeedPlayoffs(league.state, {Game(1, 0, 3, 2)}).ok());
        EXPECT_EQ(league.Seeds(), c.expected) << c.gamesPlayed << " games played";
    }
}

// Under point system 1 with the shoot-out on, B's two shoot-out losses add 2 points. That puts
// team 1 first and makes it the high seed of conference 0's only series.
TEST(PlayoffSeeding, ModernShootoutPointsAsTheStandingsCountThem) {
    // A won three games in a shoot-out, B lost two in one; equal wins and losses. On the
    // standings B has 2 points more; counting A's shoot-out wins as ties would put A ahead.
    SeedingLeague league({0, 0, 1, 1}, 2);
    league.state.League.PointSystem = 1;
    league.state.League.ShootoutOn = 1;
    league.SetWins({5, 5, 3, 2});
    core::TeamRec& a = league.state.Teams[0];
    a.OTWins = a.Ties = 3;
    core::TeamRec& b = league.state.Teams[1];
    b.OTLosses = b.SOLosses = 2;

    ASSERT_TRUE(SeedPlayoffs(league.state, {}).ok());
    EXPECT_EQ(league.Seeds(), (std::vector<int>{1, 0, 2, 3}));
    EXPECT_EQ(league.Pairs(2, 1), (std::vector<std::pair<int, int>>{{1, 0}}));
}

// Points are two per win plus one per overtime loss. Team 3 has 30, team 2 28, team 4 26, team 5
// 24, team 1 22, team 0 20, team 6 16 and team 7 14, giving the same seeds in both modes.
TEST(PlayoffSeeding, ModernOvertimeLossesEarnAPointWithAndWithoutTheShootout) {
    // Team 1 went 9-11 with 4 overtime losses: 22 points; team 0 went 10-10: 20 points. Both
    // miss the playoffs, so team 0 also picks before team 1. With the shoot-out the losses came in
    // shoot-outs and 3 of team 0's wins too, which count once (Ties holds them as well).
    for (const bool shootout : {false, true}) {
        SCOPED_TRACE(shootout ? "shoot-out on" : "shoot-out off");
        SeedingLeague league({0, 0, 0, 0, 1, 1, 1, 1}, 2);
        league.state.League.PointSystem = 1;
        league.state.League.ShootoutOn = shootout ? 1 : 0;
        league.SetWins({10, 9, 14, 15, 13, 12, 8, 7});
        core::TeamRec& lateLosses = league.state.Teams[1];
        lateLosses.OTLosses = 4;
        if (shootout) {
            lateLosses.SOLosses = 4;
            league.state.Teams[0].OTWins = league.state.Teams[0].Ties = 3;
        }

        ASSERT_TRUE(SeedPlayoffs(league.state, {}).ok());
        EXPECT_EQ(league.Seeds(), (std::vector<int>{3, 2, 4, 5, 1, 0, 6, 7}));
        EXPECT_EQ(league.Pairs(2, 2), (std::vector<std::pair<int, int>>{{3, 2}, {4, 5}}));
        // Outside the field, priority runs over teams 7, 6, 0 and 1, so team 0 at 20 points picks
        // before team 1 at 22. The field then runs 5, 4, 2, 3 for priorities 4 to 7.
        EXPECT_EQ(league.Column(&core::TeamRec::Priority),
                  (std::vector<int>{2, 3, 6, 7, 5, 4, 1, 0}));
    }
}

// With no games played the standings come out in reverse team order. Of priority, only that each
// value 0 to 7 is used once is checked.
TEST(PlayoffSeeding, BeforeAnyGameTheTeamsStandInReverseOrder) {
    SeedingLeague league(Alternating(8), 2);
    ASSERT_TRUE(SeedPlayoffs(league.state, {}).ok());
    EXPECT_EQ(league.Seeds(), (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0}));
    std::vector<int> priority = league.Column(&core::TeamRec::Priority);
    std::sort(priority.begin(), priority.end());
    EXPECT_EQ(priority, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// Format 0 with 25 teams a conference. Wins of t % 20 give zero wins to teams 0, 20 and 40, which
// take places 47 to 49 in index order. The sorted check shows every team appears exactly once.
TEST(PlayoffSeeding, AFiftyTeamLeagueHasFiftyStandingsPlaces) {
    SeedingLeague league(Alternating(50), 0);
    std::vector<int> wins;
    // Teams 0, 20 and 40 share the last places, in index order.
    for (int t = 0; t < 50; ++t) wins.push_back(t % 20);
    league.SetWins(wins);
    ASSERT_TRUE(SeedPlayoffs(league.state, {}).ok());
    const std::vector<int> seeds = league.Seeds();
    ASSERT_EQ(seeds.size(), 50u);
    EXPECT_EQ(seeds[48], 20);
    EXPECT_EQ(seeds[49], 40);  // beyond the record's 49 places
    std::vector<int> sorted = seeds;
    std::sort(sorted.begin(), sorted.end());
    for (int k = 0; k < 50; ++k) EXPECT_EQ(sorted[k], k);
}

// Removing TRANSFER makes the coaches page unwritable. The failure names the file, the league name
// followed by Coaches.html, while PlayoffTeams shows the seeding ran before the write.
TEST(PlayoffSeeding, TheCoachesPageThatCannotBeWrittenIsNamed) {
    SeedingLeague league(Alternating(8), 2);
    std::filesystem::remove_all(league.dir.Path() / "TRANSFER");
    const core::FileResult result = SeedPlayoffs(league.state, {});
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.file.filename(), "MetroCoaches.html");
    EXPECT_EQ(league.state.League.PlayoffTeams, 4);  // the seeding itself is done
}

// A league passes when each conference has at least the per-conference count: 8 for format 0, 4
// for format 1, 2 for format 2. Teams of conference 255 count for neither conference, and format 3
// has no size at all.
TEST(PlayoffSeeding, ConferencesThatCannotFillTheField) {
    struct Case {
        std::vector<int> conferences;
        int format;
        const char* problem;  // part of the message; nullptr: none
    };
    const Case cases[] = {
        {Alternating(16), 0, nullptr},
        {Alternating(8), 1, nullptr},
        {Alternating(8), 0,
         "The Conference 1 has 4 teams, but the playoffs take 8 teams from each"},
        {{0, 0, 0, 0, 1, 1, 1, 255}, 1, "Conference has 3 teams"},
        {{0, 0, 0, 0, 0, 0, 0, 1}, 2, "has 1 team, but the playoffs take 2"},
        {Alternating(16), 3, "The playoff size is not set"},
    };
    for (const Case& c : cases) {
        SeedingLeague league(c.conferences, c.format);
        league.state.League.Conferences[1].Name = "West        ";
        const auto problem = PlayoffFieldProblem(league.state);
        if (c.problem == nullptr) {
            EXPECT_FALSE(problem.has_value()) << *problem;
            continue;
        }
        ASSERT_TRUE(problem.has_value()) << c.problem;
        EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
    }
    // The conference name is padded with trailing spaces, and the message uses it without them.
    SeedingLeague league({0, 0, 0, 0, 1, 1, 1, 255}, 1);
    league.state.League.Conferences[1].Name = "West        ";
    EXPECT_NE(PlayoffFieldProblem(league.state)->find("The West Conference has 3 teams"),
              std::string::npos);
}

}  // namespace
}  // namespace tvk::season

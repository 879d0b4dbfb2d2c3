// Match-up allotment: the passes, the home-game top-up and the allotment log.
#include <gtest/gtest.h>

#include <sstream>

#include "AlignedLeague.h"
#include "schedule/Allotment.h"
#include "support/TempDir.h"

namespace tvk::schedule {
namespace {

using testing::AlignedLeague;
using tvk::testing::ReadFileBytes;
using tvk::testing::TempDir;

// Reads the whole log and splits it at each CR LF pair; text after the last pair is not returned
// as a line, and the check below reports it.
std::vector<std::string> LogLines(const AllotLog& log) {
    std::string text = ReadFileBytes(log.Path());
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each pass moves start to just past the pair found (end + 2), so when the search fails start
    // marks the end of the last complete line.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // This equals the file size only when the file is empty or ends in CR LF.
    EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
    return lines;
}

// Runs AllotGames once in the constructor over a league built from sizes; dir must come before log
// because members are initialized in declaration order and log is built from dir's path.
struct Allotted {
    TempDir dir;
    AllotLog log{dir.Path()};
    ScheduleTables t;
    bool ok = false;
    // Sum of every value the progress callback passes during the run.
    int progress = 0;

    Allotted(const std::vector<std::vector<int>>& sizes, MatchupCounts counts, int gp) {
        auto state = AlignedLeague(sizes);
        // The callback captures the fixture by reference, so each report adds to progress while
        // AllotGames runs.
        ok = AllotGames(AlignmentOf(*state), counts, gp, t, log, "Monday, March 2 2026",
                        [&](int add) { progress += add; });
    }
    // Reads only entries with a < b, so a pair counts once even if both of its entries are marked.
    int ToppedUpPairs() const {
        int pairs = 0;
        for (int a = 0; a < t.N; ++a)
            for (int b = a + 1; b < t.N; ++b) pairs += t.ToppedUp[a][b];
        return pairs;
    }
};

TEST(HomeTargetFor, HalfTheGamesHalvesToEven) {
    // Odd counts halve to a .5 that goes to the even neighbour: 43 gives 22, 45 gives 22, 41 gives
    // 20.
    const std::pair<int, int> cases[] = {{42, 21}, {43, 22}, {44, 22}, {45, 22}, {41, 20}, {10, 5}};
    for (auto [gp, target] : cases) EXPECT_EQ(HomeTargetFor(gp), target) << gp;
}

TEST(AllotGames, SixteenTeamsDefaultCountsNeedNoTopUp) {
    // The match-ups fill 42 exactly: 3 rivals x 6 + 4 teams x 2 in the other division + 8 x 2 in
    // the other conference, with 21 home games each.
    Allotted run({{4, 4}, {4, 4}}, {6, 2, 2}, 42);
    ASSERT_TRUE(run.ok);
    for (int a = 0; a < 16; ++a) {
        EXPECT_EQ(run.t.TeamGames[a], 42);
        EXPECT_EQ(run.t.TeamHomeGames[a], 21);
        for (int b = 0; b < 16; ++b) {
            EXPECT_EQ(run.t.PairGames[a][b], run.t.PairGames[b][a]);
            EXPECT_EQ(run.t.PairHomeGames[a][b] + run.t.PairHomeGames[b][a], run.t.PairGames[a][b]);
        }
    }
    EXPECT_EQ(run.t.PairGames[0][3], 6);  // division rivals: 3 at each arena
    EXPECT_EQ(run.t.PairHomeGames[0][3], 3);
    // Position 4 is in the other division of conference 0; position 8 is in the other conference.
    EXPECT_EQ(run.t.PairGames[0][4], 2);
    EXPECT_EQ(run.t.PairGames[0][8], 2);
    EXPECT_EQ(run.ToppedUpPairs(), 0);
    // 16 teams x 21 = 336 in all.
    EXPECT_EQ(run.progress, 16 * 21);
    // After a successful run the log is no longer loaded, so the next run starts a fresh file.
    EXPECT_FALSE(run.log.Loaded());
}

TEST(AllotGames, LogListsTeamsDivisionsPassesAndRivals) {
    Allotted run({{4, 4}, {4, 4}}, {6, 2, 2}, 42);
    std::vector<std::string> lines = LogLines(run.log);
    // The per-team lines take indices 2 to 17 and the four division counts 19 to 22.
    ASSERT_EQ(lines.size(), 122u);  // the date and 121 messages
    EXPECT_EQ(lines[0], "Monday, March 2 2026");
    EXPECT_EQ(lines[1], "Checking for all teams assigned to a division.");
    EXPECT_EQ(lines[2], "Team00     are in East         Conference Div00      Division.");
    EXPECT_EQ(lines[17], "Team15     are in West         Conference Div11      Division.");
    EXPECT_EQ(lines[18], "Checking for most and least teams in each division.");
    EXPECT_EQ(lines[19], "Teams in (0,0)Div00     : 4");
    EXPECT_EQ(lines[22], "Teams in (1,1)Div11     : 4");
    EXPECT_EQ(lines[23], "Most teams in a division is 4.");
    EXPECT_EQ(lines[24], "Fewest teams in a division is 4.");
    const std::string position0[] = {
        "Alotting out of conference games.",
        "Alotting out of division games.",
        "Alotting divisional games.",
        "Team00     c0d0 plays Team01     c0d0 6 times, 3 times at home.",
        "Team00     c0d0 plays Team02     c0d0 6 times, 3 times at home.",
        "Team00     c0d0 plays Team03     c0d0 6 times, 3 times at home.",
    };
    // Position 0's pass headers and rival lines follow straight after the fewest-teams line, at
    // index 25.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(lines[25 + i], position0[i]);
    // Each pair of rivals is listed from both sides.
    EXPECT_EQ(lines[31 + 3], "Team01     c0d0 plays Team00     c0d0 6 times, 3 times at home.");
    EXPECT_EQ(lines[121], "Requested games allocated for all teams.");
}

TEST(AllotGames, TopUpBringsEveryTeamToHalfItsGamesAtHome) {
    // With 42 games allotted and a target of 22 home games, each team needs two more games; 16
    // topped-up pairs give 32 team games, two for each of 16 teams.
    Allotted run({{4, 4}, {4, 4}}, {6, 2, 2}, 44);
    ASSERT_TRUE(run.ok);
    for (int a = 0; a < 16; ++a) {
        EXPECT_EQ(run.t.TeamGames[a], 44) << a;
        EXPECT_EQ(run.t.TeamHomeGames[a], 22) << a;
    }
    EXPECT_EQ(run.ToppedUpPairs(), 16);
    EXPECT_TRUE(run.t.ToppedUp[0][15]);  // position 0 hosts position 15 first
    // The 2 games of a cross-conference pair plus one topped-up game; position 0 hosts 2 of the 3.
    EXPECT_EQ(run.t.PairGames[0][15], 3);
    EXPECT_EQ(run.t.PairHomeGames[0][15], 2);
}

TEST(AllotGames, OddCountsEightTeams) {
    // Before the top-up each team has 1 rival x 3 + 2 x 1 + 4 x 1 = 9 games, one short of 10, so
    // four topped-up pairs cover all eight teams.
    Allotted run({{2, 2}, {2, 2}}, {3, 1, 1}, 10);
    ASSERT_TRUE(run.ok);
    const ScheduleTables& t = run.t;
    // The top-up games, as (host, guest); taking them out gives the tables before the top-up.
    const std::pair<int, int> topUps[] = {{0, 6}, {3, 5}, {4, 2}, {7, 1}};
    auto hosted = [&](int a, int b) {
        int n = 0;
        for (auto [host, guest] : topUps) n += host == a && guest == b;
        return n;
    };
    EXPECT_EQ(run.ToppedUpPairs(), 4);
    for (auto [host, guest] : topUps) EXPECT_TRUE(t.ToppedUp[host][guest]) << host << guest;

    // The teams with 4 home games are exactly the hosts in topUps, each reaching the target of 5.
    const int homeBefore[] = {4, 5, 5, 4, 4, 5, 5, 4};
    for (int a = 0; a < 8; ++a) {
        int gamesAdded = 0, homeAdded = 0;
        for (int b = 0; b < 8; ++b) {
            gamesAdded += hosted(a, b) + hosted(b, a);
            homeAdded += hosted(a, b);
        }
        EXPECT_EQ(t.TeamGames[a] - gamesAdded, 9) << a;
        EXPECT_EQ(t.TeamHomeGames[a] - homeAdded, homeBefore[a]) << a;
        EXPECT_EQ(t.TeamGames[a], 10) << a;
        EXPECT_EQ(t.TeamHomeGames[a], 5) << a;
    }
    // The 3 games between division rivals split 1 and 2, so the two teams host alternately.
    EXPECT_EQ(t.PairHomeGames[0][1], 1);
    EXPECT_EQ(t.PairHomeGames[1][0], 2);
    const int home0[] = {0, 1, 0, 1}, home1[] = {1, 0, 1, 0};
    for (int b = 4; b < 8; ++b) {
        EXPECT_EQ(t.PairHomeGames[0][b] - hosted(0, b), home0[b - 4]) << b;
        EXPECT_EQ(t.PairHomeGames[1][b] - hosted(1, b), home1[b - 4]) << b;
    }
}

TEST(AllotGames, TopUpWithoutPartnerFails) {
    // 4 rivals x 5 + 5 x 3 + 10 x 1 = 45 games per team, one short of 46; the run fails and leaves
    // the log loaded.
    Allotted run({{5, 5}, {5, 5}}, {5, 3, 1}, 46);
    EXPECT_FALSE(run.ok);
    EXPECT_TRUE(run.log.Loaded());
}

TEST(AllotGames, UnassignedTeamStopsAfterTheTeamsBeforeIt) {
    TempDir dir;
    AllotLog log(dir.Path());
    auto state = AlignedLeague({{4, 4}, {4, 4}});
    state->Teams[5].Conference = kNotAssigned;
    ScheduleTables t;
    EXPECT_FALSE(AllotGames(AlignmentOf(*state), {}, 42, t, log, "first date"));
    std::vector<std::string> lines = LogLines(log);
    // Logging stops at the first unassigned team, after teams 0 to 4.
    ASSERT_EQ(lines.size(), 7u);  // date, check line, teams 0 to 4
    EXPECT_EQ(lines[6].substr(0, 10), "Team04    ");

    // A second run before the log is unloaded appends without a date line of its own.
    ScheduleTables again;
    state->Teams[5].Conference = 0;
    // The failed run left the log loaded, so this run adds its 121 messages after the first run's
    // 7 lines.
    EXPECT_TRUE(AllotGames(AlignmentOf(*state), {}, 42, again, log, "second date"));
    lines = LogLines(log);
    ASSERT_EQ(lines.size(), 7u + 121u);
    EXPECT_EQ(lines[7], "Checking for all teams assigned to a division.");

    // After a successful run the next one starts a new log.
    ScheduleTables third;
    // The previous success unloaded the log, so this run rewrites it starting with its own date
    // line.
    EXPECT_TRUE(AllotGames(AlignmentOf(*state), {}, 42, third, log, "third date"));
    lines = LogLines(log);
    ASSERT_EQ(lines.size(), 122u);
    EXPECT_EQ(lines[0], "third date");
}

}  // namespace
}  // namespace tvk::schedule

// Balance test and minimum games per team of an alignment.
#include <gtest/gtest.h>

#include "AlignedLeague.h"
#include "schedule/Alignment.h"

namespace tvk::schedule {
namespace {

using testing::AlignedLeague;
using Sizes = std::vector<std::vector<int>>;

TEST(LeagueBalanced, ComparesConferencesAndDivisionsInUse) {
    struct Case {
        Sizes sizes;
        bool balanced;
    };
    const Case cases[] = {
        {{{4, 4}, {4, 4}}, true},
        {{{5, 4}, {4, 4}}, true},   // conferences of 9 and 8
        {{{5, 5}, {4, 4}}, false},  // conferences of 10 and 8
        {{{5, 3}, {4, 4}}, false},  // divisions of 5 and 3
        {{{3, 3, 2}, {3, 3, 3}}, true},
        {{{2, 2, 0}, {2, 2, 2}}, false},  // an empty division in use counts as 0
    };
    for (const Case& c : cases) {
        auto state = AlignedLeague(c.sizes);
        EXPECT_EQ(LeagueBalanced(AlignmentOf(*state)), c.balanced)
            << ::testing::PrintToString(c.sizes);
    }
}

TEST(LeagueBalanced, LeavesUnassignedTeamsAndUnusedDivisionsUncounted) {
    auto state = AlignedLeague({{4, 4}, {4, 4}});
    state->Teams[15].Conference = kNotAssigned;  // conference 1 now 7, a division of 3
    EXPECT_TRUE(LeagueBalanced(AlignmentOf(*state)));
    state->Teams[14].Division = 2;                      // a division conference 1 does not use
    EXPECT_FALSE(LeagueBalanced(AlignmentOf(*state)));  // 8 against 6
}

TEST(CalcMinGames, MinimumGamesPerTeamRoundedUpToEven) {
    struct Case {
        Sizes sizes;
        MatchupCounts counts;
        int minimum;
    };
    const Case cases[] = {
        {{{4, 4}, {4, 4}}, {6, 2, 2}, 42},  // 3 x 6 + 4 x 2 + 8 x 2
        {{{4, 4, 4}, {4, 4, 4}}, {6, 2, 2}, 58},     {{{5, 5, 5}, {5, 5, 5}}, {6, 2, 2}, 74},
        {{{4, 4}, {4, 4}}, {5, 2, 2}, 40},            // 39 raised to 40
        {{{5, 5, 5}, {5, 5, 5}}, {16, 2, 2}, 114},    // above the usual 110
        {{{5, 5, 5}, {5, 5, 5}}, {16, 10, 10}, 254},  // 314 is cut to 254
        {{{5, 4}, {4, 4}}, {6, 2, 2}, 50},            // 4 x 6 + 4 x 2 + 9 x 2 from the largest ones
    };
    for (const Case& c : cases) {
        auto state = AlignedLeague(c.sizes);
        EXPECT_EQ(CalcMinGames(AlignmentOf(*state), c.counts), c.minimum)
            << ::testing::PrintToString(c.sizes) << " " << c.counts.IntraDivision;
    }
}

TEST(CalcMinGames, NoMinimumWhileATeamIsNotInADivision) {
    auto state = AlignedLeague({{4, 4}, {4, 4}});
    state->Teams[3].Conference = kNotAssigned;
    EXPECT_EQ(CalcMinGames(AlignmentOf(*state), {}), std::nullopt);
    state->Teams[3].Conference = 0;
    state->Teams[3].Division = 2;  // conference 0 uses two divisions
    EXPECT_EQ(CalcMinGames(AlignmentOf(*state), {}), std::nullopt);
}

TEST(AlignmentOf, NamesTakeTheirStoredWidth) {
    auto state = AlignedLeague({{4, 4}, {4, 4}});
    Alignment a = AlignmentOf(*state);
    EXPECT_EQ(a.TeamName[3], "Team03    ");
    EXPECT_EQ(a.ConferenceName[1], "West        ");
    EXPECT_EQ(a.DivisionName[0][1], "Div01     ");
}

}  // namespace
}  // namespace tvk::schedule

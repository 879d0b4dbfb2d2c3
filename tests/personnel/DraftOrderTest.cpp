// The entry draft's order on the pick tables: overall numbers, whose pick comes when, who holds
// it, and the yearly turn of the tables.
#include <gtest/gtest.h>

#include "core/DraftPicks.h"
#include "personnel/DraftOrder.h"

namespace tvk::personnel {
namespace {

core::LeagueState TenTeams() {
    core::LeagueState state;
    state.League.NumTeams = 10;
    for (std::uint8_t t = 0; t < 10; ++t) {
        state.Teams[t].DraftPosition = t;
        state.Teams[t].Priority = static_cast<std::uint8_t>(9 - t);
    }
    return state;
}

TEST(DraftOrder, OverallPickNumbers) {
    struct Case {
        int teams, round, pick, overall;  // round and pick from 0
    };
    const Case cases[] = {{10, 0, 0, 1}, {10, 1, 2, 13}, {10, 8, 9, 90}, {4, 2, 1, 10}};
    for (const Case& c : cases) {
        core::LeagueRec league;
        league.NumTeams = static_cast<std::uint8_t>(c.teams);
        league.DraftRound = static_cast<std::uint8_t>(c.round);
        league.PickInRound = static_cast<std::uint8_t>(c.pick);
        EXPECT_EQ(OverallPick(league), c.overall) << c.round << "/" << c.pick;
    }
}

TEST(DraftOrder, RoundOneFollowsTheDraftPositionLaterRoundsThePriority) {
    core::LeagueState state = TenTeams();
    state.Teams[4].DraftPosition = 0;  // teams 0 and 4 both first: the higher index counts
    struct Case {
        int round, pick;
        std::optional<std::uint8_t> team;
    };
    const Case cases[] = {{0, 0, 4}, {0, 3, 3}, {0, 4, std::nullopt}, {1, 0, 9}, {5, 9, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TeamOfPick(state, c.round, c.pick), c.team) << c.round << "/" << c.pick;
}

TEST(DraftOrder, TheHolderIsTheFirstTableThatHoldsThePick) {
    core::LeagueState state = TenTeams();
    PickTables tables;
    for (std::uint8_t t = 0; t < 10; ++t) tables.push_back(core::OwnFullTable(t));
    // Team 2's round-1 pick of the coming draft (its entry 1) is traded to teams 7 and, in a
    // second copy, to team 8: team 7 comes first in team order.
    tables[8].Picks[60] = tables[2].Picks[1];
    tables[7].Picks[70] = tables[2].Picks[1];
    tables[2].Picks[1] = core::PickRec{};
    const std::optional<HeldPick> held = FindHeldPick(state, tables, 0, 2);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->team, 2);
    EXPECT_EQ(held->holder, 7);
    EXPECT_EQ(held->entry, 70u);
    // Its own pick of round 2 (entry 2) is where it was; a pick of a later year never counts.
    tables[2].Picks[2].YearsAhead = 1;
    EXPECT_FALSE(FindHeldPick(state, tables, 1, 7));  // round 2, priority 7: team 2
    const std::optional<HeldPick> own = FindHeldPick(state, tables, 0, 3);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->holder, 3);
    EXPECT_EQ(own->entry, 1u);
}

TEST(DraftOrder, UpdatePicksTurnsTheTablesAYearOn) {
    core::LeagueState state;
    state.League.NumTeams = 2;
    state.League.CurrentYear = 2026;
    PickTables tables = {core::OwnFullTable(0), core::OwnFullTable(1)};
    tables[0].Picks[1] = core::PickRec{};  // team 0 used its first pick
    tables[0].Picks[100] = {2, 4, 1, 0,
                            core::kTrue16};  // and holds team 1's round-5 pick of year 2
    tables[1].Picks[23] = core::PickRec{};   // team 1 traded it (entry 23: year 2, round 5)

    EXPECT_TRUE(UpdatePicks(state, tables, 0).empty());

    EXPECT_EQ(state.League.CurrentYear, 2027);
    for (std::uint8_t t = 0; t < 2; ++t) {
        const core::PickTableRec table = core::CanonicalPickTable(tables[t]);
        std::vector<std::tuple<int, int, int>> picks;  // year, round, original team
        for (const core::PickRec& p : table.Picks)
            if (p.Valid != core::kFalse16)
                picks.emplace_back(p.YearsAhead, p.Round, p.OriginalTeam);
        std::vector<std::tuple<int, int, int>> expected;
        for (int year = 0; year <= 4; ++year)
            for (int round = 0; round <= 8; ++round) {
                if (t == 1 && year == 1 && round == 4) continue;  // traded away
                expected.emplace_back(year, round, t);
                if (t == 0 && year == 1 && round == 4) expected.emplace_back(1, 4, 1);
            }
        for (int round = 0; round <= 8; ++round) expected.emplace_back(5, round, t);
        EXPECT_EQ(picks, expected) << "team " << int{t};
    }
    // The new picks fill the first free entries from entry 1 on: team 0's year-0 picks left
    // entries 1 to 9 free.
    EXPECT_EQ(tables[0].Picks[1].YearsAhead, 5);
    EXPECT_EQ(tables[0].Picks[1].Round, 0);
    EXPECT_EQ(tables[0].Picks[9].Round, 8);
    EXPECT_EQ(tables[0].Picks[0].Valid, core::kFalse16);

    UpdatePicks(state, tables, 255);
    EXPECT_EQ(state.League.CurrentYear, 2027);  // 255 keeps the year
}

TEST(DraftOrder, ATableThatCannotTakeNewPicksIsReported) {
    core::LeagueState state;
    state.League.NumTeams = 2;
    PickTables tables = {core::OwnFullTable(0), core::OwnFullTable(1)};
    // Team 1 holds 120 picks, none of the coming draft: after the turn it still holds 120, the
    // most a team may hold, and takes none; team 0 holds 115, nine of the coming draft: after the
    // turn 106, room for all nine.
    for (std::size_t e = 55; e <= 120; ++e) tables[1].Picks[e] = {3, 0, 0, 1, core::kTrue16};
    for (std::size_t e = 1; e <= 9; ++e) tables[1].Picks[e].YearsAhead = 2;
    for (std::size_t e = 55; e <= 115; ++e) tables[0].Picks[e] = {4, 1, 1, 0, core::kTrue16};
    ASSERT_EQ(core::PicksHeld(tables[1]), 120u);

    const std::vector<MissedPicks> missed = UpdatePicks(state, tables, 0);

    ASSERT_EQ(missed.size(), 1u);
    EXPECT_EQ(missed[0].team, 1);
    EXPECT_EQ(missed[0].rounds, (std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(core::PicksHeld(tables[1]), 120u);
    EXPECT_EQ(core::PicksHeld(tables[0]), 115u);
}

}  // namespace
}  // namespace tvk::personnel

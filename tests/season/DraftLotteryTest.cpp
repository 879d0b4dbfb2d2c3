// The draft lottery: the number of teams that take part and the messages, the drum of balls, the
// move up by three places, and the priority order and draft positions as permutations after
// seeding and lottery over many seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/ui/ScriptedUi.h"
#include "season/DraftLottery.h"
#include "season/PlayoffSeeding.h"
#include "support/TempDir.h"

namespace tvk::season {
namespace {

// A league of `teams` whose priority place of team t is (7 t) mod teams.
core::LeagueState LotteryLeague(int teams, int format) {
    core::LeagueState state;
    state.League.NumTeams = static_cast<std::uint8_t>(teams);
    state.League.PlayoffFormat = static_cast<std::uint8_t>(format);
    for (int t = 0; t < teams; ++t)
        state.Teams[t].Priority = static_cast<std::uint8_t>(t * 7 % teams);
    return state;
}

std::vector<int> Positions(const core::LeagueState& state) {
    std::vector<int> positions;
    for (int t = 0; t < state.League.NumTeams; ++t)
        positions.push_back(state.Teams[t].DraftPosition);
    return positions;
}

std::vector<int> Priorities(const core::LeagueState& state) {
    std::vector<int> places;
    for (int t = 0; t < state.League.NumTeams; ++t) places.push_back(state.Teams[t].Priority);
    return places;
}

TEST(DraftLottery, TwentySixTeamsTopSixteen) {
    // Ten teams outside the playoffs hold 55 balls. With priority (7 t) mod 26 the drum holds,
    // team by team: team 0 balls 1-10, team 1 11-13, team 4 14-21, team 5 22, team 8 23-28,
    // team 12 29-32, team 15 33-41, team 16 42-43, team 19 44-50, team 23 51-55.
    struct Case {
        const char* name;
        int ball;
        std::vector<std::pair<int, int>> moved;  // (team, new position); the rest keep priority
    };
    const Case cases[] = {
        {"7 -> 4 (team 1)", 12, {{1, 4}, {8, 5}, {23, 6}, {12, 7}}},
        {"2 -> 0 (team 4)", 14, {{4, 0}, {0, 1}, {15, 2}}},
        {"3 -> 0 (team 19)", 44, {{19, 0}, {0, 1}, {15, 2}, {4, 3}}},
        {"the worst team stays first", 10, {}},
        {"9 -> 6 (team 5, one ball)", 22, {{5, 6}, {12, 7}, {1, 8}, {16, 9}}},
    };
    for (const Case& c : cases) {
        core::LeagueState state = LotteryLeague(26, 0);
        platform::ScriptedUi ui;
        ui.ExpectMessage("Lottery setting is enabled for the bottom 10 ranking teams.");
        platform::Random random(1);
        random.Script({platform::Random::DrawFor(c.ball, 55), 0.5F});
        SetDraftOrder(state, ui, random);
        EXPECT_TRUE(ui.AllAnswered()) << c.name;
        EXPECT_EQ(ui.Boxes().back().title, "Lottery Notification");
        EXPECT_EQ(random.ScriptedLeft(), 1u) << c.name;  // one draw
        std::vector<int> expected = Priorities(state);
        for (const auto& [team, position] : c.moved) expected[team] = position;
        EXPECT_EQ(Positions(state), expected) << c.name;
    }
}

TEST(DraftLottery, NoTeamOutsideThePlayoffs) {
    struct Case {
        int teams, format;
        const char* message;
        const char* title;
    };
    const Case cases[] = {
        {16, 0, "Lottery setting is enabled for the bottom 0 ranking teams.",
         "Lottery Notification"},
        {12, 0,
         "Only non-playoff teams use the lottery draft system. 'Enable Lottery' setting will be "
         "ignored for this draft ",
         "Invalid Lottery Setting"},
        {8, 1, "Lottery setting is enabled for the bottom 0 ranking teams.",
         "Lottery Notification"},
    };
    for (const Case& c : cases) {
        core::LeagueState state = LotteryLeague(c.teams, c.format);
        platform::ScriptedUi ui;
        ui.ExpectMessage(c.message, platform::MsgResult::Cancel);  // the answer changes nothing
        platform::Random random(1);
        random.Script({0.5F});
        DraftLottery(state, ui, random);
        EXPECT_TRUE(ui.AllAnswered()) << c.teams;
        EXPECT_EQ(ui.Boxes().back().text, c.message);
        EXPECT_EQ(ui.Boxes().back().title, c.title);
        EXPECT_EQ(random.ScriptedLeft(), 1u) << c.teams;  // no draw
        EXPECT_EQ(Positions(state), Priorities(state)) << c.teams;
    }
}

bool IsPermutation(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    std::vector<int> expected(values.size());
    std::iota(expected.begin(), expected.end(), 0);
    return values == expected;
}

TEST(DraftLottery, PriorityAndDraftPositionsArePermutationsOverManySeeds) {
    tvk::testing::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "TRANSFER");
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        platform::Random random(seed);
        const int teams = 18 + static_cast<int>(seed % 13);  // 18 to 30
        const int format = static_cast<int>(seed % 3);
        core::LeagueState state;
        state.AppDir = dir.Path();
        state.League.NumTeams = static_cast<std::uint8_t>(teams);
        state.League.PlayoffFormat = static_cast<std::uint8_t>(format);
        state.League.SeedDivisionLeaders = core::ToBool16(seed % 2 == 0);
        state.League.Conferences[0].NumDivs = state.League.Conferences[1].NumDivs = 2;
        state.Playoffs.Round = 1;
        for (int t = 0; t < teams; ++t) {
            core::TeamRec& team = state.Teams[t];
            team.Conference = static_cast<std::uint8_t>(t % 2);
            team.Division = static_cast<std::uint8_t>(t / 2 % 2);
            team.Wins = static_cast<std::uint8_t>(random.Rand(40));
            team.Losses = static_cast<std::uint8_t>(40 - team.Wins);
            team.GoalsFor = static_cast<std::int16_t>(random.Rand(200));
        }
        ASSERT_TRUE(SeedPlayoffs(state, {}).ok());
        platform::ScriptedUi ui;
        ui.ExpectMessage("Lottery setting is enabled");
        DraftLottery(state, ui, random);
        ASSERT_TRUE(IsPermutation(Priorities(state))) << "seed " << seed;
        ASSERT_TRUE(IsPermutation(Positions(state))) << "seed " << seed;
        // Only a team outside the playoffs moves up, by at most three places.
        for (int t = 0; t < teams; ++t) {
            const int up = state.Teams[t].Priority - state.Teams[t].DraftPosition;
            ASSERT_LE(up, 3) << "seed " << seed;
            if (up > 0) {
                ASSERT_EQ(state.Teams[t].Eliminated, 1) << "seed " << seed;
            }
        }
    }
}

}  // namespace
}  // namespace tvk::season

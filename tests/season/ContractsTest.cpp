// Random contracts: every named player gets one to four years, empty places stay as they are.
#include <gtest/gtest.h>

#include "SeasonFixture.h"
#include "season/Contracts.h"

namespace tvk::season {
namespace {

using platform::MsgResult;

// Place 0 starts with no contract and place 49 is emptied with a name of 22 NUL bytes, so it holds
// no player.
TEST(Contracts, EveryPlayerGetsOneToFourYears) {
    testing::PlayableLeague league;
    core::LeagueState& state = *league.state;
    core::PlayerRec noContract = league.Player(0, 0);
    noContract.Contract = 0;
    league.SetPlayer(0, 0, noContract);
    core::PlayerRec empty;
    empty.Name = std::string(22, '\0');
    league.SetPlayer(0, 49, empty);

    // Team 0's places draw in order: 0.0 -> 1, 0.3 -> 2, 0.6 -> 3, 0.99 -> 4 years.
    platform::Random random(3);
    random.Script({0.0F, 0.3F, 0.6F, 0.99F});
    // Only a Yes answer lets the contracts be drawn.
    league.ui.ExpectMessage("Randomly generate contracts for all league players?", MsgResult::Yes);
    RandomContracts(state, league.ui, random);
    EXPECT_TRUE(league.ui.AllAnswered());
    EXPECT_EQ(league.ui.Boxes().back().title, "Random Contracts");
    // Place 0 also gets its drawn year, even though it started with no contract.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(league.Player(0, i).Contract, i + 1) << i;
    // The empty place keeps contract 0 and still holds no player.
    EXPECT_EQ(league.Player(0, 49).Contract, 0);
    EXPECT_FALSE(core::HoldsPlayer(league.Player(0, 49)));
    // Every held place of all eight teams gets a contract of 1 to 4 years.
    for (int t = 0; t < 8; ++t)
        for (int i = 0; i < 50; ++i) {
            const core::PlayerRec p = league.Player(t, i);
            if (!core::HoldsPlayer(p)) continue;
            EXPECT_GE(p.Contract, 1);
            EXPECT_LE(p.Contract, 4);
        }
    EXPECT_TRUE(state.LeagueChanged);
}

// Answering No leaves contracts and the changed flag as they were.
TEST(Contracts, NoChangesWithoutYes) {
    testing::PlayableLeague league;
    const core::PlayerRec before = league.Player(3, 2);
    league.ui.ExpectMessage("Randomly generate contracts", MsgResult::No);
    platform::Random random(3);
    RandomContracts(*league.state, league.ui, random);
    EXPECT_EQ(league.Player(3, 2).Contract, before.Contract);
    EXPECT_FALSE(league.state->LeagueChanged);
}

}  // namespace
}  // namespace tvk::season

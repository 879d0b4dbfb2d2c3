// The draft window's logic where the window tests do not reach: lists longer than the fixed
// arrays of old, and the selection after a pick that shortens the expansion list by several.
#include <gtest/gtest.h>

#include "DraftLeague.h"
#include "personnel/DraftBoard.h"

namespace tvk::personnel {
namespace {

TEST(DraftBoard, TheExpansionListHoldsEveryExposedPlayerOfFiftyTeams) {
    testing::TeamFiles files(50);
    core::LeagueState& state = files.state;
    state.Teams[49].ExpansionTeam = 1;
    for (std::uint8_t t = 0; t < 49; ++t) {
        core::loadteam(state, t, 0);
        testing::RosterBuilder roster(state, 0);
        for (int i = 0; i < 50; ++i)
            roster.Add(testing::Player("T" + std::to_string(t) + " P" + std::to_string(i),
                                       static_cast<std::uint8_t>(i % 5), 60, 0));
        ASSERT_TRUE(core::SaveTeam(state, t, 0));
    }
    core::loadteam(state, 49, 0);
    testing::RosterBuilder(state, 0);
    ASSERT_TRUE(core::SaveTeam(state, 49, 0));
    platform::ScriptedUi ui;
    platform::Random random(1);
    state.DraftMode = 3;
    DraftBoard board(state, ui, random);
    board.Load();
    ASSERT_EQ(board.PlayerEntries().size(), 49u * 50u);
    EXPECT_EQ(board.PlayerEntries().back().key, 2449u);

    board.SelectTeam(0);
    board.SelectPlayer(2449);  // the last player of team 48
    board.Add();

    core::loadteam(state, 49, 0);
    EXPECT_EQ(core::Condense(state.RosterBuffer[0][0].Name), "T48 P49");
    // With one expansion team a team's first loss is its last: all 50 of team 48 leave the list,
    // and the selection goes to the new last entry.
    EXPECT_EQ(board.PlayerEntries().size(), 48u * 50u);
    EXPECT_EQ(board.PlayerRow(), 48 * 50 - 1);
}

}  // namespace
}  // namespace tvk::personnel

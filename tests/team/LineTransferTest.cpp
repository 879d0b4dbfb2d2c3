// The line TransferBuffer: the buffer reaches the current team's record, and the team is saved.
#include <gtest/gtest.h>

#include "RosterBuilder.h"
#include "TeamFiles.h"
#include "core/records/PlayerRec.h"
#include "core/records/TeamRec.h"
#include "team/AutoLines.h"
#include "team/LineTransfer.h"

namespace tvk::team {
namespace {

using enum core::PositionCode;
using core::kDressed, core::kFarm, core::kScratched, core::kTeamPlaces;

using testing::Player;

TEST(LineTransfer, WritesTheCurrentTeamWithTheSlotsPlayersAndBlanksUnusedSlots) {
    testing::TeamFiles files(5);
    core::LeagueState& state = files.state;
    TeamState team;
    // Each builder fills its own buffer, starting at place 0.
    testing::RosterBuilder(state, 0).Add(Player("Slot Zero Player", kCentre, 60, kDressed));
    testing::RosterBuilder(state, 1).Add(Player("Slot One Player", kCentre, 60, kDressed));
    for (std::size_t u = 0; u < 13; ++u)
        for (std::size_t p = 0; p < 5; ++p)
            team.LineBuffer[u][p] = static_cast<std::uint8_t>(p == 4 ? 0 : (u + p) % 50);
    state.CurrentTeam = 3;

    ASSERT_TRUE(lines::TransferBuffer(state, team, 0));

    EXPECT_TRUE(state.LeagueChanged);
    // Record numbers start at 1, so team 3 is record 4. The roster uses 50 records per team, so
    // team 3's place 0 is record 3 * 50 + 1.
    const auto stored = files.ReadRecord<core::TeamRec>(state.SwapTms, 4);
    EXPECT_EQ(stored.LinesValid, core::kTrue16);
    for (std::size_t u = 0; u < 13; ++u)
        for (std::size_t p = 0; p < 5; ++p) {
            const std::uint8_t expected = IsUnusedLineSlot(u, p) ? kNoPlace : team.LineBuffer[u][p];
            // Unused slots are blanked on storing, and used slots keep the buffer value.
            EXPECT_EQ(stored.Lines[u][p], expected) << "unit " << u << " slot " << p;
            EXPECT_EQ(state.Teams[3].Lines[u][p], expected);
        }
    EXPECT_EQ(files.ReadRecord<core::PlayerRec>(state.SwapRos, 3 * 50 + 1).Name,
              state.RosterBuffer[0][0].Name);
    // Writing team 3 makes the team file four records long.
    EXPECT_EQ(files.RecordCount(state.SwapTms, core::TeamRec::kLength), 4u);  // teams 0-2 empty
}

TEST(LineTransfer, TheUnusedSlotsAreExactlyTheOnesNoUnitFills) {
    int unused = 0;
    for (std::size_t u = 0; u < 13; ++u)
        for (std::size_t p = 0; p < 5; ++p) unused += IsUnusedLineSlot(u, p);
    // 13 units of 5 slots give 65 slots, and 8 of them are unused.
    EXPECT_EQ(unused, 8);  // slot 4 of units 6-11, slot 3 of units 10-11
    EXPECT_TRUE(IsUnusedLineSlot(6, 4) && IsUnusedLineSlot(11, 4) && IsUnusedLineSlot(10, 3));
    EXPECT_FALSE(IsUnusedLineSlot(5, 4) || IsUnusedLineSlot(12, 4) || IsUnusedLineSlot(9, 3));
}

TEST(LineTransfer, AutoLinesWithConditionOneSavesValidLines) {
    testing::TeamFiles files(2);
    core::LeagueState& state = files.state;
    TeamState team;
    // A roster of nine forwards and six defencemen in buffer 1 for team 1, with no goalie.
    testing::RosterBuilder b(state, 1);
    for (std::uint8_t pos : {kCentre, kLeftWing, kRightWing})
        for (int k = 0; k < 3; ++k) b.Add(Player("F", pos, 70, kDressed));
    for (int k = 0; k < 6; ++k) b.Add(Player("D", kDefenceman, 70, kDressed));
    state.CurrentTeam = 1;

    ASSERT_TRUE(AutoLines(state, team, 1, 1));

    const auto stored = files.ReadRecord<core::TeamRec>(state.SwapTms, 2);
    EXPECT_EQ(stored.LinesValid, core::kTrue16);
    EXPECT_EQ(stored.Lines, state.Teams[1].Lines);
    EXPECT_EQ(stored.Lines[12][0], kNoPlace);  // no goalie on the roster at all
    EXPECT_EQ(stored.Lines[10][3], kNoPlace);
    // The stored record has kNoPlace in the unused slot while the buffer still holds 0. The
    // blanking touches only what is stored.
    EXPECT_EQ(team.LineBuffer[10][3], 0);
}

}  // namespace
}  // namespace tvk::team

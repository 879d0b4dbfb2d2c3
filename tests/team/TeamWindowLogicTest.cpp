// The team windows' logic without a display: what counts as a complete line block, the assignment
// codes, and the loading of the current team before Set Game Roster and Set Lines.
#include <gtest/gtest.h>

#include "RosterBuilder.h"
#include "TeamFiles.h"
#include "core/TeamTransfer.h"
#include "team/LineEditor.h"
#include "team/OpenTeamWindows.h"

namespace tvk::team {
namespace {

using enum core::PositionCode;
using core::kDressed, core::kFarm, core::kScratched;

using testing::Player;

// A block in which every slot a game needs holds a roster place.
LineBlock CompleteBlock() {
    LineBlock lines;
    for (auto& unit : lines) unit.fill(255);
    for (std::size_t u = 0; u < 12; ++u) {
        const std::size_t used = u < 6 ? 5 : u < 10 ? 4 : 3;
        for (std::size_t s = 0; s < used; ++s) lines[u][s] = static_cast<std::uint8_t>(s);
    }
    lines[12] = {18, 0, 1, 2, 3};
    return lines;
}

TEST(LinesIncomplete, OnlyRosterPlacesFillASlot) {
    struct Case {
        const char* what;
        std::size_t unit, slot;
        std::uint8_t value;
        bool incomplete;
    };
    const Case cases[] = {
        {"complete", 0, 0, 0, false},
        {"a slot of 255", 3, 4, 255, true},
        {"a slot of 60", 5, 2, 60, true},
        {"a slot of 50", 12, 0, 50, true},
        {"a slot of 49", 12, 0, 49, false},
        {"the third shooter missing", 12, 4, 255, true},
        {"a slot no unit uses", 10, 3, 255, false},
        {"the fifth slot of a 4-on-3 unit", 6, 4, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LineBlock lines = CompleteBlock();
        lines[c.unit][c.slot] = c.value;
        EXPECT_EQ(LinesIncomplete(lines), c.incomplete);
    }
}

TEST(LineAssignments, CodesFollowUnitsAndSlotsInOrder) {
    LineBlock lines;
    for (auto& unit : lines) unit.fill(255);
    lines[0][0] = 7;   // E1C
    lines[4][1] = 7;   // P1L
    lines[7][1] = 7;   // P4W
    lines[9][3] = 7;   // K2D
    lines[11][0] = 7;  // K4C
    lines[10][3] = 7;  // a slot no unit uses: no code
    lines[12][2] = 7;  // a shooter: no code
    lines[1][2] = 60;  // not a place
    lines[12][0] = 3;
    const auto codes = LineAssignments(lines);
    EXPECT_EQ(codes[7], "E1C P1L P4W K2D K4C");
    EXPECT_EQ(codes[3], "No Assignments");
    EXPECT_EQ(codes[0], "No Assignments");
}

TEST(OpenTeamWindows, OnlyALeagueTeamIsLoadedAndTheRosterRenumbered) {
    struct Case {
        std::uint8_t current;
        bool opens;
    };
    const Case cases[] = {{3, true}, {4, false}, {49, false}, {255, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.current});
        testing::TeamFiles files;  // four teams
        core::LeagueState& state = files.state;
        // Team 3 on file: two players with the same number.
        testing::RosterBuilder b(state, 0);
        for (const char* name : {"First", "Second"}) {
            core::PlayerRec p = Player(name, kCentre, 60);
            p.Number = 8;
            b.Add(p);
        }
        ASSERT_TRUE(core::SaveTeam(state, 3, 0));
        testing::RosterBuilder emptied(state, 0);
        state.CurrentTeam = c.current;

        EXPECT_EQ(PrepareGameRoster(state), c.opens);
        EXPECT_EQ(core::HoldsPlayer(state.RosterBuffer[0][0]), c.opens);
        if (c.opens) {
            EXPECT_EQ(state.RosterBuffer[0][1].Number, 9);
        }

        testing::RosterBuilder again(state, 0);
        EXPECT_EQ(PrepareLines(state), c.opens);
        if (c.opens) {
            EXPECT_EQ(state.RosterBuffer[0][1].Number, 8);  // Set Lines renumbers nothing
        }
    }
}

}  // namespace
}  // namespace tvk::team

// Every team of the fixture leagues gets a dressed twenty and complete lines without the user.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "core/TeamTransfer.h"
#include "core/WorkingCopies.h"
#include "platform/Clock.h"
#include "platform/ui/ScriptedUi.h"
#include "support/FixtureLeague.h"
#include "team/AutoRoster.h"
#include "team/LineTransfer.h"

namespace tvk::team {
namespace {

using enum core::PositionCode;
using core::kDressed, core::kFarm, core::kScratched, core::kTeamPlaces;

namespace fs = std::filesystem;

// Working copies of the fixture's roster, team, prospect and database files.
void UseWorkingCopies(const testing::FixtureLeague& league, core::LeagueState& state) {
    // The state is read first because SetWorkingCopyPaths fills the Swap paths that the copies use
    // as targets. With default options std::filesystem::copy_file fails if a target already
    // exists.
    league.ReadInto(state);
    core::SetWorkingCopyPaths(state);
    fs::copy_file(league.File("ros"), state.SwapRos);
    fs::copy_file(league.File("tms"), state.SwapTms);
    fs::copy_file(league.File("pct"), state.SwapPct);
    fs::copy_file(league.File("drs"), state.SwapDrs);
}

// Checks the roster held in buffer Tm against the game-roster rule for team t. It also checks the
// stored lines: every used slot must point inside the roster at a dressed player, and every unused
// slot must be kNoPlace.
void ExpectGameReady(const core::LeagueState& state, std::uint8_t Tm, int t) {
    SCOPED_TRACE("team " + std::to_string(t));
    std::array<int, 5> byPosition{};
    int dressed = 0;
    for (std::size_t i = 0; i < kTeamPlaces; ++i) {
        const core::PlayerRec& p = state.RosterBuffer[Tm][i];
        if (core::RosterLevel(p.Status) != kDressed) continue;
        ++dressed;
        // at() throws on a position code above 4 instead of counting it somewhere else.
        ++byPosition.at(p.Position);
        // RosterLevel can report kDressed for a status that is not exactly kDressed, so this
        // catches a dressed player who is injured.
        EXPECT_EQ(p.Status, kDressed) << "an injured player dressed";
        EXPECT_EQ(p.Suspension, 0) << "a suspended player dressed";
    }
    EXPECT_EQ(dressed, 20);
    EXPECT_GE(byPosition[kCentre], 3);
    EXPECT_GE(byPosition[kLeftWing], 3);
    EXPECT_GE(byPosition[kRightWing], 3);
    EXPECT_GE(byPosition[kDefenceman], 6);
    EXPECT_EQ(byPosition[kGoalie], 2);

    const core::TeamRec& team = state.Teams[t];
    EXPECT_EQ(team.LinesValid, core::kTrue16);
    for (std::size_t u = 0; u < 13; ++u)
        for (std::size_t p = 0; p < 5; ++p) {
            const std::uint8_t place = team.Lines[u][p];
            if (IsUnusedLineSlot(u, p)) {
                EXPECT_EQ(place, kNoPlace);
                continue;
            }
            // ASSERT ends the helper here, before an out-of-range place is used to index
            // RosterBuffer.
            ASSERT_LT(place, kTeamPlaces) << "unit " << u << " slot " << p;
            EXPECT_EQ(state.RosterBuffer[Tm][place].Status, kDressed);
        }
    // Unit 12 slot 0 must hold a goalie.
    EXPECT_EQ(state.RosterBuffer[Tm][team.Lines[12][0]].Position, kGoalie);
}

TEST(FixtureLeagues, EveryTeamGetsATwentyAndCompleteLines) {
    for (const testing::FixtureSpec& spec :
         {testing::EightTeams(3), testing::SixteenTeams(5), testing::ThirtyTeams(7)}) {
        SCOPED_TRACE(std::to_string(spec.Teams) + " teams");
        testing::FixtureLeague league(spec);
        core::LeagueState state;
        UseWorkingCopies(league, state);
        TeamState work;
        platform::ScriptedUi ui;  // nothing may be asked
        platform::FixedClock clock{{2024, 10, 1, 19, 0, 0}};

        for (int t = 0; t < spec.Teams; ++t) {
            // Teams alternate between roster buffers 0 and 1, so team 5 loads into buffer 1.
            const auto Tm = static_cast<std::uint8_t>(t % 2);
            state.CurrentTeam = static_cast<std::uint8_t>(t);
            core::loadteam(state, state.CurrentTeam, Tm);
            ASSERT_TRUE(AutoRoster(state, work, ui, clock, Tm, 1));
            ExpectGameReady(state, Tm, t);

            // What was saved is what a fresh load reads.
            core::loadteam(state, state.CurrentTeam, Tm);
            ExpectGameReady(state, Tm, t);
        }
        // ScriptedUi records every box it shows, so an empty list means no team asked the user
        // anything.
        EXPECT_TRUE(ui.Boxes().empty());
    }
}

}  // namespace
}  // namespace tvk::team

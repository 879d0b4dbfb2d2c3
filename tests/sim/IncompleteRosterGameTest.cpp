// A league game of a team whose stored game roster is not complete (a lines file or an edit left
// it so) is played with the automatic roster: twenty dressed, two of them goalies.
#include <gtest/gtest.h>

#include <functional>

#include "SimTeams.h"
#include "core/TeamTransfer.h"
#include "support/FixtureLeague.h"
#include "team/GameRoster.h"

namespace tvk::sim::test {
namespace {

constexpr std::uint8_t kVisitor = 2, kHome = 3;

TEST(IncompleteRosterGame, IsPlayedWithACompleteRoster) {
    struct Case {
        const char* what;
        std::function<void(core::PlayerRec&, int& dressed)> change;
    };
    const Case cases[] = {
        {"every player on the farm",
         [](core::PlayerRec& p, int&) {
             if (!core::IsInjured(p.Status)) p.Status = core::kFarm;
         }},
        {"25 dressed",
         [](core::PlayerRec& p, int& dressed) {
             if (core::IsInjured(p.Status) || p.Suspension != 0 || dressed == 25) return;
             p.Status = core::kDressed;
             ++dressed;
         }},
    };
    for (const Case& c : cases) {
        testing::FixtureLeague fixture(testing::EightTeams(4));
        core::LeagueState state = fixture.Load();
        platform::ScriptedUi ui;
        platform::FixedClock clock{platform::DateTime{}};
        team::TeamState teamState;
        GameSession session(31);
        GameServices services{state, ui, clock, teamState, session};

        core::loadteam(state, kVisitor, 0);
        int dressed = 0;
        for (core::PlayerRec& p : state.RosterBuffer[0])
            if (core::HoldsPlayer(p)) c.change(p, dressed);
        state.Teams[kVisitor].LinesValid = core::kTrue16;  // as a lines file leaves them
        ASSERT_TRUE(core::SaveTeam(state, kVisitor, 0));
        std::array<int, core::kTeamPlaces> gamesBefore{};
        for (std::size_t p = 0; p < core::kTeamPlaces; ++p)
            gamesBefore[p] = state.RosterBuffer[0][p].GP;

        session.CurrentGameNumber = 1;
        ASSERT_TRUE(PlayGame(services, kVisitor, kHome).Played) << c.what;

        // The game's own engine dressed twenty, two of them goalies, and every skater of them
        // played.
        const GameEngine& game = *session.LastGame;
        int players = 0, goalies = 0, skatersPlayed = 0;
        for (int p = 0; p < kPlaces; ++p) {
            if (game.GameTeam[0].PlayerState[p] < 0) continue;
            ++players;
            const core::PlayerRec& player = state.RosterBuffer[0][p];
            if (player.Position == kGoalie)
                ++goalies;
            else if (player.GP == gamesBefore[p] + 1)
                ++skatersPlayed;
        }
        EXPECT_EQ(players, 20) << c.what;
        EXPECT_EQ(goalies, 2) << c.what;
        EXPECT_EQ(skatersPlayed, 18) << c.what;
    }
}

}  // namespace
}  // namespace tvk::sim::test

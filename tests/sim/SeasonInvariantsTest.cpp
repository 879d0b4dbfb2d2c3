// A season of counted games on a fixture league: the league's figures balance, and every game
// leaves its players fit to play and its suspensions short.
#include <gtest/gtest.h>

#include "SimTeams.h"
#include "core/LeagueLoad.h"
#include "core/TeamTransfer.h"
#include "support/FixtureLeague.h"

namespace tvk::sim::test {
namespace {

// The schedule is a round robin: in each of the teams-1 rounds every team visits the team that
// many places ahead. Sixteen teams give 15 rounds of 16 games, 240 in all, matching TotalGames.
TEST(SeasonInvariants, LeagueFiguresBalance) {
    testing::FixtureLeague fixture(testing::SixteenTeams(3));
    core::LeagueState state = fixture.Load();
    platform::ScriptedUi ui;
    state.League.FarmLeagueOn = core::kTrue16;
    state.League.SuspensionsOn = core::kTrue16;
    state.League.InjuriesOn = core::kTrue16;
    state.League.MoneyOn = core::kTrue16;
    state.League.ShootoutOn = 1;
    state.League.PenaltyLevel = 8;  // more penalties, more suspensions
    state.League.TotalGames = 240;

    platform::FixedClock clock{platform::DateTime{}};
    team::TeamState teamState;
    GameSession session(2024);
    session.MultiDayRun = true;
    GameServices services{state, ui, clock, teamState, session};
    const int teams = state.League.NumTeams;
    int game = 0;
    for (int round = 1; round < teams; ++round) {
        for (int visitor = 0; visitor < teams; ++visitor) {
            // Since round runs from 1 to teams-1, home never equals visitor; for example, round 3
            // with visitor 14 of 16 gives home 1.
            const int home = (visitor + round) % teams;
            session.CurrentGameNumber = ++game;
            const GameResult result = PlayGame(services, visitor, home);
            ASSERT_TRUE(result.Played);
            for (int slot = 0; slot < 2; ++slot) {
                for (int p = 0; p < kPlaces; ++p) {
                    // Slots 0 and 1 of the roster buffer hold the two sides of the game just
                    // played.
                    const core::PlayerRec& player = state.RosterBuffer[slot][p];
                    if (!core::HoldsPlayer(player)) continue;
                    // Holdouts and absences for personal reasons count as 0 here, so only
                    // suspensions from play are held to at most 5 games.
                    EXPECT_LE(player.Suspension == core::kHoldout ||
                                      player.Suspension == core::kPersonalReasons
                                  ? 0
                                  : player.Suspension,
                              5);
                    // In a multi-day run, a player who is not injured must leave each game with
                    // condition between 95 and 100.
                    if (!core::IsInjured(player.Status)) {
                        EXPECT_GE(player.Condition, 95) << "game " << game;
                        EXPECT_LE(player.Condition, 100);
                    }
                }
            }
        }
    }
    // Any failure in writing game files would surface as a box in the scripted UI, which the next
    // line requires to be empty.
    ReportGameFileFailures(services);
    EXPECT_TRUE(ui.Boxes().empty());

    // Every game adds one win and one loss, and equal goals, shots and power-play counts to its
    // two sides, so the league totals must balance exactly.
    long wins = 0, losses = 0, goalsFor = 0, goalsAgainst = 0, ppo = 0, shorthanded = 0;
    double shotsFor = 0, shotsAgainst = 0;
    long farmWins = 0, farmLosses = 0, goalieWins = 0;
    for (int t = 0; t < teams; ++t) {
        const core::TeamRec& team = state.Teams[t];
        wins += team.Wins;
        losses += team.Losses;
        goalsFor += team.GoalsFor;
        goalsAgainst += team.GoalsAgainst;
        ppo += team.PPOpportunities;
        shorthanded += team.TimesShorthanded;
        shotsFor += team.ShotsFor;
        shotsAgainst += team.ShotsAgainst;
        farmWins += state.FarmTeams[t].Wins;
        farmLosses += state.FarmTeams[t].Losses;
        // This puts team t's roster in slot 0, which the following loop reads for its goalies'
        // wins.
        core::loadteam(state, static_cast<std::uint8_t>(t), 0);
        for (int p = 0; p < kPlaces; ++p)
            if (state.RosterBuffer[0][p].Position == kGoalie)
                goalieWins += core::GoalieWins(state.RosterBuffer[0][p]);
    }
    EXPECT_EQ(wins, losses);
    EXPECT_EQ(wins, game);  // the shootout leaves no game tied
    EXPECT_EQ(goalsFor, goalsAgainst);
    EXPECT_EQ(shotsFor, shotsAgainst);
    EXPECT_EQ(ppo, shorthanded);
    // Exactly one goalie is credited with each win.
    EXPECT_EQ(goalieWins, wins);
    EXPECT_EQ(farmWins, farmLosses);
    // A positive count shows that farm games were really played alongside the main games.
    EXPECT_GT(farmWins, 0);
}

TEST(SeasonInvariants, ExhibitionGamesAndATeamAgainstItself) {
    testing::FixtureLeague fixture(testing::EightTeams(5));
    core::LeagueState state = fixture.Load();
    platform::ScriptedUi ui;
    platform::FixedClock clock{platform::DateTime{}};
    team::TeamState teamState;
    GameSession session(7);
    GameServices services{state, ui, clock, teamState, session};

    // A team drawn against itself is refused, and no last game is recorded.
    EXPECT_FALSE(PlayGame(services, 3, 3).Played);
    EXPECT_EQ(session.LastGame, nullptr);

    session.ExhibitionGame = true;
    // The copy taken here lets the checks below show that exhibition games leave every team's
    // record unchanged.
    const auto before = state.Teams;
    ASSERT_TRUE(PlayGame(services, 1, 2).Played);
    const std::vector<std::string> first = session.LastGame->ScoringSummary;
    ASSERT_TRUE(PlayGame(services, 1, 2).Played);
    // Each game draws its own seed from the session's generator.
    EXPECT_NE(session.LastGame->ScoringSummary, first);
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(state.Teams[t].Wins, before[t].Wins);
        EXPECT_EQ(state.Teams[t].Losses, before[t].Losses);
        EXPECT_EQ(state.Teams[t].Ties, before[t].Ties);
        EXPECT_EQ(state.Teams[t].GoalsFor, before[t].GoalsFor);
        EXPECT_EQ(state.Teams[t].HomeGames, before[t].HomeGames);
    }
    // The league is still marked changed, even though the standings are not.
    EXPECT_TRUE(state.LeagueChanged);
    // The scripted UI must see the message naming the box-score file; AllAnswered then confirms
    // that it was consumed.
    ui.ExpectMessage("(fixtureex1.html)");
    EXPECT_EQ(WriteBoxScore(*session.LastGame, services), "fixtureex1.html");
    EXPECT_TRUE(ui.AllAnswered());
}

}  // namespace
}  // namespace tvk::sim::test

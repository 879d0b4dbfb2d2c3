// Start Playoffs: the questions and what stops it, the seeding, the reset that keeps injuries and
// eliminations, the first round's schedule and the league's playoff name.
#include <gtest/gtest.h>

#include "SeasonFixture.h"
#include "core/LeagueSave.h"
#include "core/Settings.h"
#include "schedule/ScheduleFile.h"
#include "season/StartPlayoffs.h"

namespace tvk::season {
namespace {

using platform::MsgResult;

// The 8-team fixture league at the end of its regular season (top 4): team t has t + 2 wins, so
// T7 and T6 lead conference 1 and T3 and T2 conference 0; one dressed player of T1 is injured.
struct RegularSeasonOver : testing::PlayableLeague {
    RegularSeasonOver() {
        core::LeagueRec& lg = state->League;
        lg.PlayoffFormat = 2;
        WriteSchedule({{0, 1}, {2, 3}, {4, 5}, {6, 7}});
        lg.GamesPlayed = 4;
        lg.SeasonOver = core::kTrue16;
        lg.ExhibitionSchedule = core::kTrue16;
        for (int t = 0; t < 8; ++t) {
            state->Teams[t].Wins = static_cast<std::uint8_t>(t + 2);
            state->Teams[t].Losses = static_cast<std::uint8_t>(10 - t);
        }
        state->Menus.Enable("Playoffs");
        injured = Player(1, 0);
        injured.Status = core::MakeStatus(core::kDressed, 5);
        injured.Condition = 70;
        injured.Traded = core::kTrue16;
        injured.Goals = 12;
        SetPlayer(1, 0, injured);
        state->LeagueChanged = true;
    }
    core::PlayerRec injured;
};

TEST(StartPlayoffs, SeedsResetsSchedulesAndRenamesTheLeague) {
    RegularSeasonOver league;
    core::LeagueState& state = *league.state;
    const std::filesystem::path base = state.LastLeague;
    const auto namedBefore = core::ReadLastLeague(state.AppDir);
    league.ui.ExpectMessage("Begin Playoffs", MsgResult::Yes);
    league.ui.ExpectMessage("Save Current League?", MsgResult::No);
    ASSERT_TRUE(StartPlayoffs(state, league.ui));
    EXPECT_TRUE(league.ui.AllAnswered());

    EXPECT_EQ(state.League.InPlayoffs, core::kTrue16);
    EXPECT_EQ(state.League.SeasonOver, core::kTrue16);
    EXPECT_EQ(state.League.ExhibitionSchedule, 0);
    EXPECT_EQ(state.League.PlayoffTeams, 4);
    EXPECT_EQ(state.Playoffs.Round, 1);
    EXPECT_FALSE(state.Menus.Enabled("Playoffs"));
    EXPECT_TRUE(state.LeagueChanged);
    // Renamed: files and pages. The playoff league has no files yet, so the next start still
    // opens the league saved before; its first save names it in tvk.def.
    EXPECT_EQ(state.LastLeague, base.string() + "PLF");
    EXPECT_EQ(state.LeagueName, "MetroPLF");
    EXPECT_EQ(state.View.Caption, base.string() + "PLF");
    EXPECT_EQ(core::ReadLastLeague(state.AppDir), namedBefore);
    EXPECT_TRUE(std::filesystem::exists(state.AppDir / "TRANSFER" / "MetroCoaches.html"));

    // Round index 2: T3 v T2, T7 v T6; fourteen records.
    EXPECT_EQ(state.Playoffs.HighSeed[2][0], 3);
    EXPECT_EQ(state.Playoffs.LowSeed[2][0], 2);
    EXPECT_EQ(state.Playoffs.HighSeed[2][1], 7);
    EXPECT_EQ(state.Playoffs.LowSeed[2][1], 6);
    const std::vector<core::ScheduleGameRec> games =
        schedule::ReadScheduleFile(schedule::SwapScxPath(state));
    ASSERT_EQ(games.size(), 14u);
    EXPECT_EQ(games[0].HomeTeam, 3);
    EXPECT_EQ(games[0].AwayTeam, 2);
    EXPECT_EQ(state.League.GamesPlayed, 0);

    // Statistics start from zero; injuries, conditions and eliminations stay.
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(state.Teams[t].Wins, 0) << t;
        EXPECT_EQ(state.Teams[t].Eliminated, t == 2 || t == 3 || t == 6 || t == 7 ? 0 : 1) << t;
    }
    const core::PlayerRec p = league.Player(1, 0);
    EXPECT_EQ(p.Status, core::MakeStatus(core::kDressed, 5));
    EXPECT_EQ(p.Condition, 70);
    EXPECT_EQ(p.Goals, 0);
    EXPECT_EQ(p.Traded, 0);
    // Priority: the worst team first.
    EXPECT_EQ(state.Teams[0].Priority, 0);
    EXPECT_EQ(state.Teams[7].Priority, 7);

    // Once saved, the playoff league is the one the next start opens.
    ASSERT_EQ(core::SaveLg(state, league.ui), core::SaveResult::Saved);
    EXPECT_EQ(core::ReadLastLeague(state.AppDir), state.LastLeague);
}

TEST(StartPlayoffs, WhatStopsIt) {
    struct Case {
        const char* name;
        std::function<void(RegularSeasonOver&)> setUp;
    };
    const Case cases[] = {
        {"already in the playoffs",
         [](RegularSeasonOver& l) { l.state->League.InPlayoffs = core::kTrue16; }},
        {"a conference short of its quota",
         [](RegularSeasonOver& l) {
             l.state->League.PlayoffFormat = 1;
             l.ui.ExpectMessage("has 3 teams, but the playoffs take 4 teams");
         }},
        {"the question declined",
         [](RegularSeasonOver& l) { l.ui.ExpectMessage("Begin Playoffs", MsgResult::No); }},
        {"an unnamed league whose name is not given",
         [](RegularSeasonOver& l) {
             l.state->LastLeague.clear();
             l.ui.ExpectMessage("Begin Playoffs", MsgResult::Yes);
             l.ui.ExpectSaveFile("");
         }},
    };
    for (const Case& c : cases) {
        RegularSeasonOver league;
        core::LeagueState& state = *league.state;
        if (std::string(c.name) == "a conference short of its quota") state.Teams[3].Conference = 1;
        c.setUp(league);
        const core::Bool16 inPlayoffs = state.League.InPlayoffs;
        EXPECT_FALSE(StartPlayoffs(state, league.ui)) << c.name;
        EXPECT_TRUE(league.ui.AllAnswered()) << c.name;
        EXPECT_EQ(state.League.InPlayoffs, inPlayoffs) << c.name;
        EXPECT_EQ(state.Playoffs.Round, 0) << c.name;
        EXPECT_EQ(state.Teams[5].Wins, 7) << c.name;
        EXPECT_EQ(state.LeagueName, "Metro") << c.name;
        EXPECT_EQ(league.Player(1, 0).Goals, 12) << c.name;
        EXPECT_EQ(schedule::ReadScheduleFile(schedule::SwapScxPath(state)).size(), 4u) << c.name;
    }
}

TEST(StartPlayoffs, AnUnnamedLeagueIsNamedAndSavedFirst) {
    RegularSeasonOver league;
    core::LeagueState& state = *league.state;
    state.LastLeague.clear();
    const std::filesystem::path chosen = league.fixture.AppDir() / "spring.lge";
    league.ui.ExpectMessage("Begin Playoffs", MsgResult::Yes);
    league.ui.ExpectSaveFile(chosen.string());
    ASSERT_TRUE(StartPlayoffs(state, league.ui));
    EXPECT_TRUE(league.ui.AllAnswered());  // saved by the naming: no second question
    EXPECT_TRUE(std::filesystem::exists(chosen));
    EXPECT_EQ(state.LastLeague, league.fixture.AppDir() / "springPLF");
}

}  // namespace
}  // namespace tvk::season

// A new season: players and prospects aged with a contract year less, and Start New Season with
// its questions, the reset and healing, the season flags, the priority file and the save under a
// new name.
#include <gtest/gtest.h>

#include "SeasonFixture.h"
#include "core/LeagueFiles.h"
#include "core/TeamTransfer.h"
#include "season/NewSeason.h"

namespace tvk::season {
namespace {

using platform::MsgResult;

TEST(NewSeason, AgePlayersAndProspects) {
    testing::PlayableLeague league;
    core::LeagueState& state = *league.state;
    struct Player {
        int age, contract, expectedAge, expectedContract;
    };
    // Each row is age, contract, expected age, expected contract: age rises by one except at 255,
    // and a contract loses a year except at 0.
    const Player players[] = {{24, 0, 25, 0}, {30, 1, 31, 0}, {19, 4, 20, 3}, {255, 2, 255, 1}};
    for (int i = 0; i < 4; ++i) {
        core::PlayerRec p = league.Player(0, i);
        p.Age = static_cast<std::uint8_t>(players[i].age);
        p.Contract = static_cast<std::uint8_t>(players[i].contract);
        league.SetPlayer(0, i, p);
    }
    struct Prospect {
        const char* name;
        int age, contract, expectedAge, expectedContract;
    };
    // The unnamed first prospect must stay all zero; a named prospect aged 0 keeps age 0 but still
    // loses a contract year.
    const Prospect prospects[] = {{"", 0, 0, 0, 0},
                                  {"Named Unaged", 0, 2, 0, 1},
                                  {"Young Prospect", 18, 3, 19, 2},
                                  {"Old Prospect", 255, 0, 255, 0}};
    // Loads team 0's prospects into state, changes them and saves them, so AgePlayers finds them
    // on disk; the reload below reads what it wrote.
    core::loadteam(state, 0, 0);
    for (int k = 0; k < 4; ++k) {
        // 22 zero bytes mark an empty prospect name.
        state.Prospects[0].Name[k] =
            *prospects[k].name == 0 ? std::string(22, '\0') : prospects[k].name;
        state.Prospects[0].Age[k] = static_cast<std::uint8_t>(prospects[k].age);
        state.Prospects[0].Contract[k] = static_cast<std::uint8_t>(prospects[k].contract);
    }
    ASSERT_TRUE(core::SaveTeam(state, 0, 0));

    ASSERT_TRUE(AgePlayers(state));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(league.Player(0, i).Age, players[i].expectedAge) << i;
        EXPECT_EQ(league.Player(0, i).Contract, players[i].expectedContract) << i;
    }
    core::loadteam(state, 0, 0);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(state.Prospects[0].Age[k], prospects[k].expectedAge) << prospects[k].name;
        EXPECT_EQ(state.Prospects[0].Contract[k], prospects[k].expectedContract)
            << prospects[k].name;
    }
}

// A league at the end of its playoffs: standings, an injured dressed player, eliminations and a
// priority order that is not team order.
struct FinishedSeason : testing::PlayableLeague {
    // Team t gets t + 1 wins and priority 7 − t, and only team 0 is not eliminated, so every reset
    // and the priority order can be seen per team.
    FinishedSeason() {
        core::LeagueRec& lg = state->League;
        lg.SeasonComplete = core::kTrue16;
        lg.ScheduleMade = core::kTrue16;
        lg.GamesPlayed = 7;
        lg.ExpansionPending = core::kTrue16;
        state->Menus.Show("ExpansionDraft");
        state->Menus.Enable("ExpansionDraft");
        for (int t = 0; t < 8; ++t) {
            state->Teams[t].Wins = static_cast<std::uint8_t>(t + 1);
            state->Teams[t].Eliminated = t == 0 ? 0 : 1;
            state->Teams[t].Priority = static_cast<std::uint8_t>(7 - t);
        }
        injured = Player(1, 0);
        // Dressed with 5 added through MakeStatus and condition 80; the reset must bring back
        // plain kDressed and 100.
        injured.Status = core::MakeStatus(core::kDressed, 5);
        injured.Condition = 80;
        SetPlayer(1, 0, injured);
        state->Menus.Show("ReRatePlayers");
        state->Menus.Enable("NewSeason");
    }
    core::PlayerRec injured;
};

TEST(NewSeason, StartNewSeasonResetsAgesAndLeavesTheLeagueUnnamedWhenNotSaved) {
    FinishedSeason league;
    core::LeagueState& state = *league.state;
    const int age = league.Player(1, 0).Age;
    // Confirm, cancel the first save dialog, then answer No to "Save it now?".
    league.ui.ExpectMessage("Start New Season", MsgResult::Yes);
    league.ui.ExpectSaveFile("");
    league.ui.ExpectMessage("Save it now?", MsgResult::No);
    EXPECT_TRUE(StartNewSeason(state, league.ui));
    EXPECT_TRUE(league.ui.AllAnswered());

    const core::LeagueRec& lg = state.League;
    EXPECT_EQ(lg.SeasonComplete, 0);
    EXPECT_EQ(lg.ScheduleMade, 0);
    EXPECT_EQ(lg.GamesPlayed, 0);
    EXPECT_EQ(lg.ExpansionPending, 0);
    EXPECT_FALSE(state.Menus.Visible("ExpansionDraft"));
    EXPECT_EQ(lg.YearPending, core::kTrue16);
    EXPECT_FALSE(state.Menus.Enabled("NewSeason"));
    EXPECT_FALSE(state.Menus.Visible("ReRatePlayers"));
    for (const char* item : {"CheckWaivers", "align", "UpdateStats", "Trade"})
        EXPECT_TRUE(state.Menus.Enabled(item)) << item;
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(state.Teams[t].Wins, 0) << t;
        EXPECT_EQ(state.Teams[t].Eliminated, 0) << t;
    }
    const core::PlayerRec healed = league.Player(1, 0);
    EXPECT_EQ(healed.Status, core::kDressed);
    EXPECT_EQ(healed.Condition, 100);
    EXPECT_EQ(healed.Age, age + 1);
    // The priority file from the teams' places: team 7 first.
    const auto order = core::RecordFile(state.SwapPri, 1).ReadBytes(1, 8);
    EXPECT_EQ(order, (std::vector<std::uint8_t>{7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_TRUE(state.LastLeague.empty());
    // Without a save the league is unnamed and still marked changed.
    EXPECT_EQ(state.View.Caption, "Unnamed League File");
    EXPECT_TRUE(state.LeagueChanged);
}

// Answering Yes and naming next.lge saves there, sets the last league to the path without its
// extension and clears LeagueChanged.
TEST(NewSeason, TheSecondSaveDialogNamesTheNewSeason) {
    FinishedSeason league;
    core::LeagueState& state = *league.state;
    const std::filesystem::path next = league.fixture.AppDir() / "next.lge";
    league.ui.ExpectMessage("Start New Season", MsgResult::Yes);
    league.ui.ExpectSaveFile("");
    league.ui.ExpectMessage("Save it now?", MsgResult::Yes);
    league.ui.ExpectSaveFile(next.string());
    EXPECT_TRUE(StartNewSeason(state, league.ui));
    EXPECT_TRUE(league.ui.AllAnswered());
    EXPECT_EQ(state.LastLeague, league.fixture.AppDir() / "next");
    EXPECT_TRUE(std::filesystem::exists(next));
    EXPECT_FALSE(state.LeagueChanged);
}

TEST(NewSeason, AfterAnExhibitionScheduleConditionsAndInjuriesStay) {
    FinishedSeason league;
    core::LeagueState& state = *league.state;
    // After an exhibition schedule the injury status and condition stay, while the standings are
    // still reset.
    state.League.ExhibitionSchedule = core::kTrue16;
    league.ui.ExpectMessage("Start New Season", MsgResult::Yes);
    league.ui.ExpectSaveFile("");
    league.ui.ExpectMessage("Save it now?", MsgResult::No);
    EXPECT_TRUE(StartNewSeason(state, league.ui));
    EXPECT_EQ(league.Player(1, 0).Status, core::MakeStatus(core::kDressed, 5));
    EXPECT_EQ(league.Player(1, 0).Condition, 80);
    EXPECT_EQ(state.Teams[3].Wins, 0);
}

TEST(NewSeason, TheFinishedSeasonIsSavedFirstWhenAsked) {
    FinishedSeason league;
    core::LeagueState& state = *league.state;
    state.LeagueChanged = true;
    league.ui.ExpectMessage("Start New Season", MsgResult::Yes);
    // The finished season is saved first, before the reset.
    league.ui.ExpectMessage("Save Current League?", MsgResult::Yes);
    league.ui.ExpectSaveFile("");
    league.ui.ExpectMessage("Save it now?", MsgResult::No);
    EXPECT_TRUE(StartNewSeason(state, league.ui));
    EXPECT_TRUE(league.ui.AllAnswered());
    // The finished season's league files keep its standings.
    const auto saved =
        core::RecordFile(league.fixture.File("tms"), core::TeamRec::kLength).Read<core::TeamRec>(4);
    EXPECT_EQ(saved.Wins, 4);
    EXPECT_EQ(state.Teams[3].Wins, 0);
}

TEST(NewSeason, DecliningChangesNothing) {
    FinishedSeason league;
    core::LeagueState& state = *league.state;
    // Declining returns false and leaves flags, standings, injuries and the league path as they
    // were.
    league.ui.ExpectMessage("Start New Season", MsgResult::No);
    EXPECT_FALSE(StartNewSeason(state, league.ui));
    EXPECT_EQ(state.League.SeasonComplete, core::kTrue16);
    EXPECT_EQ(state.Teams[3].Wins, 4);
    EXPECT_EQ(league.Player(1, 0).Status, core::MakeStatus(core::kDressed, 5));
    EXPECT_EQ(state.LastLeague, league.fixture.Base());
}

}  // namespace
}  // namespace tvk::season

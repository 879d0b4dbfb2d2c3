// The game window's buttons as logic: the runs of several days and of the full season with their
// questions, stop and end, the exhibition game, the rest day for all and the save on closing.
#include <gtest/gtest.h>

#include <algorithm>

#include "SeasonDoubles.h"
#include "platform/ui/ScriptedUi.h"
#include "season/GameWindowCommands.h"

namespace tvk::season {
namespace {

using platform::MsgResult;

class GameWindowCommandsTest : public ::testing::Test {
protected:
    GameWindowCommandsTest() {
        // Four days of two games: 0-1 2-3 | 1-0 3-2 | 0-2 1-3 | 2-0 3-1.
        league.WriteSchedule({{0, 1}, {2, 3}, {1, 0}, {3, 2}, {0, 2}, {1, 3}, {2, 0}, {3, 1}});
        commands.Load();
    }

    int Count(const std::string& event) const {
        return static_cast<int>(std::count(log.begin(), log.end(), event));
    }
    // The automatic roster runs so far: each names the last team, T3, twice in its progress.
    int AutoFormatRuns() const {
        const auto& labels = ui.ProgressLabels();
        return static_cast<int>(std::count(labels.begin(), labels.end(), "T3")) / 2;
    }
    void ExpectSeveralDaysQuestions(int days, MsgResult autoLines) {
        ui.ExpectMessage("Are you sure you want to run " + std::to_string(days) + " days of games?",
                         MsgResult::Yes);
        ui.ExpectMessage("auto-set team lines", autoLines);
    }
    void ExpectFullSeasonQuestions(MsgResult autoLines) {
        ui.ExpectMessage("Are you sure you want to run a Full Season?", MsgResult::Yes);
        ui.ExpectMessage("auto-set team lines", autoLines);
    }

    testing::SmallLeague league{4};
    testing::EventLog log;
    platform::ScriptedUi ui;
    platform::Random random{11};
    platform::FixedClock clock{{2026, 12, 13, 20, 0, 0}};
    testing::ScriptedEngine engine{log};
    testing::LoggingHooks hooks{log};
    testing::RecordingView view;
    team::TeamState team;
    GameWindowCommands commands{league.state, ui, random, clock, team, engine, hooks, view};
};

TEST_F(GameWindowCommandsTest, SeveralDaysAsksTwiceAndShowsItsProgress) {
    ui.ExpectMessage(
        "This could several minutes to finish.\rTo interrupt while running multiple "
        "game days, press any key.\rAre you sure you want to run 2 days of games?",
        MsgResult::Yes);
    ui.ExpectMessage("Do you want the computer to auto-set team lines after each game day?",
                     MsgResult::Yes);
    std::vector<std::string> progress;
    view.betweenDays = [&] { progress.push_back(view.progress); };

    commands.SeveralGameDays("2");

    EXPECT_TRUE(ui.AllAnswered());
    EXPECT_EQ(ui.Boxes()[0].title, "Full Season");
    EXPECT_EQ(ui.Boxes()[1].title, "Auto-Set Lines");
    EXPECT_EQ(engine.calls.size(), 4u);
    EXPECT_TRUE(std::all_of(engine.calls.begin(), engine.calls.end(),
                            [](const auto& c) { return c.multiDay; }));
    EXPECT_EQ(progress, (std::vector<std::string>{"Game Day 1 of 2", "Game Day 2 of 2"}));
    EXPECT_FALSE(view.progressShown);
    EXPECT_FALSE(commands.Window().MultiDayRun);
    EXPECT_EQ(AutoFormatRuns(), 2);
    EXPECT_TRUE(league.state.LeagueChanged);
    EXPECT_EQ(view.Visible(), (std::vector<std::string>{"5 T0 at T2", "6 T1 at T3"}));
}

TEST_F(GameWindowCommandsTest, AnsweringNoToAutoLinesPlaysWithoutAutomaticRosters) {
    ExpectSeveralDaysQuestions(3, MsgResult::No);
    commands.SeveralGameDays("3");
    EXPECT_EQ(engine.calls.size(), 6u);
    EXPECT_EQ(AutoFormatRuns(), 0);
}

TEST_F(GameWindowCommandsTest, DayCountThatIsNotAWholeNumberFromOneRunsNothing) {
    for (const char* text : {"0", "-3", "", "abc", "2.5", "40000"}) {
        commands.SeveralGameDays(text);
        EXPECT_TRUE(ui.Boxes().empty()) << text;
        EXPECT_TRUE(engine.calls.empty()) << text;
    }
}

TEST_F(GameWindowCommandsTest, DecliningTheFirstQuestionRunsNothing) {
    ui.ExpectMessage("days of games?", MsgResult::No);
    commands.SeveralGameDays("10");
    ui.ExpectMessage("run a Full Season?", MsgResult::No);
    commands.FullSeason();
    EXPECT_TRUE(ui.AllAnswered());
    EXPECT_TRUE(engine.calls.empty());
}

TEST_F(GameWindowCommandsTest, KeyPressStopsTheRunAfterTheCurrentDay) {
    ExpectSeveralDaysQuestions(10, MsgResult::Yes);
    engine.duringGame = [&] {
        if (engine.calls.size() == 3) commands.RequestStop();  // during the second day
    };
    commands.SeveralGameDays("10");
    EXPECT_EQ(engine.calls.size(), 4u);  // the second day is played to its end
    EXPECT_EQ(league.Game(4).Played, core::kTrue16);
    EXPECT_EQ(league.Game(5).Played, 0);
    EXPECT_EQ(AutoFormatRuns(), 1);  // not after the day that was stopped
    EXPECT_FALSE(view.progressShown);
    EXPECT_FALSE(commands.Window().MultiDayRun);
}

TEST_F(GameWindowCommandsTest, RunsEndAtTheEndOfTheRegularSchedule) {
    ExpectSeveralDaysQuestions(10, MsgResult::No);
    commands.SeveralGameDays("10");
    EXPECT_EQ(engine.calls.size(), 8u);
    EXPECT_TRUE(commands.Window().SeasonEnded);
    EXPECT_NE(league.state.League.SeasonOver, 0);
    EXPECT_EQ(league.state.League.GamesPlayed, 8);

    // Once ended, the runs stop right after their questions and one day only says so.
    ExpectFullSeasonQuestions(MsgResult::No);
    commands.FullSeason();
    ui.ExpectMessage("Season is over");
    commands.OneGameDay();
    EXPECT_TRUE(ui.AllAnswered());
    EXPECT_EQ(engine.calls.size(), 8u);
}

TEST_F(GameWindowCommandsTest, FullSeasonPlaysEveryDayWithAutomaticRosters) {
    ExpectFullSeasonQuestions(MsgResult::Yes);
    commands.FullSeason();
    EXPECT_EQ(engine.calls.size(), 8u);
    EXPECT_TRUE(commands.Window().SeasonEnded);
    // After every completed day, the last one included.
    EXPECT_EQ(AutoFormatRuns(), 4);
    EXPECT_FALSE(commands.Window().MultiDayRun);
}

TEST_F(GameWindowCommandsTest, PlayoffRunThatCannotGoOnStopsAndSaysSo) {
    // Every game of the round is played but the round check finds the round undecided.
    league.state.League.InPlayoffs = core::kTrue16;
    league.state.League.SeasonOver = core::kTrue16;
    league.state.Playoffs.Round = 1;
    league.WriteSchedule({{0, 1}, {2, 3}}, {1, 2});
    commands.Load();
    ExpectFullSeasonQuestions(MsgResult::No);
    ui.ExpectMessage("No game could be played");
    commands.FullSeason();
    EXPECT_TRUE(ui.AllAnswered());
    EXPECT_EQ(Count("check round"), 1);
    EXPECT_FALSE(commands.Window().MultiDayRun);
}

TEST_F(GameWindowCommandsTest, PlayoffDayThatOnlyStartsTheNextRoundDoesNotStopTheRun) {
    league.state.League.InPlayoffs = core::kTrue16;
    league.state.League.SeasonOver = core::kTrue16;
    league.state.Playoffs.Round = 1;
    league.WriteSchedule({{0, 1}, {2, 3}}, {1, 2});
    hooks.onCheckPlayoffRound = [this](GameWindowState& window) {
        if (league.state.Playoffs.Round == 1) {
            league.state.Playoffs.Round = 2;  // the final: one game, then the playoffs end
            league.WriteSchedule({{0, 2}});
        } else {
            window.SeasonEnded = true;
        }
    };
    commands.Load();
    ExpectFullSeasonQuestions(MsgResult::No);
    commands.FullSeason();
    EXPECT_TRUE(ui.AllAnswered());
    ASSERT_EQ(engine.calls.size(), 1u);
    EXPECT_EQ(engine.calls[0].visitor, 0);
    EXPECT_EQ(engine.calls[0].home, 2);
    EXPECT_TRUE(commands.Window().SeasonEnded);
}

TEST_F(GameWindowCommandsTest, NoScheduleIsReportedByEveryPlayButton) {
    league.state.League.ScheduleMade = 0;
    ui.ExpectMessage("You must make a schedule first");
    ui.ExpectMessage("You must make a schedule first");
    ui.ExpectMessage("You must make a schedule first");
    commands.OneGameDay();
    commands.SeveralGameDays("5");
    commands.FullSeason();
    EXPECT_TRUE(ui.AllAnswered());
    EXPECT_TRUE(engine.calls.empty());
}

TEST_F(GameWindowCommandsTest, ExhibitionGameIsPlayedUnrecordedWithItsBoxScore) {
    commands.Exhibition(3, 1);
    ASSERT_EQ(engine.calls.size(), 1u);
    EXPECT_EQ(engine.calls[0].visitor, 3);
    EXPECT_EQ(engine.calls[0].home, 1);
    EXPECT_TRUE(engine.calls[0].exhibition);
    EXPECT_EQ(engine.boxScores, 1);
    EXPECT_FALSE(commands.Window().ExhibitionGame);
    EXPECT_EQ(league.Game(1).Played, 0);
}

TEST_F(GameWindowCommandsTest, ExhibitionOfATeamAgainstItselfIsRefused) {
    ui.ExpectMessage("cannot play an exhibition game against itself");
    commands.Exhibition(2, 2);
    EXPECT_TRUE(ui.AllAnswered());
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_EQ(engine.boxScores, 0);
}

TEST_F(GameWindowCommandsTest, RestForAllGivesEveryTeamOneRestDay) {
    const core::RecordFile roster(league.dir / "swp.r", core::PlayerRec::kLength);
    for (int team = 0; team < 4; ++team) {
        core::PlayerRec hurt;
        hurt.Name = "Hurt";
        hurt.Status = 102;
        hurt.Condition = 80;
        roster.Write(team * 50 + 1, hurt);
    }
    ui.ExpectMessage("All Teams Rested For One Day");
    commands.RestAllTeams();
    EXPECT_EQ(log, (testing::EventLog{"recover 0 0 0", "recover 1 0 0", "recover 2 0 0",
                                      "recover 3 0 0"}));
    EXPECT_EQ(ui.Boxes().back().title, "Rest Day");
    EXPECT_TRUE(league.state.LeagueChanged);
}

TEST_F(GameWindowCommandsTest, ClosingAnUnnamedLeagueAsksForANameAndACancelKeepsTheChanges) {
    league.state.LastLeague.clear();
    league.state.LeagueChanged = true;
    ui.ExpectSaveFile("");
    commands.Close();
    EXPECT_TRUE(ui.AllAnswered());
    EXPECT_TRUE(league.state.LeagueChanged);
    EXPECT_TRUE(league.state.LastLeague.empty());
    for (const auto& entry : std::filesystem::directory_iterator(league.dir.Path()))
        EXPECT_NE(entry.path().extension(), ".lge") << entry.path();
}

}  // namespace
}  // namespace tvk::season

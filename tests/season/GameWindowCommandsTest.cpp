// The game window's buttons as logic, with the game engine: the runs of several days and of the
// full season with their questions, stop and end, the exhibition game, the rest day for all and
// the save on closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "SeasonFixture.h"
#include "season/GameWindowCommands.h"

namespace tvk::season {
namespace {

namespace fs = std::filesystem;
using platform::MsgResult;

// A scratched player at condition 20; after one rest day the rest test expects 21.
core::PlayerRec SlowHealer() {
    core::PlayerRec p;
    p.Name = "Slow Healer";
    p.Status = core::MakeStatus(core::kScratched, 6);  // every recovery step adds one point
    p.Condition = 20;
    return p;
}

// Members are built in declaration order, so `commands` is built last, from the desk's services,
// the logging hooks and the view declared above it.
class GameWindowCommandsTest : public ::testing::Test {
protected:
    // Load comes after the schedule is written so the commands see it; tests that write a new
    // schedule call Load again.
    GameWindowCommandsTest() {
        // Four days of two games: 0-1 2-3 | 1-0 3-2 | 0-2 1-3 | 2-0 3-1.
        league.WriteSchedule({{0, 1}, {2, 3}, {1, 0}, {3, 2}, {0, 2}, {1, 3}, {2, 0}, {3, 1}});
        commands.Load();
    }

    core::LeagueState& State() { return *league.state; }
    platform::ScriptedUi& Ui() { return league.ui; }
    // Counts logged events whose text matches exactly, such as "check round".
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(log.begin(), log.end(), event));
    }
    // The automatic roster runs so far: each names the last team, T7, twice in its progress.
    int AutoFormatRuns() const {
        const auto& labels = league.ui.ProgressLabels();
        return static_cast<int>(std::count(labels.begin(), labels.end(), "T7")) / 2;
    }
    // Counts records 1 to 8, the eight games the constructor writes.
    int PlayedGames() const {
        int played = 0;
        for (int n = 1; n <= 8; ++n) played += league.Game(n).Played != 0;
        return played;
    }
    // Answers are queued in asking order: Yes to the run question, then `autoLines`. The texts are
    // fragments of the full questions, as the first test shows.
    void ExpectSeveralDaysQuestions(int days, MsgResult autoLines) {
        Ui().ExpectMessage(
            "Are you sure you want to run " + std::to_string(days) + " days of games?",
            MsgResult::Yes);
        Ui().ExpectMessage("auto-set team lines", autoLines);
    }
    void ExpectFullSeasonQuestions(MsgResult autoLines) {
        Ui().ExpectMessage("Are you sure you want to run a Full Season?", MsgResult::Yes);
        Ui().ExpectMessage("auto-set team lines", autoLines);
    }

    testing::PlayableLeague league;
    testing::GameDesk desk{league};
    testing::EventLog log;
    testing::LoggingHooks hooks{log};
    testing::RecordingView view;
    GameWindowCommands commands{desk.services, hooks, view};
};

// Two days cover records 1-4. Progress is recorded only while the multi-day flag is set, so the
// texts seen are those of the run itself.
TEST_F(GameWindowCommandsTest, SeveralDaysAsksTwiceAndShowsItsProgress) {
    Ui().ExpectMessage(
        "This could several minutes to finish.\rTo interrupt while running multiple "
        "game days, press any key.\rAre you sure you want to run 2 days of games?",
        MsgResult::Yes);
    Ui().ExpectMessage("Do you want the computer to auto-set team lines after each game day?",
                       MsgResult::Yes);
    std::vector<std::string> progress;
    // The view calls this between days; the check keeps out any call made outside the run.
    view.betweenDays = [&] {
        if (desk.session.MultiDayRun) progress.push_back(view.progress);
    };

    commands.SeveralGameDays("2");

    EXPECT_TRUE(Ui().AllAnswered());
    EXPECT_EQ(Ui().Boxes()[0].title, "Full Season");
    EXPECT_EQ(Ui().Boxes()[1].title, "Auto-Set Lines");
    EXPECT_EQ(PlayedGames(), 4);
    EXPECT_EQ(progress, (std::vector<std::string>{"Game Day 1 of 2", "Game Day 2 of 2"}));
    EXPECT_FALSE(view.progressShown);
    EXPECT_FALSE(desk.session.MultiDayRun);
    EXPECT_EQ(AutoFormatRuns(), 2);
    EXPECT_TRUE(State().LeagueChanged);
    // After two days the view lists day three, records 5 (0-2) and 6 (1-3), with the visitor named
    // first.
    EXPECT_EQ(view.Visible(), (std::vector<std::string>{"5 T0 at T2", "6 T1 at T3"}));
}

TEST_F(GameWindowCommandsTest, AnsweringNoToAutoLinesPlaysWithoutAutomaticRosters) {
    // Three days are records 1-6; answering No leaves no progress labels naming T7.
    ExpectSeveralDaysQuestions(3, MsgResult::No);
    commands.SeveralGameDays("3");
    EXPECT_EQ(PlayedGames(), 6);
    EXPECT_EQ(AutoFormatRuns(), 0);
}

TEST_F(GameWindowCommandsTest, DayCountThatIsNotAWholeNumberFromOneIsRefusedAndRunsNothing) {
    // "0" and "-3" fall below 1, "", "abc" and "2.5" are not whole numbers, and "40000" and
    // "32768" are above 32767.
    const char* texts[] = {"0", "-3", "", "abc", "2.5", "40000", "32768"};
    for (const char* text : texts) {
        Ui().ExpectMessage("The number of game days must be a whole number from 1 to 32767.");
        commands.SeveralGameDays(text);
        EXPECT_TRUE(Ui().AllAnswered()) << text;
        EXPECT_EQ(PlayedGames(), 0) << text;
        EXPECT_FALSE(State().LeagueChanged) << text;
    }
    // One box for each text shows that no run question followed any refusal.
    ASSERT_EQ(Ui().Boxes().size(), std::size(texts));  // the message only: nothing else asked
    EXPECT_EQ(Ui().Boxes()[0].title, "Play Games");
    EXPECT_EQ(Ui().Boxes()[0].icon, platform::MsgIcon::Exclamation);
}

TEST_F(GameWindowCommandsTest, DecliningTheFirstQuestionRunsNothing) {
    // No to the first question ends each command before the auto-lines question is asked.
    Ui().ExpectMessage("days of games?", MsgResult::No);
    commands.SeveralGameDays("10");
    Ui().ExpectMessage("run a Full Season?", MsgResult::No);
    commands.FullSeason();
    EXPECT_TRUE(Ui().AllAnswered());
    EXPECT_EQ(PlayedGames(), 0);
}

// A stop request is honoured at a day boundary: the day in progress finishes, and the multi-day
// state and the progress display are cleared.
TEST_F(GameWindowCommandsTest, KeyPressStopsTheRunAfterTheCurrentDay) {
    ExpectSeveralDaysQuestions(10, MsgResult::Yes);
    view.betweenDays = [&] { commands.RequestStop(); };  // a key pressed during the first day
    commands.SeveralGameDays("10");
    EXPECT_EQ(PlayedGames(), 2);     // that day is played to its end
    EXPECT_EQ(AutoFormatRuns(), 0);  // not after the day that was stopped
    EXPECT_FALSE(view.progressShown);
    EXPECT_FALSE(desk.session.MultiDayRun);
}

// Ten days are asked for but the schedule holds four, so the run ends when the last day is played,
// and the season is marked over with all 8 games counted.
TEST_F(GameWindowCommandsTest, RunsEndAtTheEndOfTheRegularSchedule) {
    ExpectSeveralDaysQuestions(10, MsgResult::No);
    commands.SeveralGameDays("10");
    EXPECT_EQ(PlayedGames(), 8);
    EXPECT_TRUE(desk.session.SeasonEnded);
    EXPECT_NE(State().League.SeasonOver, 0);
    EXPECT_EQ(State().League.GamesPlayed, 8);

    // Once ended, the runs stop right after their questions and one day only says so.
    ExpectFullSeasonQuestions(MsgResult::No);
    commands.FullSeason();
    Ui().ExpectMessage("Season is over");
    commands.OneGameDay();
    EXPECT_TRUE(Ui().AllAnswered());
}

// Four days are played, so the automatic rosters run four times.
TEST_F(GameWindowCommandsTest, FullSeasonPlaysEveryDayWithAutomaticRosters) {
    ExpectFullSeasonQuestions(MsgResult::Yes);
    commands.FullSeason();
    EXPECT_EQ(PlayedGames(), 8);
    EXPECT_TRUE(desk.session.SeasonEnded);
    EXPECT_EQ(AutoFormatRuns(), 4);  // after every completed day, the last one included
    EXPECT_FALSE(desk.session.MultiDayRun);
}

TEST_F(GameWindowCommandsTest, PlayoffRunThatCannotGoOnStopsAndSaysSo) {
    // Every game of the round is played but the round check finds the round undecided.
    State().League.InPlayoffs = core::kTrue16;
    State().League.SeasonOver = core::kTrue16;
    State().Playoffs.Round = 1;
    league.WriteSchedule({{0, 1}, {2, 3}}, {1, 2});
    commands.Load();
    // With nothing left to play, the run checks the round once; the default hook leaves the round
    // undecided, so the run reports that no game could be played.
    ExpectFullSeasonQuestions(MsgResult::No);
    Ui().ExpectMessage("No game could be played");
    commands.FullSeason();
    EXPECT_TRUE(Ui().AllAnswered());
    EXPECT_EQ(Count("check round"), 1);
    EXPECT_FALSE(desk.session.MultiDayRun);
}

TEST_F(GameWindowCommandsTest, PlayoffDayThatOnlyStartsTheNextRoundDoesNotStopTheRun) {
    State().League.InPlayoffs = core::kTrue16;
    State().League.SeasonOver = core::kTrue16;
    State().Playoffs.Round = 1;
    league.WriteSchedule({{0, 1}, {2, 3}}, {1, 2});
    // The first check moves on to round 2 and writes a one-game schedule, so the run goes on and
    // plays it; the second check ends the season, two checks in all.
    hooks.onCheckPlayoffRound = [this](sim::GameSession& session) {
        if (State().Playoffs.Round == 1) {
            State().Playoffs.Round = 2;  // the final: one game, then the playoffs end
            league.WriteSchedule({{0, 2}});
        } else {
            session.SeasonEnded = true;
        }
    };
    commands.Load();
    ExpectFullSeasonQuestions(MsgResult::No);
    commands.FullSeason();
    EXPECT_TRUE(Ui().AllAnswered());
    EXPECT_EQ(league.Game(1).Played, core::kTrue16);
    EXPECT_EQ(Count("check round"), 2);
    EXPECT_TRUE(desk.session.SeasonEnded);
}

TEST_F(GameWindowCommandsTest, NoScheduleIsReportedByEveryPlayButton) {
    State().League.ScheduleMade = 0;
    // One message is queued for each button; no run question is expected.
    for (int i = 0; i < 3; ++i) Ui().ExpectMessage("You must make a schedule first");
    commands.OneGameDay();
    commands.SeveralGameDays("5");
    commands.FullSeason();
    EXPECT_TRUE(Ui().AllAnswered());
    EXPECT_EQ(PlayedGames(), 0);
}

TEST_F(GameWindowCommandsTest, ExhibitionGamesAreNumberedAndRecordNothing) {
    // The game's own set-up may give a team without valid lines its roster; what a counted game
    // records (standings, players' figures, schedule) must stay as it was.
    auto record = [this] {
        std::vector<int> figures;
        for (int t = 0; t < 8; ++t) {
            const core::TeamRec& r = State().Teams[t];
            figures.insert(figures.end(), {r.Wins, r.Losses, r.Ties, r.OTWins, r.OTLosses,
                                           r.SOLosses, r.GoalsFor, r.GoalsAgainst, r.Streak});
            for (int place = 0; place < 50; ++place) {
                const core::PlayerRec p = league.Player(t, place);
                figures.insert(figures.end(), {p.GP, p.Goals, p.Assists, p.Shots, p.PIM});
            }
        }
        return figures;
    };
    const std::vector<int> before = record();
    // Visitor 3 meets home 1 twice; the page names run on from 1 to 2, and each one is written
    // under TRANSFER and named in the closing message.
    for (int k = 1; k <= 2; ++k) {
        Ui().ExpectMessage("(Metroex" + std::to_string(k) + ".html)");
        commands.Exhibition(3, 1);
        EXPECT_TRUE(Ui().AllAnswered());
        EXPECT_TRUE(std::filesystem::exists(league.fixture.AppDir() / "TRANSFER" /
                                            ("Metroex" + std::to_string(k) + ".html")));
    }
    // A match of "T3 " at position 0 means the last message begins with the visitor.
    EXPECT_EQ(Ui().Boxes().back().text.rfind("T3 ", 0), 0u);  // the visitor first
    EXPECT_FALSE(desk.session.ExhibitionGame);
    EXPECT_EQ(PlayedGames(), 0);
    EXPECT_EQ(record(), before);
}

TEST_F(GameWindowCommandsTest, ExhibitionOfATeamAgainstItselfIsRefused) {
    // The refusal comes before any page is written, so not even the first page name exists.
    Ui().ExpectMessage("cannot play an exhibition game against itself");
    commands.Exhibition(2, 2);
    EXPECT_TRUE(Ui().AllAnswered());
    EXPECT_FALSE(std::filesystem::exists(league.fixture.AppDir() / "TRANSFER" / "Metroex1.html"));
}

// Team `team`'s places hold, from place 0, `counts` players of each position (C, LW, RW, D, G)
// and nothing else; its lines are not valid, so a game gives it the automatic roster.
void MakeRoster(testing::PlayableLeague& league, int team, const std::array<int, 5>& counts) {
    // Players are numbered 1 to n in position order. For example, {5, 5, 3, 5, 2} gives 20 players
    // in places 0-19; places 20-49 get empty records.
    std::vector<core::PlayerRec> players;
    for (int position = 0; position < 5; ++position)
        for (int k = 0; k < counts[position]; ++k) {
            const int number = static_cast<int>(players.size()) + 1;
            players.push_back(
                tvk::testing::MiniPlayer("Player " + std::to_string(number), position, number));
        }
    for (std::size_t place = 0; place < 50; ++place)
        league.SetPlayer(team, static_cast<int>(place),
                         place < players.size() ? players[place] : core::PlayerRec{});
    league.state->Teams[team].LinesValid = 0;
}

// An exhibition needs two teams that can dress a game roster: a team short of the league's roster
// minimums cannot, even with the automatic roster, and the refusal names it and what it lacks;
// nothing is played, saved or written. A team that just meets the minimums plays.
TEST_F(GameWindowCommandsTest, ExhibitionNeedsTwoTeamsThatCanDressAGameRoster) {
    // The text for a team with no players at all, listing each minimum it lacks: 20 players, 3 of
    // each forward position, 5 defencemen, 2 goalies.
    const std::string noPlayers =
        "\r- only 0 of 20 players available\r- only 0 of the 3 required Centres available"
        "\r- only 0 of the 3 required Left Wingers available"
        "\r- only 0 of the 3 required Right Wingers available"
        "\r- only 0 of 5 required Defencemen available"
        "\r- only 0 of 2 required Goaltenders available";
    struct Case {
        const char* what;
        std::optional<std::array<int, 5>> visitor, home;  // rosters made anew, else the fixture's
        std::string refusal;                              // the message, or empty when played
    };
    // Cases run in order on one fixture, so a roster made in one case stays for the next. One
    // goalie: 4+4+4+6+1 = 19 players, one short in total and in goalies; the 4s meet the forward
    // minimums. The last case refuses both teams, visitor first, with a blank line between them;
    // its home team has 20 players but only 4 defencemen.
    const Case cases[] = {
        {"a home team without players",
         {},
         std::array{0, 0, 0, 0, 0},
         "T1 cannot play an exhibition game:" + noPlayers},
        {"a home team with one goalie",
         {},
         std::array{4, 4, 4, 6, 1},
         "T1 cannot play an exhibition game:\r- only 19 of 20 players available"
         "\r- only 1 of 2 required Goaltenders available"},
        {"a home team at the minimums", {}, std::array{5, 5, 3, 5, 2}, ""},
        {"two teams short", std::array{0, 0, 0, 0, 0}, std::array{3, 3, 3, 4, 7},
         "T3 cannot play an exhibition game:" + noPlayers +
             "\r\rT1 cannot play an exhibition game:"
             "\r- only 4 of 5 required Defencemen available"},
    };
    const fs::path transfer = league.fixture.AppDir() / "TRANSFER";
    // Lists the TRANSFER files in sorted order so listings taken before and after a refusal can be
    // compared.
    auto pages = [&] {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(transfer)) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.visitor) MakeRoster(league, 3, *c.visitor);
        if (c.home) MakeRoster(league, 1, *c.home);
        // Snapshot of the rosters and the home record before the attempt; a refusal must leave
        // both as they were.
        const std::vector<std::uint8_t> rosters = league.Roster().ReadBytes(1, 8 * 50);
        const core::TeamRec home = State().Teams[1];
        const std::size_t boxes = Ui().Boxes().size();
        const std::vector<fs::path> written = pages();
        // No earlier case wrote a page, so the first exhibition that is played writes page 1.
        Ui().ExpectMessage(c.refusal.empty() ? "(Metroex1.html)" : c.refusal);
        commands.Exhibition(3, 1);
        EXPECT_TRUE(Ui().AllAnswered());
        ASSERT_EQ(Ui().Boxes().size(), boxes + 1);
        if (!c.refusal.empty()) {
            EXPECT_EQ(Ui().Boxes().back().text, c.refusal);
            EXPECT_EQ(Ui().Boxes().back().title, "Exhibition Game");
            EXPECT_EQ(pages(), written);
            EXPECT_EQ(league.Roster().ReadBytes(1, 8 * 50), rosters);  // no automatic roster
            EXPECT_EQ(State().Teams[1].LinesValid, home.LinesValid);
        } else {
            EXPECT_TRUE(fs::exists(transfer / "Metroex1.html"));
            // The game gave the home team the automatic roster, which marks its lines valid.
            EXPECT_EQ(State().Teams[1].LinesValid, core::kTrue16);
        }
        EXPECT_FALSE(desk.session.ExhibitionGame);
    }
    EXPECT_EQ(PlayedGames(), 0);
}

TEST_F(GameWindowCommandsTest, RestForAllGivesEveryTeamOneRestDay) {
    // Place 45 of every team holds the slow healer, so each team's rest can be checked separately.
    for (int team = 0; team < 8; ++team) league.SetPlayer(team, 45, SlowHealer());
    Ui().ExpectMessage("All Teams Rested For One Day");
    commands.RestAllTeams();
    for (int team = 0; team < 8; ++team) EXPECT_EQ(league.Player(team, 45).Condition, 21) << team;
    EXPECT_EQ(Ui().Boxes().back().title, "Rest Day");
    EXPECT_TRUE(State().LeagueChanged);
}

// An empty answer to the save dialog is a cancel: the league keeps its changes and stays unnamed,
// the league file keeps its write time, and no file whose name starts with a dot is left in the
// application folder.
TEST_F(GameWindowCommandsTest, ClosingAnUnnamedLeagueAsksForANameAndACancelKeepsTheChanges) {
    State().LastLeague.clear();
    State().LeagueChanged = true;
    const auto lge = std::filesystem::last_write_time(league.fixture.File("lge"));
    Ui().ExpectSaveFile("");
    commands.Close();
    EXPECT_TRUE(Ui().AllAnswered());
    EXPECT_TRUE(State().LeagueChanged);
    EXPECT_TRUE(State().LastLeague.empty());
    EXPECT_EQ(std::filesystem::last_write_time(league.fixture.File("lge")), lge);
    for (const auto& entry : std::filesystem::directory_iterator(league.fixture.AppDir()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

TEST_F(GameWindowCommandsTest, ClosingANamedLeagueSavesIt) {
    // The fixture's league has a name, so closing saves without asking; record 1 of the league
    // file is read back to check the saved count.
    State().LeagueChanged = true;
    State().League.GamesPlayed = 5;
    commands.Close();
    EXPECT_FALSE(State().LeagueChanged);
    const auto saved = core::RecordFile(league.fixture.File("lge"), core::LeagueRec::kLength)
                           .Read<core::LeagueRec>(1);
    EXPECT_EQ(saved.GamesPlayed, 5);
}

}  // namespace
}  // namespace tvk::season

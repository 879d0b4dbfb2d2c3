// The game-day runner with the game engine: results into the schedule, labels, the results page,
// the end of the schedule, the year advance, rest days and the order of the after-day work; the
// day's pages left for the save to flush, and header files read once per run.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "SeasonFixture.h"
#include "core/DiskFlush.h"
#include "core/LeagueSave.h"
#include "core/PageFiles.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "season/GameDayRunner.h"
#include "season/GameTexts.h"
#include "season/ResultsPage.h"

namespace tvk::season {
namespace {

using testing::EventLog;

// The page lines of a played game as its record stands.
std::vector<std::string> GameLines(const std::string& target, int n,
                                   const core::ScheduleGameRec& r) {
    // The first line links to the game's page and gives the game number, the visitor with its
    // score and the home team with its score. The overtime mark line comes only when the overtime
    // code is non-zero.
    std::vector<std::string> lines = {
        "<A HREF=\"" + target + ".html\">" + platform::PrintNumber(n) + "  T" +
        std::to_string(r.AwayTeam) + platform::PrintNumber(r.AwayScore) + " T" +
        std::to_string(r.HomeTeam) + platform::PrintNumber(r.HomeScore)};
    if (r.OvertimeCode != 0) lines.push_back(OvertimeMark(r.OvertimeCode));
    lines.push_back("</A><BR>");
    return lines;
}

// The overtime flag passed on is set whenever the record's overtime code is non-zero.
std::string Label(int n, const core::ScheduleGameRec& r) {
    return PlayedGameLabel(n, "T" + std::to_string(r.AwayTeam), r.AwayScore,
                           "T" + std::to_string(r.HomeTeam), r.HomeScore, r.OvertimeCode != 0,
                           r.OvertimeCode);
}

// An injured player whose every recovery step adds exactly one point of condition: the lowest
// class recovers by Rand(1).
core::PlayerRec SlowHealer(const std::string& name) {
    // Condition starts at 20, so the number of recovery steps taken is read straight off the
    // condition.
    core::PlayerRec p;
    p.Name = name;
    p.Position = core::kCentre;
    p.Status = core::MakeStatus(core::kScratched, core::kMaxInjuryClass);
    p.Condition = 20;
    p.Endurance = 50;
    return p;
}

class GameDayRunnerTest : public ::testing::Test {
protected:
    // `desk` is built from `league`, and `runner` from `desk`, `hooks` and `view`. The member
    // order below keeps each of them built after what it uses.
    explicit GameDayRunnerTest(int teams = 8) : league(teams), desk(league) {}

    core::LeagueState& State() { return *league.state; }
    std::vector<std::string> Page() const {
        // A missing results page reads as no lines.
        return platform::ReadTextLines(ResultsPagePath(*league.state))
            .value_or(std::vector<std::string>{});
    }
    bool Logged(const std::string& event) const {
        return std::find(log.begin(), log.end(), event) != log.end();
    }

    testing::PlayableLeague league;
    testing::GameDesk desk;
    EventLog log;
    testing::LoggingHooks hooks{log};
    testing::RecordingView view;
    GameDayRunner runner{desk.services, hooks, view};
};

// Team 0 plays game 1 and game 3, so the first day holds games 1 and 2 and game 3 starts the next
// day.
TEST_F(GameDayRunnerTest, PlaysOneDayRecordsItAndListsTheNextDay) {
    league.WriteSchedule({{0, 1}, {2, 3}, {4, 0}, {5, 6}});

    const DayResult day = runner.RunGameDay();

    EXPECT_EQ(day.GamesPlayed, 2);
    const core::ScheduleGameRec first = league.Game(1), second = league.Game(2);
    for (const auto& [n, rec] : {std::pair{1, first}, std::pair{2, second}}) {
        EXPECT_EQ(rec.Played, core::kTrue16) << n;
        // The engine recorded the same score in the standings.
        const core::TeamRec& visitor = State().Teams[rec.AwayTeam];
        EXPECT_EQ(visitor.GoalsFor, rec.AwayScore) << n;
        EXPECT_EQ(visitor.GoalsAgainst, rec.HomeScore) << n;
        EXPECT_EQ(visitor.Wins + visitor.Losses + visitor.Ties,
                  1 + (rec.OvertimeCode >= 100 && rec.AwayScore > rec.HomeScore))
            << n;
    }
    EXPECT_EQ(league.Game(3).Played, 0);
    EXPECT_EQ(State().League.GamesPlayed, 2);
    EXPECT_FALSE(desk.session.SeasonEnded);

    // The view shows the labels of the games just played.
    EXPECT_EQ(view.Visible(), (std::vector<std::string>{Label(1, first), Label(2, second)}));
    // The page gives the date line, each played game's lines linked to its own page, then the next
    // day's games 3 and 4.
    std::vector<std::string> expected = {"<HTML><BODY><H2>Latest Results</H2>",
                                         "<P>Games of Sunday, Dec 13 2026</P>"};
    for (const auto& lines : {GameLines("Metro1", 1, first), GameLines("Metro2", 2, second)})
        expected.insert(expected.end(), lines.begin(), lines.end());
    expected.insert(expected.end(), {"<H2>Next Games</H2>", " 3   T4 at T0<BR>",
                                     " 4   T5 at T6<BR>", "</BODY></HTML>"});
    EXPECT_EQ(Page(), expected);
    EXPECT_TRUE(std::filesystem::exists(league.fixture.AppDir() / "TRANSFER" / "Metro2.html"));

    // After the day, today's games are the next day's games 3 and 4.
    runner.ShowTodaysGames();
    EXPECT_EQ(view.Visible(), (std::vector<std::string>{"3 T4 at T0", "4 T5 at T6"}));
}

TEST_F(GameDayRunnerTest, EveryGamePlayedWritesItsOvertimeCode) {
    // Team 0 plays every game, so each day holds one; every record carries a stray byte in its
    // overtime code, as an unplayed record may.
    std::vector<std::pair<int, int>> games;
    // Team 0 is in all 12 games, so each game is a day of its own.
    for (int k = 0; k < 12; ++k) games.emplace_back(0, 1 + k % 7);
    league.WriteSchedule(games);
    for (int n = 1; n <= 12; ++n) {
        core::ScheduleGameRec rec = league.Game(n);
        rec.OvertimeCode = 121;
        ASSERT_TRUE(league.Schedule().Write(n, rec));
    }
    int regulation = 0;
    for (int n = 1; n <= 12; ++n) {
        ASSERT_EQ(runner.RunGameDay().GamesPlayed, 1);
        const sim::GameEngine& game = *desk.session.LastGame;
        // Each played record must carry the engine's code if the game went to overtime and 0
        // otherwise, replacing the stray 121.
        EXPECT_EQ(league.Game(n).OvertimeCode, game.Overtime ? game.OvertimeCode : 0) << n;
        regulation += game.Overtime ? 0 : 1;
    }
    // At least one game ended in regulation, so the replace-with-0 path was exercised.
    EXPECT_GT(regulation, 0);
}

TEST_F(GameDayRunnerTest, EndOfTheSchedule) {
    struct Case {
        const char* what;
        bool exhibition, playoffs;
        bool seasonEnded, seasonOver, playoffsItem, roundCheck;
    };
    const std::vector<Case> cases = {
        {"regular schedule", false, false, true, true, true, false},
        {"exhibition schedule", true, false, true, false, false, false},
        {"playoff round", false, true, false, true, false, true},
    };
    // The same fixture serves every case, so the log, ended flag, menu item and league flags are
    // reset each time.
    for (const Case& c : cases) {
        log.clear();
        desk.session.SeasonEnded = false;
        State().Menus.Disable("Playoffs");
        State().League.SeasonOver = core::ToBool16(c.playoffs);
        State().League.ExhibitionSchedule = core::ToBool16(c.exhibition);
        State().League.InPlayoffs = core::ToBool16(c.playoffs);
        league.WriteSchedule({{0, 1}, {2, 3}});
        runner.RunGameDay();
        EXPECT_EQ(desk.session.SeasonEnded, c.seasonEnded) << c.what;
        EXPECT_EQ(State().League.SeasonOver != 0, c.seasonOver) << c.what;
        EXPECT_EQ(State().Menus.Enabled("Playoffs"), c.playoffsItem) << c.what;
        EXPECT_EQ(Logged("check round"), c.roundCheck) << c.what;
        // Once the schedule is done the page lists no next day.
        const std::vector<std::string> page = Page();
        // The next-games heading appears only when the schedule has not ended.
        EXPECT_EQ(std::count(page.begin(), page.end(), "<H2>Next Games</H2>"),
                  c.seasonEnded ? 0 : 1)
            << c.what;
    }
}

TEST_F(GameDayRunnerTest, ScheduleAlreadyPlayedEndsTheSeasonAtOnceAndRestsEveryTeam) {
    // The second argument lists the games already played, so both games here are played and the
    // day finds nothing left.
    league.WriteSchedule({{0, 1}, {2, 3}}, {1, 2});
    league.SetPlayer(5, 45, SlowHealer("Slow Healer"));
    State().Teams[7].Wins = 9;

    const DayResult day = runner.RunGameDay();

    EXPECT_EQ(day.GamesPlayed, 0);
    EXPECT_TRUE(desk.session.SeasonEnded);
    EXPECT_NE(State().League.SeasonOver, 0);
    EXPECT_EQ(Page(),
              (std::vector<std::string>{"<HTML><BODY><H2>Latest Results</H2>",
                                        "<P>Games of Sunday, Dec 13 2026</P>", "</BODY></HTML>"}));
    // The day still gives every team its rest step, so the healer goes from 20 to 21.
    EXPECT_EQ(league.Player(5, 45).Condition, 21);
    // Every team went back to the team file with its rest day.
    const core::RecordFile teams(State().SwapTms, core::TeamRec::kLength);
    // Team 7's record, number 8 in the team file, was written back with its wins intact.
    EXPECT_EQ(teams.Read<core::TeamRec>(8).Wins, 9);
}

// With the season ended, the day shows "Season Over", plays nothing and fires no hook. The view
// then reports the season state, or "No Schedule" once no schedule is made.
TEST_F(GameDayRunnerTest, SeasonEndedPlaysNothingAndSaysSo) {
    league.WriteSchedule({{0, 1}});
    desk.session.SeasonEnded = true;
    league.ui.ExpectMessage("Season is over");
    runner.RunGameDay();
    EXPECT_EQ(league.Game(1).Played, 0);
    EXPECT_EQ(league.ui.Boxes().at(0).title, "Season Over");
    EXPECT_TRUE(log.empty());

    runner.ShowTodaysGames();
    EXPECT_EQ(view.Visible(), std::vector<std::string>{"Season is Over"});
    desk.session.SeasonEnded = false;
    State().League.ScheduleMade = 0;
    runner.ShowTodaysGames();
    EXPECT_EQ(view.Visible(), std::vector<std::string>{"No Schedule"});
}

TEST_F(GameDayRunnerTest, RestDaysGoToTeamsWithoutAGameTheNextDayBeforeWaiversAndPages) {
    // Today 0-1 and 2-3; tomorrow 4-0 and 5-6. A game gives an injured player who sits it out
    // one recovery step, a rest day another.
    league.WriteSchedule({{0, 1}, {2, 3}, {4, 0}, {5, 6}});
    for (int team : {0, 2, 4, 7})
        league.SetPlayer(team, 45, SlowHealer("Healer " + std::to_string(team)));
    State().League.AutoOutput = core::kTrue16;
    int atWaivers = 0;
    hooks.onEvent = [&](const std::string& event) {
        if (event == "waivers") atWaivers = league.Player(7, 45).Condition;
    };

    runner.RunGameDay();

    // Team 0 plays both days and gets only the game step, 20 -> 21. Team 2 gets the game step and
    // a rest day, 22. Team 4 has neither today, 20. Team 7 gets only the rest day, 21.
    EXPECT_EQ(league.Player(0, 45).Condition, 21) << "played today and plays tomorrow";
    EXPECT_EQ(league.Player(2, 45).Condition, 22) << "played today, rests tomorrow";
    EXPECT_EQ(league.Player(4, 45).Condition, 20) << "plays tomorrow";
    EXPECT_EQ(league.Player(7, 45).Condition, 21) << "plays neither day";
    // The healer of team 7 already stood at 21 when waivers ran, so rest days come before waivers.
    // The page output follows waivers.
    EXPECT_EQ(atWaivers, 21);
    EXPECT_EQ(log, (EventLog{"waivers", "pages"}));
}

TEST_F(GameDayRunnerTest, AutomaticOutputOnlyWhenSwitchedOn) {
    league.WriteSchedule({{0, 1}, {2, 3}, {1, 0}});
    State().League.AutoOutput = core::kFalse16;
    runner.RunGameDay();
    // With automatic output off, only waivers run after the day.
    EXPECT_EQ(log, EventLog{"waivers"});
}

TEST_F(GameDayRunnerTest, FirstGameOfANewSeasonAdvancesTheYearOnce) {
    struct Case {
        const char* what;
        int gamesPlayed;
        bool seasonOver, yearPending;
        int year;
    };
    const std::vector<Case> cases = {
        {"new season pending", 0, false, true, 2027},
        {"no new season pending", 0, false, false, 2026},
        {"season already under way", 2, false, true, 2026},
        {"playoff round after the season", 0, true, true, 2026},
    };
    // Three days of two games each.
    const std::vector<std::pair<int, int>> games = {{0, 1}, {2, 3}, {1, 0}, {3, 2}, {0, 2}, {1, 3}};
    // The year goes from 2026 to 2027 only when no game has been played, the season is not over
    // and a year is pending. The pending flag itself stays as it was, and a second day never
    // advances the year again.
    for (const Case& c : cases) {
        desk.session.SeasonEnded = false;
        league.WriteSchedule(games,
                             c.gamesPlayed > 0 ? std::vector<int>{1, 2} : std::vector<int>{});
        State().League.CurrentYear = 2026;
        State().League.GamesPlayed = static_cast<std::int16_t>(c.gamesPlayed);
        State().League.SeasonOver = core::ToBool16(c.seasonOver);
        State().League.YearPending = core::ToBool16(c.yearPending);
        runner.RunGameDay();
        EXPECT_EQ(State().League.CurrentYear, c.year) << c.what;
        EXPECT_EQ(State().League.YearPending != 0, c.yearPending) << c.what;
        EXPECT_EQ(State().League.GamesPlayed, c.gamesPlayed + 2) << c.what;
        runner.RunGameDay();
        EXPECT_EQ(State().League.CurrentYear, c.year) << c.what;
    }
}

TEST_F(GameDayRunnerTest, PassedOverRecordIsLeftAsItWasAndStruckInThePlayoffs) {
    // A decided series left games 2 and 4 played 0-0; the day plays 1 only, since game 3 meets
    // team 1 again.
    State().League.InPlayoffs = core::kTrue16;
    State().League.SeasonOver = core::kTrue16;
    State().Playoffs.Round = 1;
    league.WriteSchedule({{0, 1}, {2, 3}, {1, 2}, {0, 3}, {3, 0}}, {2, 4});
    // Game 2 is rewritten as 0-0 with one extra byte set, and its raw bytes are kept. If the bytes
    // still match after the day, the record was never rewritten.
    core::ScheduleGameRec closed = league.Game(2);
    closed.HomeScore = closed.AwayScore = 0;
    closed.Reserved13[5] = 0x5A;  // a byte only a rewrite would lose
    league.Schedule().Write(2, closed);
    const auto before = league.Schedule().ReadBytes(2);

    const DayResult day = runner.RunGameDay();

    EXPECT_EQ(day.GamesPlayed, 1);
    EXPECT_EQ(league.Schedule().ReadBytes(2), before);
    const core::ScheduleGameRec first = league.Game(1);
    EXPECT_EQ(view.Visible(), std::vector<std::string>{Label(1, first)});
    const std::vector<std::string> page = Page();
    std::vector<std::string> expected = GameLines("Metro-R1-1", 1, first);
    // A passed-over game appears on the page struck out, right after the played game's lines.
    expected.push_back("<strike>2  T2 at T3</strike>");
    // `std::search` requires these lines to appear together and in this order.
    EXPECT_TRUE(std::search(page.begin(), page.end(), expected.begin(), expected.end()) !=
                page.end());
    EXPECT_EQ(State().League.GamesPlayed, 1);
}

TEST_F(GameDayRunnerTest, NextGamesAfterARoundEndsComeFromTheNewRound) {
    State().League.InPlayoffs = core::kTrue16;
    State().League.SeasonOver = core::kTrue16;
    State().Playoffs.Round = 1;
    league.WriteSchedule({{0, 1}});
    // The round-check hook moves to the next round and writes its schedule. The next-games list
    // must be read after the hook, from that new schedule.
    hooks.onCheckPlayoffRound = [this](sim::GameSession&) {
        ++State().Playoffs.Round;
        league.WriteSchedule({{2, 3}, {3, 2}});
    };
    runner.RunGameDay();
    const std::vector<std::string> page = Page();
    ASSERT_GE(page.size(), 3u);
    // The page ends with the heading, one next game and the closing line; game 2 of the new
    // schedule repeats the same teams.
    EXPECT_EQ(page[page.size() - 3], "<H2>Next Games</H2>");
    EXPECT_EQ(page[page.size() - 2], " 1   T2 at T3<BR>");
}

// Every file of the program folder and of its TRANSFER folder, by name.
std::map<std::string, std::string> ProgramFolderFiles(const std::filesystem::path& appDir) {
    // Files are keyed by full path and hold their bytes, so any change to a file's contents, or a
    // file added or removed, shows in a comparison.
    std::map<std::string, std::string> files;
    for (const std::filesystem::path& folder : {appDir, appDir / "TRANSFER"})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file())
                files[entry.path().string()] = tvk::testing::ReadFileBytes(entry.path());
    return files;
}

// A record the day would play that names a team outside the league (of 8 teams) or has one team
// on both sides, or a regular-season schedule shorter than the season, stops the game day before
// its first game: nothing is played, written or ended, and the message names the file and why.
TEST_F(GameDayRunnerTest, AScheduleThatCannotBePlayedStopsTheDayBeforeItsFirstGame) {
    std::vector<std::pair<int, int>> half;
    // Thirty-six games over teams 0 to 7, each pairing team g mod 8 with the next one, so every
    // game is valid.
    for (int g = 0; g < 36; ++g) half.push_back({g % 8, (g + 1) % 8});
    const std::string outside = ", which is not a team of this league (teams 0 to 7)";
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> games;  // (visitor, home)
        std::int16_t totalGames;                 // 0: as many as the schedule holds
        bool removeFile;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {"home team 50", {{0, 1}, {2, 50}}, 0, false, "game 2 names team 50" + outside},
        {"visitor 255", {{0, 1}, {255, 3}}, 0, false, "game 2 names team 255" + outside},
        {"team 8", {{8, 1}}, 0, false, "game 1 names team 8" + outside},
        {"team 49", {{2, 3}, {4, 49}}, 0, false, "game 2 names team 49" + outside},
        {"team 0 against itself", {{2, 3}, {0, 0}}, 0, false, "game 2 has team 0 playing itself"},
        {"36 of 72 games", half, 72, false, "the schedule holds 36 games of the season's 72"},
        {"no schedule file", half, 72, true, "the schedule holds 0 games of the season's 72"},
    };
    const std::filesystem::path swap = schedule::SwapScxPath(State());
    for (const Case& c : cases) {
        league.WriteSchedule(c.games);
        // A `totalGames` of 0 leaves the league's season length as it stands.
        if (c.totalGames) State().League.TotalGames = c.totalGames;
        // Without the schedule file, the schedule holds 0 games.
        if (c.removeFile) std::filesystem::remove(swap);
        const auto before = ProgramFolderFiles(league.fixture.AppDir());
        const core::LeagueRec leagueBefore = State().League;
        // The expected message is the schedule path, a colon, the fault, a period and a carriage
        // return.
        league.ui.ExpectMessage(swap.string() + ": " + c.fault + ".\r");

        const DayResult day = runner.RunGameDay();

        EXPECT_TRUE(day.Failed) << c.what;
        EXPECT_EQ(day.GamesPlayed, 0) << c.what;
        EXPECT_EQ(league.ui.Boxes().back().title, "Play Games") << c.what;
        EXPECT_EQ(ProgramFolderFiles(league.fixture.AppDir()), before) << c.what;
        // Comparing the encoded record compares every field of the league record at once.
        EXPECT_EQ(core::Encode(State().League), core::Encode(leagueBefore)) << c.what;
        EXPECT_FALSE(desk.session.SeasonEnded) << c.what;
        EXPECT_FALSE(State().Menus.Enabled("Playoffs")) << c.what;
        EXPECT_TRUE(log.empty()) << c.what;
    }
}

// A game counts once the league is saved: the day writes its pages without flushing anything,
// and the save flushes them before its commit.
TEST_F(GameDayRunnerTest, TheDaysPagesAreFlushedByTheSaveNotByTheDay) {
    league.WriteSchedule({{0, 1}, {2, 3}, {4, 0}});
    {
        // The watch scope covers only the day, so any flush made by the day would show here.
        core::FlushWatch day;
        EXPECT_EQ(runner.RunGameDay().GamesPlayed, 2);
        EXPECT_TRUE(day.Flushed().empty());
    }
    const std::filesystem::path transfer = core::TransferFolder(State());
    const std::vector<std::filesystem::path> pages = {
        transfer / "Metro1.html", transfer / "Metro2.html", ResultsPagePath(State())};
    // The day lists both game pages and then the results page for the save to flush.
    EXPECT_EQ(State().PagesToFlush.Pages(), pages);

    core::FlushWatch save;
    // The save flushes each listed page and then clears the list.
    ASSERT_EQ(core::SaveLg(State(), league.ui), core::SaveResult::Saved);
    const std::vector<std::filesystem::path>& flushed = save.Flushed();
    for (const std::filesystem::path& page : pages)
        EXPECT_NE(std::find(flushed.begin(), flushed.end(), page), flushed.end()) << page;
    EXPECT_TRUE(State().PagesToFlush.Pages().empty());
}

// The results page looks for its header file once per run; an edit shows in the next run.
TEST_F(GameDayRunnerTest, AHeaderFileEditedDuringARunShowsFromTheNextRunOn) {
    // Team 0 is in all four games, so each run plays one day and the four games last for four
    // runs.
    league.WriteSchedule({{0, 1}, {0, 2}, {0, 3}, {0, 4}});
    const std::filesystem::path header = core::HeaderFile(State(), 0);
    std::filesystem::create_directories(header.parent_path());
    // Runs one day and returns the first line of the results page, where the header file's text
    // goes.
    auto firstLine = [&] {
        runner.RunGameDay();
        return Page().at(0);
    };
    platform::WriteTextLines(header, {"<H1>One</H1>"});
    EXPECT_EQ(firstLine(), "<H1>One</H1>");
    platform::WriteTextLines(header, {"<H1>Two</H1>"});
    {
        // This scope is one run. Inside it the header is read once, so "Three", written during the
        // run, shows only after the scope ends.
        const core::KeepRecordFilesOpen run(State().OpenFiles);
        EXPECT_EQ(firstLine(), "<H1>Two</H1>");
        platform::WriteTextLines(header, {"<H1>Three</H1>"});
        EXPECT_EQ(firstLine(), "<H1>Two</H1>");
    }
    EXPECT_EQ(firstLine(), "<H1>Three</H1>");
}

class BigLeagueRunnerTest : public GameDayRunnerTest {
protected:
    // Forty-six teams are enough for 23 games on one day.
    BigLeagueRunnerTest() : GameDayRunnerTest(46) {}
};

TEST_F(BigLeagueRunnerTest, DayOfMoreThanTwentyGamesShowsTwentyAndListsEveryGame) {
    std::vector<std::pair<int, int>> games;
    // The 23 games use disjoint pairs of teams, so all of them fall on one day.
    for (int g = 0; g < 23; ++g) games.push_back({2 * g, 2 * g + 1});
    league.WriteSchedule(games);

    runner.ShowTodaysGames();
    ASSERT_EQ(view.Visible().size(), 20u);
    // The view holds at most 20 games, and the twentieth is game 20, teams 38 and 39.
    EXPECT_EQ(view.Visible().back(), "20 T38 at T39");

    const DayResult day = runner.RunGameDay();
    EXPECT_EQ(day.GamesPlayed, 23);
    EXPECT_EQ(view.Visible().size(), 20u);
    const core::ScheduleGameRec last = league.Game(23);
    EXPECT_EQ(last.Played, core::kTrue16);
    const std::vector<std::string> page = Page();
    // The results page still lists game 23, past the view's twenty.
    EXPECT_NE(std::find(page.begin(), page.end(), GameLines("Metro23", 23, last).front()),
              page.end());
}

}  // namespace
}  // namespace tvk::season

// The game-day runner: results into the schedule, labels, the results page, the end of the
// schedule, the year advance, rest days and the order of the after-day work.
#include <gtest/gtest.h>

#include <algorithm>

#include "SeasonDoubles.h"
#include "core/RecordFile.h"
#include "platform/TextFile.h"
#include "platform/ui/ScriptedUi.h"
#include "season/GameDayRunner.h"
#include "season/ResultsPage.h"
#include "support/TempDir.h"

namespace tvk::season {
namespace {

using testing::EventLog;

class GameDayRunnerTest : public ::testing::Test {
protected:
    explicit GameDayRunnerTest(int teams = 8) : league(teams) {}

    GameDayRunner& Runner() { return runner; }
    std::vector<std::string> Page() const {
        return platform::ReadTextLines(ResultsPagePath(league.state))
            .value_or(std::vector<std::string>{});
    }
    bool Logged(const std::string& event) const {
        return std::find(log.begin(), log.end(), event) != log.end();
    }

    testing::SmallLeague league;
    EventLog log;
    platform::ScriptedUi ui;
    platform::Random random{7};
    platform::FixedClock clock{{2026, 12, 13, 20, 0, 0}};
    testing::ScriptedEngine engine{log};
    testing::LoggingHooks hooks{log};
    testing::RecordingView view;
    GameWindowState window;
    GameDayRunner runner{league.state, ui, random, clock, engine, hooks, window, view};
};

TEST_F(GameDayRunnerTest, PlaysOneDayRecordsItAndListsTheNextDay) {
    league.WriteSchedule({{0, 1}, {2, 3}, {4, 0}, {5, 6}});
    engine.Script({{3, 4, false, 0}, {1, 2, true, 3}});

    const DayResult day = Runner().RunGameDay();

    EXPECT_EQ(day.GamesPlayed, 2);
    ASSERT_EQ(engine.calls.size(), 2u);
    EXPECT_EQ(engine.calls[0].visitor, 0);
    EXPECT_EQ(engine.calls[0].home, 1);
    EXPECT_EQ(engine.calls[0].gameNumber, 1);
    EXPECT_FALSE(engine.calls[0].exhibition);

    const core::ScheduleGameRec first = league.Game(1), second = league.Game(2);
    EXPECT_EQ(first.AwayScore, 3);
    EXPECT_EQ(first.HomeScore, 4);
    EXPECT_EQ(first.Played, core::kTrue16);
    EXPECT_EQ(first.OvertimeCode, 0);
    EXPECT_EQ(second.OvertimeCode, 3);
    EXPECT_EQ(league.Game(3).Played, 0);
    EXPECT_EQ(league.state.League.GamesPlayed, 2);
    EXPECT_FALSE(window.SeasonEnded);

    EXPECT_EQ(view.Visible(), (std::vector<std::string>{"1 T0 3 T1 4", "2 T2 1 T3 2 (3OT)"}));
    const std::vector<std::string> expected = {
        "<HTML><BODY><H2>Latest Results</H2>",
        "<P>Games of Sunday, Dec 13 2026</P>",
        "<A HREF=Metro1.html> 1   T0 3  T1 4 ",
        "</A><BR>",
        "<A HREF=Metro2.html> 2   T2 1  T3 2 ",
        "(3OT)",
        "</A><BR>",
        "<H2>Next Games</H2>",
        " 3   T4 at T0<BR>",
        " 4   T5 at T6<BR>",
        "</BODY></HTML>",
    };
    EXPECT_EQ(Page(), expected);

    // The next day's list is on the labels once the window asks for it.
    Runner().ShowTodaysGames();
    EXPECT_EQ(view.Visible(), (std::vector<std::string>{"3 T4 at T0", "4 T5 at T6"}));
}

TEST_F(GameDayRunnerTest, EndOfTheSchedule) {
    struct Case {
        const char* what;
        bool exhibition, playoffs;
        bool seasonEnded, seasonOver;
        const char* hook;
    };
    const std::vector<Case> cases = {
        {"regular schedule", false, false, true, true, "Start Playoffs"},
        {"exhibition schedule", true, false, true, false, ""},
        {"playoff round", false, true, false, false, "check round"},
    };
    for (const Case& c : cases) {
        log.clear();
        window = {};
        league.state.Menus.Disable("Playoffs");
        league.state.League.SeasonOver = 0;
        league.state.League.ExhibitionSchedule = core::ToBool16(c.exhibition);
        league.state.League.InPlayoffs = core::ToBool16(c.playoffs);
        league.WriteSchedule({{0, 1}, {2, 3}});
        Runner().RunGameDay();
        EXPECT_EQ(window.SeasonEnded, c.seasonEnded) << c.what;
        EXPECT_EQ(league.state.League.SeasonOver != 0, c.seasonOver) << c.what;
        EXPECT_EQ(league.state.Menus.Enabled("Playoffs"), c.hook == std::string("Start Playoffs"))
            << c.what;
        EXPECT_EQ(Logged("check round"), c.hook == std::string("check round")) << c.what;
        // Once the schedule is done the page lists no next day.
        const std::vector<std::string> page = Page();
        EXPECT_EQ(std::count(page.begin(), page.end(), "<H2>Next Games</H2>"),
                  c.seasonEnded ? 0 : 1)
            << c.what;
    }
}

TEST_F(GameDayRunnerTest, ScheduleAlreadyPlayedEndsTheSeasonAtOnceAndRestsEveryTeam) {
    league.WriteSchedule({{0, 1}, {2, 3}}, {1, 2});
    for (int t = 0; t < 8; ++t) league.state.Teams[t].Wins = static_cast<std::uint8_t>(t);
    // One injured player on team 5 shows its rest day.
    league.state.RosterBuffer[0] = {};
    {
        core::PlayerRec hurt;
        hurt.Name = "Injured Player";
        hurt.Status = 103;
        hurt.Condition = 70;
        core::RecordFile(league.dir / "swp.r", core::PlayerRec::kLength).Write(5 * 50 + 1, hurt);
    }

    const DayResult day = Runner().RunGameDay();

    EXPECT_EQ(day.GamesPlayed, 0);
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_TRUE(window.SeasonEnded);
    EXPECT_NE(league.state.League.SeasonOver, 0);
    EXPECT_EQ(Page(),
              (std::vector<std::string>{"<HTML><BODY><H2>Latest Results</H2>",
                                        "<P>Games of Sunday, Dec 13 2026</P>", "</BODY></HTML>"}));
    EXPECT_TRUE(Logged("recover 5 0 0"));
    // Every team's record went back to the team file with the rest day.
    const core::RecordFile teams(league.dir / "swp.t", core::TeamRec::kLength);
    EXPECT_EQ(teams.RecordCount(), 8u);
    EXPECT_EQ(teams.Read<core::TeamRec>(8).Wins, 7);
}

TEST_F(GameDayRunnerTest, SeasonEndedPlaysNothingAndSaysSo) {
    league.WriteSchedule({{0, 1}});
    window.SeasonEnded = true;
    ui.ExpectMessage("Season is over");
    Runner().RunGameDay();
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_EQ(league.Game(1).Played, 0);
    EXPECT_EQ(ui.Boxes().at(0).title, "Season Over");
    EXPECT_TRUE(log.empty());

    Runner().ShowTodaysGames();
    EXPECT_EQ(view.Visible(), std::vector<std::string>{"Season is Over"});
    window.SeasonEnded = false;
    league.state.League.ScheduleMade = 0;
    Runner().ShowTodaysGames();
    EXPECT_EQ(view.Visible(), std::vector<std::string>{"No Schedule"});
}

TEST_F(GameDayRunnerTest, RestDaysGoToTeamsWithoutAGameTheNextDayThenWaiversThenPages) {
    // Day 1: 0-1, 2-3. Day 2: 0-4 (team 0 plays again), 5-6. Injured players on teams 0, 1, 4
    // and 7: 1 played today only, 7 plays neither day, 0 and 4 play tomorrow.
    league.WriteSchedule({{0, 1}, {2, 3}, {4, 0}, {5, 6}});
    const core::RecordFile roster(league.dir / "swp.r", core::PlayerRec::kLength);
    for (int team : {0, 1, 4, 7}) {
        core::PlayerRec hurt;
        hurt.Name = "Hurt " + std::to_string(team);
        hurt.Status = 201;
        hurt.Condition = 90;
        roster.Write(team * 50 + 3, hurt);
    }
    league.state.League.AutoOutput = core::kTrue16;

    Runner().RunGameDay();

    EXPECT_EQ(log,
              (EventLog{"play 1", "play 2", "recover 1 0 2", "recover 7 0 2", "waivers", "pages"}));
}

TEST_F(GameDayRunnerTest, AutomaticOutputOnlyWhenSwitchedOn) {
    league.WriteSchedule({{0, 1}, {2, 3}});
    Runner().RunGameDay();
    EXPECT_TRUE(Logged("waivers"));
    EXPECT_FALSE(Logged("pages"));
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
    for (const Case& c : cases) {
        window = {};
        league.WriteSchedule(games,
                             c.gamesPlayed > 0 ? std::vector<int>{1, 2} : std::vector<int>{});
        league.state.League.CurrentYear = 2026;
        league.state.League.GamesPlayed = static_cast<std::int16_t>(c.gamesPlayed);
        league.state.League.SeasonOver = core::ToBool16(c.seasonOver);
        league.state.League.YearPending = core::ToBool16(c.yearPending);
        Runner().RunGameDay();
        EXPECT_EQ(league.state.League.CurrentYear, c.year) << c.what;
        EXPECT_EQ(league.state.League.YearPending != 0, c.yearPending) << c.what;
        EXPECT_EQ(league.state.League.GamesPlayed, c.gamesPlayed + 2) << c.what;
        // The next day does not advance it again.
        Runner().RunGameDay();
        EXPECT_EQ(league.state.League.CurrentYear, c.year) << c.what;
    }
}

TEST_F(GameDayRunnerTest, PassedOverRecordIsLeftAsItWasAndStruckInThePlayoffs) {
    // A decided series left games 2 and 4 played 0-0; the day plays 1 and 3.
    league.state.League.InPlayoffs = core::kTrue16;
    league.state.League.SeasonOver = core::kTrue16;
    league.state.Playoffs.Round = 1;
    league.WriteSchedule({{0, 1}, {2, 3}, {1, 2}, {0, 3}, {3, 0}}, {2, 4});
    core::ScheduleGameRec closed = league.Game(2);
    closed.HomeScore = closed.AwayScore = 0;
    closed.Reserved13[5] = 0x5A;  // a byte only a rewrite would lose
    league.Schedule().Write(2, closed);
    const auto before = league.Schedule().ReadBytes(2);

    engine.Script({{2, 5, false, 0}, {4, 1, true, 2}});
    const DayResult day = Runner().RunGameDay();

    EXPECT_EQ(day.GamesPlayed, 1);  // game 3 (teams 1 and 2) would meet team 1 again
    EXPECT_EQ(league.Schedule().ReadBytes(2), before);
    EXPECT_EQ(view.Visible(), std::vector<std::string>{"1 T0 2 T1 5"});
    const std::vector<std::string> page = Page();
    EXPECT_NE(std::find(page.begin(), page.end(), "<A HREF=Metro-R1-1.html> 1   T0 2  T1 5 "),
              page.end());
    EXPECT_NE(std::find(page.begin(), page.end(), "<strike>2  T2 at T3</strike>"), page.end());
    EXPECT_EQ(league.state.League.GamesPlayed, 1);
}

TEST_F(GameDayRunnerTest, NextGamesAfterARoundEndsComeFromTheNewRound) {
    league.state.League.InPlayoffs = core::kTrue16;
    league.state.League.SeasonOver = core::kTrue16;
    league.state.Playoffs.Round = 1;
    league.WriteSchedule({{0, 1}});
    hooks.onCheckPlayoffRound = [this](GameWindowState&) {
        ++league.state.Playoffs.Round;
        league.WriteSchedule({{2, 3}, {3, 2}});
        league.state.League.GamesPlayed = 0;
    };
    Runner().RunGameDay();
    const std::vector<std::string> page = Page();
    ASSERT_GE(page.size(), 3u);
    EXPECT_EQ(page[page.size() - 3], "<H2>Next Games</H2>");
    EXPECT_EQ(page[page.size() - 2], " 1   T2 at T3<BR>");
}

class BigLeagueRunnerTest : public GameDayRunnerTest {
protected:
    BigLeagueRunnerTest() : GameDayRunnerTest(46) {}
};

TEST_F(BigLeagueRunnerTest, DayOfMoreThanTwentyGamesShowsTwentyAndListsEveryGame) {
    std::vector<std::pair<int, int>> games;
    for (int g = 0; g < 23; ++g) games.push_back({2 * g, 2 * g + 1});
    league.WriteSchedule(games);

    Runner().ShowTodaysGames();
    ASSERT_EQ(view.Visible().size(), 20u);
    EXPECT_EQ(view.Visible().back(), "20 T38 at T39");

    const DayResult day = Runner().RunGameDay();
    EXPECT_EQ(day.GamesPlayed, 23);
    EXPECT_EQ(view.Visible().size(), 20u);
    EXPECT_EQ(league.Game(23).Played, core::kTrue16);
    const std::vector<std::string> page = Page();
    EXPECT_NE(std::find(page.begin(), page.end(), "<A HREF=Metro23.html> 23   T44 2  T45 3 "),
              page.end());
}

}  // namespace
}  // namespace tvk::season

// A whole season: the schedule maker makes the schedule of a fixture league, the full-season run
// plays it day by day with the game engine, and the league, schedule, box scores and results
// pages must agree at every step and at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "SeasonFixture.h"
#include "core/SeasonReset.h"
#include "platform/TextFile.h"
#include "schedule/Alignment.h"
#include "schedule/MakeSchedule.h"
#include "season/GameWindowCommands.h"
#include "season/ResultsPage.h"

namespace tvk::season {
namespace {

// Services handed to the schedule maker: the league reset must succeed, and the PlayGames menu is
// enabled.
struct ScheduleServices : schedule::ScheduleRunServices {
    void ResetLeague(core::LeagueState& state) override { ASSERT_TRUE(core::ResetLeague(state)); }
    void EnablePlayGames(core::LeagueState& state) override { state.Menus.Enable("PlayGames"); }
};

// The standings counters a team must hold after the games of `schedule`.
struct Standing {
    int Wins = 0, OTWins = 0, Losses = 0, OTLosses = 0, Ties = 0, SOLosses = 0, GoalsFor = 0,
        GoalsAgainst = 0, Games = 0;
    bool operator==(const Standing&) const = default;
};

// Tallies one game into a team's expected counters. A nonzero code adds OTWins or OTLosses, and
// codes of 100 and up also add Ties to the winner and SOLosses to the loser. Example: a 3-2 win
// with code 101 adds one each to Wins, OTWins and Ties.
void Count(Standing& s, int own, int other, int code) {
    ++s.Games;
    s.GoalsFor += own;
    s.GoalsAgainst += other;
    if (own > other) {
        ++s.Wins;
        s.OTWins += code != 0;
        s.Ties += code >= 100;
    } else if (own < other) {
        ++s.Losses;
        s.OTLosses += code != 0;
        s.SOLosses += code >= 100;
    } else {
        ++s.Ties;
        // For a drawn game, any nonzero code counts as an SOLoss for both sides.
        s.SOLosses += code != 0;
    }
}

// The game count is passed in from the tally rather than taken from the team record, so only the
// other counters are compared against the league.
Standing Held(const core::TeamRec& t, int games) {
    return {t.Wins,     t.OTWins,   t.Losses,       t.OTLosses, t.Ties,
            t.SOLosses, t.GoalsFor, t.GoalsAgainst, games};
}

TEST(SeasonEndToEnd, ScheduleMadeThenPlayedToTheEnd) {
    testing::PlayableLeague league(16, tvk::testing::SixteenTeams(5));
    core::LeagueState& state = *league.state;
    // The fixture's own alignment.
    for (int t = 0; t < 16; ++t)
        state.Teams[t].Conference = league.fixture.Expected().Teams[t].Conference;

    platform::Random master(2024);
    const platform::FixedClock clock({2026, 10, 1, 19, 0, 0});
    schedule::AllotLog allotLog(state.AppDir);
    ScheduleServices scheduleServices;
    schedule::ScheduleTables tables;
    schedule::MakerSettings settings;
    // 42 games per team over 16 teams gives 16 * 42 / 2 = 336 games, which is checked just below.
    settings.GamesPerTeamText = "42";
    settings.DayTarget = 3;
    settings.Variance = 4;
    league.ui.ExpectMessage("Schedule is complete");
    ASSERT_EQ(schedule::MakeSchedule({state, league.ui, master, clock, allotLog, scheduleServices},
                                     settings, tables),
              schedule::RunResult::Complete);
    const int totalGames = state.League.TotalGames;
    ASSERT_EQ(totalGames, 16 * 42 / 2);

    testing::GameDesk desk(league, 31);
    testing::EventLog log;
    testing::LoggingHooks hooks(log);
    testing::RecordingView view;
    GameWindowCommands commands(desk.services, hooks, view);
    commands.Load();

    // After every day the results page lists exactly the games played that day.
    int checkedUpTo = 0, days = 0;
    // After each day, the page's link lines must equal the games played since the last check.
    // Example: with 5 games played before and 8 now, the page lists exactly games 6, 7 and 8.
    view.betweenDays = [&] {
        ++days;
        const int played = state.League.GamesPlayed;
        const auto page =
            platform::ReadTextLines(ResultsPagePath(state)).value_or(std::vector<std::string>{});
        int listed = 0;
        for (const std::string& line : page)
            if (line.rfind("<A HREF=\"Metro", 0) == 0) ++listed;
        EXPECT_EQ(listed, played - checkedUpTo) << "day " << days;
        for (int n = checkedUpTo + 1; n <= played; ++n) {
            const std::string link = "<A HREF=\"Metro" + std::to_string(n) + ".html\">";
            EXPECT_TRUE(std::any_of(page.begin(), page.end(),
                                    [&](const std::string& l) { return l.rfind(link, 0) == 0; }))
                << "game " << n << " on day " << days;
        }
        // Moves the checked mark up to this day's total for the next day's check.
        checkedUpTo = played;
    };
    league.ui.ExpectMessage("Are you sure you want to run a Full Season?",
                            platform::MsgResult::Yes);
    league.ui.ExpectMessage("auto-set team lines", platform::MsgResult::No);
    commands.FullSeason();
    EXPECT_TRUE(league.ui.AllAnswered());

    // The run takes more game days than the 42 games any one team plays.
    EXPECT_GT(days, 42);
    EXPECT_EQ(state.League.GamesPlayed, totalGames);
    EXPECT_EQ(state.League.TotalGames, totalGames);
    EXPECT_NE(state.League.SeasonOver, 0);
    EXPECT_TRUE(desk.session.SeasonEnded);
    EXPECT_TRUE(state.Menus.Enabled("Playoffs"));

    // Reads back the schedule as the run left it, with every game's score and code.
    const std::vector<core::ScheduleGameRec> games =
        schedule::ReadScheduleFile(schedule::SwapScxPath(state));
    ASSERT_EQ(static_cast<int>(games.size()), totalGames);
    std::array<Standing, 16> expected{};
    for (int n = 1; n <= totalGames; ++n) {
        const core::ScheduleGameRec& g = games[n - 1];
        ASSERT_NE(g.Played, 0) << "game " << n;
        // Each game is counted once for each side, with the scores swapped for the away team.
        Count(expected[g.HomeTeam], g.HomeScore, g.AwayScore, g.OvertimeCode);
        Count(expected[g.AwayTeam], g.AwayScore, g.HomeScore, g.OvertimeCode);
        // Every game has its own box score under TRANSFER, named the league name plus the game
        // number.
        EXPECT_TRUE(std::filesystem::exists(state.AppDir / "TRANSFER" /
                                            ("Metro" + std::to_string(n) + ".html")))
            << "box score of game " << n;
    }
    for (int t = 0; t < 16; ++t) {
        EXPECT_EQ(expected[t].Games, 42) << "team " << t;
        // Every standings counter the league holds must equal the tally worked out from the
        // schedule.
        EXPECT_EQ(Held(state.Teams[t], expected[t].Games), expected[t]) << "team " << t;
    }
}

}  // namespace
}  // namespace tvk::season

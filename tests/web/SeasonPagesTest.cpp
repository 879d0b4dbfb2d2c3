// A season and its playoffs with automatic output on, in a league whose file name has a blank:
// the news of every day reaches the transactions page that the day leaves, each playoff round
// gets its schedule page, and every link of every page, the schedule written after the final
// among them, leads to a file and an anchor.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/News.h"
#include "platform/TextFile.h"
#include "season/GameDayRunner.h"
#include "season/PlayoffRounds.h"
#include "season/SeasonFixture.h"
#include "season/StartPlayoffs.h"
#include "web/LinkCheck.h"
#include "web/PageDrivers.h"
#include "web/PageText.h"

namespace tvk::web {
namespace {

namespace fs = std::filesystem;
using platform::MsgResult;

// The game window's work after a day, with the real round check and pages; the waiver wire's
// place is taken by one news line a day. It keeps every pending line that a page write of the
// day found.
class DayWork : public season::SeasonCycleHooks {
public:
    // Keeps references to the state, window and clock for the calls below, so each of them must
    // outlive this object; the base class gets the state, window and random source.
    DayWork(core::LeagueState& state, platform::Ui& ui, platform::Random& random,
            const platform::Clock& clock)
        : SeasonCycleHooks(state, ui, random), state_(state), ui_(ui), clock_(clock) {}

    // Counts days by its own calls and leaves one numbered line in the pending news log each time,
    // so the first day leaves "News of day 1<BR><BR>" and the count always matches the day the
    // test checks.
    void UpdateWaivers() override {
        ++day;
        EXPECT_TRUE(core::AppendNews(state_, "News of day " + std::to_string(day) + "<BR><BR>",
                                     core::NewsLogs::Pending));
    }
    // Reads the pending log before the real page writer runs, so the set holds what was pending
    // when the day's pages were written; a missing log reads as no lines.
    void AutoHTMLOutput(sim::GameSession& session, season::PagesFor caller) override {
        for (const std::string& line :
             platform::ReadTextLines(state_.SwapTra).value_or(std::vector<std::string>{}))
            news.insert(line);
        web::AutoHTMLOutput(session, caller, state_, ui_, clock_, "Version 1.0.0");
    }

    // Public so the test can build the current day's line; it stays 0 until the first day.
    int day = 0;
    std::set<std::string> news;  // the pending lines of the day

private:
    core::LeagueState& state_;
    platform::Ui& ui_;
    const platform::Clock& clock_;
};

TEST(SeasonPages, ASeasonAndItsPlayoffsWithAutomaticOutput) {
    tvk::testing::FixtureSpec spec = tvk::testing::EightTeams(3);
    spec.BaseName = "My League";
    season::testing::PlayableLeague league(8, spec);
    core::LeagueState& state = *league.state;
    state.LeagueName = "My League";
    // t % 4 / 2 puts teams 0, 1, 4, 5 in division 0 and teams 2, 3, 6, 7 in division 1; for t = 6,
    // 6 % 4 = 2 and 2 / 2 = 1.
    for (int t = 0; t < 8; ++t) state.Teams[t].Division = static_cast<std::uint8_t>(t % 4 / 2);
    state.Teams[5].Name = "St. Louis";  // a blank inside a team name
    // Every output page is switched on, so the link check at the end covers all of them.
    state.League.OutputPages.fill(1);
    state.League.AutoOutput = core::kTrue16;
    state.League.FarmLeagueOn = core::kTrue16;
    state.League.PlayoffFormat = 1;  // top 8: three rounds
    // Sixteen games with each team in four of them, which is the 16 games played that the check
    // after the season expects.
    league.WriteSchedule({{0, 1},
                          {2, 3},
                          {4, 5},
                          {6, 7},
                          {1, 2},
                          {3, 0},
                          {5, 6},
                          {7, 4},
                          {0, 2},
                          {1, 3},
                          {4, 6},
                          {5, 7},
                          {2, 1},
                          {3, 0},
                          {6, 5},
                          {7, 4}});  // two home games each

    season::testing::GameDesk desk(league, 23);
    platform::Random random(5);
    DayWork work(state, league.ui, random, desk.clock);
    season::testing::RecordingView view;
    season::GameDayRunner runner(desk.services, work, view);
    const fs::path transfer = state.AppDir / "TRANSFER";

    // Plays days until the session marks the season ended. The guard of 100 stops a season that
    // never ends, and the check after the loop then fails. The set is cleared before each day so
    // only that day's pending lines are checked. A failed day leaves the lambda through the
    // ASSERT.
    auto playDays = [&] {
        for (int guard = 0; !desk.session.SeasonEnded && guard < 100; ++guard) {
            work.news.clear();
            const season::DayResult day = runner.RunGameDay();
            ASSERT_FALSE(day.Failed);
            // The page name follows the league name, so in the playoffs this reads "My LeaguePLF"
            // followed by "Transact.html".
            const std::vector<std::string> page =
                platform::ReadTextLines(transfer / (state.LeagueName + "Transact.html"))
                    .value_or(std::vector<std::string>{});
            // The day's own line was pending when the pages were written only if the waiver step
            // ran before that day's page output.
            EXPECT_TRUE(work.news.count("News of day " + std::to_string(work.day) + "<BR><BR>"));
            // Each pending line must appear as a whole line of the page, not only as part of one.
            for (const std::string& line : work.news)
                EXPECT_TRUE(std::find(page.begin(), page.end(), line) != page.end())
                    << "day " << work.day << ": " << line;
            EXPECT_TRUE(desk.session.FailedFiles.empty()) << "day " << work.day;
        }
        EXPECT_TRUE(desk.session.SeasonEnded);
    };

    playDays();
    EXPECT_EQ(state.League.GamesPlayed, 16);
    EXPECT_TRUE(fs::exists(transfer / "My LeagueSchedule.html"));

    league.ui.ExpectMessage("Begin Playoffs", MsgResult::Yes);
    league.ui.ExpectMessage("Save Current League?", MsgResult::No);
    ASSERT_TRUE(season::StartPlayoffs(state, league.ui));
    // The playoffs rename the league, so every file written from here on carries the "PLF" suffix
    // that the round schedules are looked up by.
    ASSERT_EQ(state.LeagueName, "My LeaguePLF");
    // The regular season left this flag set; without clearing it, playDays would return before any
    // playoff day.
    desk.session.SeasonEnded = false;
    league.ui.ExpectMessage("win the playoffs");
    league.ui.ExpectMessage("Would you like to perform a player re-rate?", MsgResult::No);
    league.ui.ExpectMessage("The option to rerate your players");
    league.ui.ExpectSaveFile("");
    playDays();
    EXPECT_TRUE(league.ui.AllAnswered());
    EXPECT_NE(state.League.SeasonComplete, 0);

    // Three rounds, one schedule page each, from the top-8 format.
    for (int round = 1; round <= 3; ++round)
        EXPECT_TRUE(fs::exists(transfer /
                               ("My LeaguePLF-Round" + std::to_string(round) + "-Schedule.html")))
            << round;

    int links = 0;
    // Every file in the folder is checked, the regular season's files included; BrokenLinks adds
    // each link it checks to the count.
    for (const auto& entry : fs::directory_iterator(transfer)) {
        const std::string file = entry.path().filename().string();
        for (const std::string& broken : testing::BrokenLinks(entry.path(), &links))
            ADD_FAILURE() << file << ": " << broken;
    }
    // The lower bound keeps the check from passing on pages that have no links.
    EXPECT_GT(links, 50);
}

TEST(SeasonPages, AnUnwritablePageIsReportedOnceAtTheEndOfARunAndKeepsTheNews) {
    season::testing::PlayableLeague league;
    core::LeagueState& state = *league.state;
    // One page alone is switched on, so the run writes only that one.
    state.League.OutputPages.fill(0);
    state.League.OutputPages[15] = 1;
    state.League.AutoOutput = core::kTrue16;
    league.WriteSchedule({{0, 1}, {2, 3}, {1, 0}, {3, 2}, {0, 2}, {1, 3}});
    // A directory under the page's file name makes every write of that page fail.
    fs::create_directories(state.AppDir / "TRANSFER" / "MetroTransact.html");

    season::testing::GameDesk desk(league, 23);
    platform::Random random(5);
    DayWork work(state, league.ui, random, desk.clock);
    season::testing::RecordingView view;
    season::GameDayRunner runner(desk.services, work, view);
    // During a run of several days, failures are collected and not shown, as the empty box list
    // below checks.
    desk.session.MultiDayRun = true;
    ASSERT_EQ(runner.RunGameDay().GamesPlayed, 2);
    ASSERT_EQ(runner.RunGameDay().GamesPlayed, 2);
    EXPECT_TRUE(league.ui.Boxes().empty()) << "nothing shown during the run";
    const std::vector<std::string> log =
        platform::ReadTextLines(state.SwapTra).value_or(std::vector<std::string>{});
    // Both days' lines stay in the pending log because the page meant to carry them was never
    // written.
    EXPECT_TRUE(std::find(log.begin(), log.end(), "News of day 1<BR><BR>") != log.end());
    EXPECT_TRUE(std::find(log.begin(), log.end(), "News of day 2<BR><BR>") != log.end());

    league.ui.ExpectMessage("These files could not be written");
    sim::ReportGameFileFailures(desk.services);
    ASSERT_EQ(league.ui.MessageTexts().size(), 1u);
    const std::string text = league.ui.MessageTexts()[0];
    const std::string page = (state.AppDir / "TRANSFER" / "MetroTransact.html").string();
    EXPECT_NE(text.find(page), std::string::npos) << text;
    // The first and last matches fall at the same place, so the path is named once although both
    // days failed on it.
    EXPECT_EQ(text.find(page), text.rfind(page)) << "named more than once: " << text;

    // A single day reports at its end, once its pages are written.
    desk.session.MultiDayRun = false;
    // The third day, run alone, must show the failed path before RunGameDay returns.
    league.ui.ExpectMessage(page);
    ASSERT_EQ(runner.RunGameDay().GamesPlayed, 2);
    EXPECT_TRUE(league.ui.AllAnswered());
}

}  // namespace
}  // namespace tvk::web

// A whole regular season: a 30-team fixture league, a schedule of 82 games per team made by the
// schedule maker, then every game day played through the game-day runner (games, box scores,
// results pages, schedule records, rest days, team saves), timed from the first day to the last.
// For comparison, the same games played straight through the engine without the runner.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

#include "core/LeagueLoad.h"
#include "core/PageFiles.h"
#include "core/SeasonReset.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/TextFile.h"
#include "platform/ui/ScriptedUi.h"
#include "schedule/MakeSchedule.h"
#include "schedule/ScheduleFile.h"
#include "season/GameDayRunner.h"
#include "sim/PlayGame.h"
#include "support/FixtureLeague.h"
#include "support/MiniLeague.h"
#include "team/TeamState.h"

namespace {

using namespace tvk;
namespace fs = std::filesystem;

// Every view call does nothing, so the runner's display work costs nothing in the timing.
struct QuietView : season::GameWindowView {
    void HideAll() override {}
    void Show(int, const std::string&) override {}
    void MarkInProgress(int, bool) override {}
    void ShowDayProgress(const std::string&) override {}
    void HideDayProgress() override {}
    void BetweenDays() override {}
};

// A failed reset throws and stops the fixture's construction, so no schedule is made on a
// half-reset league.
struct ScheduleServices : schedule::ScheduleRunServices {
    void ResetLeague(core::LeagueState& state) override {
        if (!core::ResetLeague(state)) throw std::runtime_error("league reset failed");
    }
    void EnablePlayGames(core::LeagueState&) override {}
};

// The loaded, scheduled league, and a copy of its working copies and memory to start each
// season from.
struct ScheduledLeague {
    testing::FixtureLeague fixture{testing::ThirtyTeams(3)};
    core::LeagueState state = fixture.Load();
    platform::ScriptedUi ui;
    platform::FixedClock clock{platform::DateTime{2026, 10, 1, 19, 0, 0}};
    // Each swap file's path mapped to its content as it stood right after scheduling.
    std::map<fs::path, std::string> files;
    core::LeagueState start;

    ScheduledLeague() {
        ui.SetAcceptUnexpectedOkBoxes(true);
        platform::Random master(2026);
        schedule::AllotLog log(state.AppDir);
        ScheduleServices services;
        schedule::ScheduleTables tables;
        schedule::MakerSettings settings;
        settings.GamesPerTeamText = "82";
        // Integer division: 30 / 5 = 6 and 30 / 4 = 7.
        settings.DayTarget = 30 / 5;  // the schedule maker's first offer for 30 teams
        settings.Variance = 30 / 4;
        // 30 teams of 82 games each, two teams per game, gives 30 × 82 / 2 = 1230. Any other
        // total, or an incomplete run, throws.
        if (schedule::MakeSchedule({state, ui, master, clock, log, services}, settings, tables) !=
                schedule::RunResult::Complete ||
            state.League.TotalGames != 1230)
            throw std::runtime_error("no schedule of 82 games per team");
        // rfind with position 0 is a prefix test: only files whose names begin with "swp." are
        // snapshotted.
        for (const auto& entry : fs::directory_iterator(state.AppDir))
            if (entry.path().filename().string().rfind("swp.", 0) == 0)
                files[entry.path()] = *platform::ReadFileText(entry.path());
        // Copies the whole league state after scheduling, as the starting point for every season.
        start = state;
    }

    // Rewrites each saved swap file in binary mode, byte for byte. It then empties and recreates
    // the transfer folder and puts the in-memory state back. Files outside the map are left as
    // they are.
    void Restore() {
        for (const auto& [path, bytes] : files) {
            std::FILE* f = std::fopen(path.c_str(), "wb");
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        fs::remove_all(core::TransferFolder(state));
        fs::create_directory(core::TransferFolder(state));
        state = start;
    }
};

// A function-local static is built once on first use and shared by both benchmarks. Fixture
// loading and schedule making therefore happen once and fall outside any timed iteration.
ScheduledLeague& League() {
    static ScheduledLeague league;
    return league;
}

// Restoring and building the runner are paused; only the game-day loop is timed.
void BM_WholeSeasonThroughTheRunner(benchmark::State& bench) {
    ScheduledLeague& league = League();
    int days = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        league.Restore();
        team::TeamState team;
        sim::GameSession session(77);
        sim::GameServices services{league.state, league.ui, league.clock,
                                   team,         session,   &league.state.Menus};
        season::SeasonHooks hooks;
        QuietView view;
        season::GameDayRunner runner(services, hooks, view);
        session.MultiDayRun = true;
        days = 0;
        bench.ResumeTiming();
        // Runs game days until the session marks the season ended; days is reset for each
        // iteration, so the counter reports the last one.
        while (!session.SeasonEnded) {
            runner.RunGameDay();
            ++days;
        }
        bench.PauseTiming();
        // The played-games check is paused so it adds nothing to the time.
        if (league.state.League.GamesPlayed != 1230) bench.SkipWithError("season not played");
        bench.ResumeTiming();
    }
    // The games counter is the fixed schedule total, not a count of games played.
    bench.counters["games"] = 1230;
    bench.counters["days"] = days;
}
BENCHMARK(BM_WholeSeasonThroughTheRunner)->Unit(benchmark::kMillisecond)->Iterations(3);

// Plays the schedule file's games in file order through PlayGame alone, with no runner, hooks or
// view.
void BM_SameGamesStraightThroughTheEngine(benchmark::State& bench) {
    ScheduledLeague& league = League();
    for (auto _ : bench) {
        bench.PauseTiming();
        league.Restore();
        const auto games = schedule::ReadScheduleFile(schedule::SwapScxPath(league.state));
        team::TeamState team;
        sim::GameSession session(77);
        sim::GameServices services{league.state, league.ui, league.clock,
                                   team,         session,   &league.state.Menus};
        session.MultiDayRun = true;
        bench.ResumeTiming();
        for (std::size_t n = 0; n < games.size(); ++n) {
            // Game numbers start at 1, so n + 1.
            session.CurrentGameNumber = static_cast<int>(n + 1);
            sim::PlayGame(services, games[n].AwayTeam, games[n].HomeTeam);
        }
    }
    bench.counters["games"] = 1230;
}
BENCHMARK(BM_SameGamesStraightThroughTheEngine)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

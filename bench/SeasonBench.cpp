// A whole regular season: a fixture league, a schedule made by the schedule maker, then every
// game day played through the game-day runner (games, box scores, results pages, schedule
// records, rest days, team saves), timed from the first day to the last. The league's size and
// the games per team are the benchmark's arguments (30 teams and 82 games the usual season), so
// that the growth of a season's time with either shows. For comparison, the usual season's games
// played straight through the engine without the runner.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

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

struct QuietView : season::GameWindowView {
    void HideAll() override {}
    void Show(int, const std::string&) override {}
    void MarkInProgress(int, bool) override {}
    void ShowDayProgress(const std::string&) override {}
    void HideDayProgress() override {}
    void BetweenDays() override {}
};

struct ScheduleServices : schedule::ScheduleRunServices {
    void ResetLeague(core::LeagueState& state) override {
        if (!core::ResetLeague(state)) throw std::runtime_error("league reset failed");
    }
    void EnablePlayGames(core::LeagueState&) override {}
};

// Two conferences of three divisions (two for eight teams), as the fixture shapes have them.
testing::FixtureSpec Shape(int teams) {
    testing::FixtureSpec spec = testing::ThirtyTeams(3);
    spec.Teams = teams;
    spec.DivisionsPerConference = teams % 6 == 0 ? 3 : 2;
    return spec;
}

// The loaded, scheduled league, and a copy of its working copies and memory to start each
// season from.
struct ScheduledLeague {
    testing::FixtureLeague fixture;
    core::LeagueState state = fixture.Load();
    platform::ScriptedUi ui;
    platform::FixedClock clock{platform::DateTime{2026, 10, 1, 19, 0, 0}};
    std::map<fs::path, std::string> files;
    core::LeagueState start;
    int games = 0;

    ScheduledLeague(int teams, int gamesPerTeam) : fixture(Shape(teams)) {
        ui.SetAcceptUnexpectedOkBoxes(true);
        platform::Random master(2026);
        schedule::AllotLog log(state.AppDir);
        ScheduleServices services;
        schedule::ScheduleTables tables;
        schedule::MakerSettings settings;
        settings.GamesPerTeamText = std::to_string(gamesPerTeam);
        settings.DayTarget = teams / 5;  // the schedule maker's first offers
        settings.Variance = teams / 4;
        games = teams * gamesPerTeam / 2;
        if (schedule::MakeSchedule({state, ui, master, clock, log, services}, settings, tables) !=
                schedule::RunResult::Complete ||
            state.League.TotalGames != games)
            throw std::runtime_error("no schedule of " + std::to_string(gamesPerTeam) +
                                     " games per team for " + std::to_string(teams) + " teams");
        for (const auto& entry : fs::directory_iterator(state.AppDir))
            if (entry.path().filename().string().rfind("swp.", 0) == 0)
                files[entry.path()] = *platform::ReadFileText(entry.path());
        start = state;
    }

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

// One scheduled league per size, made on first use.
// Null, after the reason on standard error, when the schedule maker cannot make the season.
ScheduledLeague* League(int teams, int gamesPerTeam) {
    static std::map<std::pair<int, int>, std::unique_ptr<ScheduledLeague>> leagues;
    std::unique_ptr<ScheduledLeague>& league = leagues[{teams, gamesPerTeam}];
    if (!league) {
        try {
            league = std::make_unique<ScheduledLeague>(teams, gamesPerTeam);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
        }
    }
    return league.get();
}

// Arguments: teams, games per team.
void BM_WholeSeasonThroughTheRunner(benchmark::State& bench) {
    ScheduledLeague* made =
        League(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)));
    if (made == nullptr) {
        bench.SkipWithError("no schedule");
        return;
    }
    ScheduledLeague& league = *made;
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
        while (!session.SeasonEnded) {
            runner.RunGameDay();
            ++days;
        }
        bench.PauseTiming();
        if (league.state.League.GamesPlayed != league.games)
            bench.SkipWithError("season not played");
        bench.ResumeTiming();
    }
    bench.counters["games"] = league.games;
    bench.counters["days"] = days;
}
BENCHMARK(BM_WholeSeasonThroughTheRunner)
    ->ArgNames({"teams", "gp"})
    ->Args({30, 82})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// How the time grows with the league's size (at 82 games) and with the season's length (8 teams
// from 18 games, the fewest the schedule maker gives them, and 30 teams from their 82).
BENCHMARK(BM_WholeSeasonThroughTheRunner)
    ->Name("BM_SeasonGrowth")
    ->ArgNames({"teams", "gp"})
    ->Args({8, 82})
    ->Args({12, 82})
    ->Args({18, 82})
    ->Args({24, 82})
    ->Args({8, 18})
    ->Args({8, 40})
    ->Args({8, 164})
    ->Args({8, 246})
    ->Args({30, 164})
    ->Args({30, 246})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_SameGamesStraightThroughTheEngine(benchmark::State& bench) {
    ScheduledLeague& league = *League(30, 82);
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
            session.CurrentGameNumber = static_cast<int>(n + 1);
            sim::PlayGame(services, games[n].AwayTeam, games[n].HomeTeam);
        }
    }
    bench.counters["games"] = league.games;
}
BENCHMARK(BM_SameGamesStraightThroughTheEngine)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

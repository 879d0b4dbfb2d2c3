// Games per second of the engine: the game alone (set-up to final whistle, both teams loaded from
// the working copies) and the fully counted game (results, box score, both teams saved), on a
// 16-team fixture league.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/LeagueLoad.h"
#include "core/TeamTransfer.h"
#include "platform/Clock.h"
#include "platform/ui/ScriptedUi.h"
#include "sim/PlayGame.h"
#include "support/FixtureLeague.h"
#include "support/MiniLeague.h"
#include "team/AutoRoster.h"
#include "team/TeamState.h"

namespace {

using namespace tvk;

// A loaded 16-team fixture league with the services a game needs.
struct BenchLeague {
    testing::FixtureLeague fixture{testing::SixteenTeams(7)};
    core::LeagueState state = testing::MiniState(fixture.AppDir());
    platform::ScriptedUi ui;
    platform::FixedClock clock{platform::DateTime{}};
    team::TeamState team;
    sim::GameSession session{12345};
    sim::GameServices services{state, ui, clock, team, session};

    BenchLeague() {
        state.LastLeague = fixture.Base();
        state.LeagueName = fixture.Spec().BaseName;
        core::LoadServices load;
        if (core::LoadLg(state, ui, load, fixture.Base()) != core::LoadResult::Loaded)
            throw std::runtime_error("fixture league did not load");
        session.MultiDayRun = true;
        // Every team gets its roster and lines once, as its first game would give them.
        for (std::uint8_t t = 0; t < 16; ++t) {
            core::loadteam(state, t, 0);
            state.CurrentTeam = t;
            if (!team::AutoRoster(state, team, ui, clock, 0, 1))
                throw std::runtime_error("automatic roster failed");
        }
    }
};

void EngineAlone(benchmark::State& bench) {
    BenchLeague league;
    int game = 0;
    for (auto _ : bench) {
        const int visitor = game % 16, home = (game / 16 + visitor + 1) % 16;
        ++game;
        auto& state = league.state;
        core::loadteam(state, static_cast<std::uint8_t>(visitor), 0);
        core::loadteam(state, static_cast<std::uint8_t>(home), 1);
        sim::GameSides sides;
        sides.League = &state.League;
        sides.TeamIndex = {visitor, home};
        sides.Teams = {&state.Teams[visitor], &state.Teams[home]};
        sides.Roster = {state.RosterBuffer[0].data(), state.RosterBuffer[1].data()};
        auto engine = std::make_unique<sim::GameEngine>(sides, league.session,
                                                        league.session.Master.NextSeed());
        benchmark::DoNotOptimize(engine->Play());
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(EngineAlone)->Unit(benchmark::kMicrosecond);

void CountedGame(benchmark::State& bench) {
    BenchLeague league;
    int game = 0;
    for (auto _ : bench) {
        const int visitor = game % 16, home = (game / 16 + visitor + 1) % 16;
        ++game;
        league.session.CurrentGameNumber = game;
        benchmark::DoNotOptimize(sim::PlayGame(league.services, visitor, home));
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(CountedGame)->Unit(benchmark::kMicrosecond);

}  // namespace

// Games per second of the engine: the game alone (set-up to final whistle on teams already in
// memory) and the fully counted game (teams loaded, results, box score, both teams saved), on a
// 16-team fixture league.
#include <benchmark/benchmark.h>

#include <array>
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
    core::LeagueState state = fixture.Load();
    platform::ScriptedUi ui;
    platform::FixedClock clock{platform::DateTime{}};
    team::TeamState team;
    sim::GameSession session{12345};
    sim::GameServices services{state, ui, clock, team, session};

    // Each team's roster as its first game would find it, for games played in memory.
    std::array<core::RosterSlot, 16> rosters{};

    BenchLeague() {
        session.MultiDayRun = true;
        // Every team gets its roster and lines once, as its first game would give them.
        for (std::uint8_t t = 0; t < 16; ++t) {
            core::loadteam(state, t, 0);
            state.CurrentTeam = t;
            if (!team::AutoRoster(state, team, ui, clock, 0, 1))
                throw std::runtime_error("automatic roster failed");
            rosters[t] = state.RosterBuffer[0];
        }
    }
};

// The engine alone: from the game's set-up (effective ratings, dressed players, first units) to
// the final whistle, on rosters held in memory; reading and writing the team files belongs to the
// counted game. What a game changes in the rosters stays for the next.
void EngineAlone(benchmark::State& bench) {
    BenchLeague league;
    auto& state = league.state;
    int game = 0;
    for (auto _ : bench) {
        const int visitor = game % 16, home = (game / 16 + visitor + 1) % 16;
        ++game;
        sim::GameSides sides;
        sides.League = &state.League;
        sides.TeamIndex = {visitor, home};
        sides.Teams = {&state.Teams[visitor], &state.Teams[home]};
        sides.Roster = {league.rosters[visitor].data(), league.rosters[home].data()};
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

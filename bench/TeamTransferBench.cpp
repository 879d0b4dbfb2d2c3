// loadteam and SaveTeam on a 30-team league: each game loads two teams and saves them back, so a
// season of 1,230 games needs them to take well under a millisecond.
#include <benchmark/benchmark.h>

#include "core/LeagueLoad.h"
#include "core/TeamTransfer.h"
#include "platform/ui/ScriptedUi.h"
#include "support/FixtureLeague.h"
#include "support/MiniLeague.h"

namespace {

using namespace tvk;

struct Loaded {
    testing::FixtureLeague fixture{testing::ThirtyTeams(1)};
    core::LeagueState state = fixture.Load();
};

void BM_LoadTeam(benchmark::State& bench) {
    Loaded league;
    std::uint8_t t = 0;
    for (auto _ : bench) {
        core::loadteam(league.state, t, 0);
        t = static_cast<std::uint8_t>((t + 1) % 30);
    }
}
BENCHMARK(BM_LoadTeam);

void BM_SaveTeam(benchmark::State& bench) {
    Loaded league;
    core::loadteam(league.state, 7, 0);
    for (auto _ : bench) benchmark::DoNotOptimize(core::SaveTeam(league.state, 7, 0));
}
BENCHMARK(BM_SaveTeam);

}  // namespace

// Powers of ratings computed once (and kept from game to game in the session) give the very games
// that computing them at each use gives.
#include <gtest/gtest.h>

#include <memory>

#include "SimTeams.h"

namespace tvk::sim::test {
namespace {

TEST(PowerCache, SameGamesBitForBit) {
    // One session per way, so that later games find the terms of earlier ones; the rosters carry
    // what each game changes in them into the next.
    TwoTeams cachedTeams, directTeams;
    // Coach terms and a multi-day run exercise the rating changes and the goalie floors.
    cachedTeams.League.CoachAffectsPlay = directTeams.League.CoachAffectsPlay = core::kTrue16;
    cachedTeams.Session.MultiDayRun = directTeams.Session.MultiDayRun = true;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameSides cachedSides = cachedTeams.Sides(), directSides = directTeams.Sides();
        if (seed % 2 == 0)
            cachedSides.Coach[1] = directSides.Coach[1] = CoachRatings{95, 40, 80, 60};
        auto cached = std::make_unique<GameEngine>(cachedSides, cachedTeams.Session, seed);
        auto direct = std::make_unique<GameEngine>(directSides, directTeams.Session, seed);
        direct->CachePowers(false);
        const GameResult a = cached->Play();
        const GameResult b = direct->Play();
        EXPECT_EQ(a.VisitorScore, b.VisitorScore);
        EXPECT_EQ(a.HomeScore, b.HomeScore);
        EXPECT_EQ(a.OvertimeCode, b.OvertimeCode);
        EXPECT_TRUE(cached->GameTeam[0] == direct->GameTeam[0]);
        EXPECT_TRUE(cached->GameTeam[1] == direct->GameTeam[1]);
        EXPECT_EQ(cached->ScoringSummary, direct->ScoringSummary);
        EXPECT_EQ(cached->GameNotes, direct->GameNotes);
        EXPECT_EQ(cached->Generator().NextSeed(), direct->Generator().NextSeed());
    }
}

}  // namespace
}  // namespace tvk::sim::test

// Games with broken or thin line-ups still play to their end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "SimTeams.h"

namespace tvk::sim::test {
namespace {

// Plays games from ten damaged line-ups and rosters, in the regular season and the playoffs, over
// eight seeds each. Each Lineup's change is applied to a fresh TwoTeams before the engine starts.
// Every game must be played and must not end level. Each side's goalie place must stay below
// kPlaces. Every on-ice slot not holding kNobody must be among the first five and name a place
// below kPlaces whose PlayerState is kOnIce.
struct Lineup {
    const char* name;
    std::function<void(TwoTeams&)> change;
};

// Calls f for each unit from first to last inclusive; nothing runs when last is below first.
void ForUnits(int first, int last, const std::function<void(int)>& f) {
    for (int u = first; u <= last; ++u) f(u);
}

const Lineup kLineups[] = {
    {"no wings",
     [](TwoTeams& t) {
         // Sets entries 1 and 2 of team 0's units 0 to 11 to 255, the value the empty-units case
         // fills whole units with.
         ForUnits(0, 11, [&](int u) { t.Teams[0].Lines[u][1] = t.Teams[0].Lines[u][2] = 255; });
     }},
    {"units of three",
     [](TwoTeams& t) {
         for (auto& team : t.Teams)
             ForUnits(0, 9, [&](int u) { team.Lines[u] = {team.Lines[u][0], 14, 15, 255, 255}; });
     }},
    {"all ratings zero",
     [](TwoTeams& t) {
         for (auto& roster : t.Roster)
             for (auto& p : roster) SetAllRatings(p, 0);
     }},
    {"all ratings 255",
     [](TwoTeams& t) {
         for (auto& p : t.Roster[1]) SetAllRatings(p, 255);
     }},
    {"empty units",
     [](TwoTeams& t) { ForUnits(0, 11, [&](int u) { t.Teams[1].Lines[u].fill(255); }); }},
    {"line entries out of range",
     [](TwoTeams& t) {
         // Covers unit 12 as well, one past the 0 to 11 the other cases touch, and writes 77 and
         // 50 into entries 0 and 3.
         ForUnits(0, 12, [&](int u) {
             t.Teams[0].Lines[u][0] = 77;
             t.Teams[0].Lines[u][3] = 50;
         });
     }},
    {"starting goalie injured, no extra skater",
     [](TwoTeams& t) {
         t.Roster[0][kGoalie1].Status = core::MakeStatus(core::kDressed, 3);
         // Clears entry 1 of unit 12 along with hurting kGoalie1, so no replacement sits in that
         // spot.
         t.Teams[0].Lines[12][1] = 255;
     }},
    {"nobody dressed",
     [](TwoTeams& t) {
         for (auto& p : t.Roster[1]) p.Status = core::kScratched;
     }},
    {"one goalie, skaters injured",
     [](TwoTeams& t) {
         t.Roster[0][kGoalie2].Status = core::kScratched;
         for (int p = kFirstCentre; p < kFirstCentre + 8; ++p)
             t.Roster[0][p].Status = core::MakeStatus(core::kDressed, 2);
     }},
    {"tired and rough",
     [](TwoTeams& t) {
         for (auto& roster : t.Roster)
             for (auto& p : roster) {
                 p.Condition = 40;
                 p.Discipline = 0;
                 p.Durability = 0;
             }
     }},
};

TEST(DegenerateLineups, GamesEnd) {
    for (const Lineup& lineup : kLineups) {
        for (const bool playoffs : {false, true}) {
            for (std::uint64_t seed = 1; seed <= 8; ++seed) {
                SCOPED_TRACE(std::string(lineup.name) + (playoffs ? " playoffs" : "") + " seed " +
                             std::to_string(seed));
                TwoTeams t;
                t.League.InPlayoffs = core::ToBool16(playoffs);
                lineup.change(t);
                // A fresh engine for each run keeps earlier line-ups and seeds from carrying over;
                // the seed is passed on so each run is repeatable.
                auto engine = std::make_unique<GameEngine>(t.Sides(), t.Session, seed);
                const GameResult result = engine->Play();
                EXPECT_TRUE(result.Played);
                EXPECT_NE(result.VisitorScore, result.HomeScore);
                for (int side = 0; side < 2; ++side) {
                    const GameTeamRec& g = engine->GameTeam[side];
                    EXPECT_LT(g.GoalieOnIce, kPlaces);
                    for (int s = 0; s < 6; ++s) {
                        const std::uint8_t p = g.OnIce[s];
                        if (p == kNobody) continue;
                        // ASSERT stops the test at once if a sixth slot holds a player, since only
                        // slots 0 to 4 may.
                        ASSERT_LT(s, 5);
                        ASSERT_LT(p, kPlaces);
                        EXPECT_EQ(g.PlayerState[p], kOnIce) << "slot " << s;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tvk::sim::test

// A team's rest day, player by player.
#include <gtest/gtest.h>

#include <vector>

#include "core/LeagueState.h"
#include "platform/Random.h"
#include "season/RestDay.h"

namespace tvk::season {
namespace {

// Each case is one roster place of team 0. A player below condition 100 with no recovery pending
// draws once and gains a point only when the draw falls below his endurance, so 59 against 60
// gives 81 but 60 gives nothing. A recovery draw adds its value instead: F goes from 73 to 77 with
// status 103 lowered to 102.
TEST(RestDay, EachPlayerRecoversOrRestsByHisState) {
    struct Case {
        const char* what;
        const char* name;
        int status, condition, endurance;
        std::vector<float> draws;  // what the player draws, in order
        int conditionAfter, statusAfter;
    };
    using platform::Random;
    const std::vector<Case> cases = {
        {"draw below endurance gains a point",
         "A",
         200,
         80,
         60,
         {Random::DrawFor(59, 100)},
         81,
         200},
        {"draw equal to endurance gains nothing",
         "B",
         100,
         80,
         60,
         {Random::DrawFor(60, 100)},
         80,
         100},
        {"endurance 1 never gains", "C", 0, 50, 1, {Random::DrawFor(1, 100)}, 50, 0},
        {"condition 100 stays 100", "D", 200, 100, 99, {}, 100, 200},
        // The lowest class recovers by Rand(1): one point, and no condition draw.
        {"an injured player takes the recovery step only", "E", 106, 20, 99, {0.5f}, 21, 106},
        {"a recovery that lowers the class", "F", 103, 73, 99, {Random::DrawFor(4, 4)}, 77, 102},
        {"an empty place is passed over", "", 201, 70, 99, {}, 70, 201},
    };
    core::LeagueState state;
    platform::Random random(3);
    std::vector<float> draws;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        core::PlayerRec& p = state.RosterBuffer[0][i];
        p.Name = cases[i].name;
        // A name of 22 zero characters marks an empty roster place.
        if (p.Name.empty()) p.Name = core::ZeroText(22);
        p.Status = static_cast<std::uint8_t>(cases[i].status);
        p.Condition = static_cast<std::uint8_t>(cases[i].condition);
        p.Endurance = static_cast<std::uint8_t>(cases[i].endurance);
        draws.insert(draws.end(), cases[i].draws.begin(), cases[i].draws.end());
    }
    // Draws are chained in roster order, so a player taking more or fewer draws than his case
    // lists shifts every later player's draws. ScriptedLeft 0 then checks that none is left over.
    random.Script(draws);

    RestDay(state, random, 9);

    EXPECT_EQ(random.ScriptedLeft(), 0u);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(state.RosterBuffer[0][i].Condition, cases[i].conditionAfter) << cases[i].what;
        EXPECT_EQ(state.RosterBuffer[0][i].Status, cases[i].statusAfter) << cases[i].what;
    }
}

}  // namespace
}  // namespace tvk::season

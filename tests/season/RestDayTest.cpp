// A team's rest day, player by player.
#include <gtest/gtest.h>

#include "SeasonDoubles.h"
#include "season/RestDay.h"

namespace tvk::season {
namespace {

TEST(RestDay, EachPlayerRecoversOrRestsByHisState) {
    struct Case {
        const char* what;
        const char* name;
        int status, condition, endurance;
        int draw;  // Rand(100) for this player; 0 = no draw expected
        int conditionAfter;
        bool recovery;
    };
    const std::vector<Case> cases = {
        {"draw below endurance gains a point", "A", 200, 80, 60, 59, 81, false},
        {"draw equal to endurance gains nothing", "B", 100, 80, 60, 60, 80, false},
        {"endurance 1 never gains", "C", 0, 50, 1, 1, 50, false},
        {"condition 100 stays 100", "D", 200, 100, 99, 0, 100, false},
        {"an injured player takes the recovery step only", "E", 203, 70, 99, 0, 70, true},
        {"an empty place is passed over", "", 201, 70, 99, 0, 70, false},
    };
    testing::EventLog log;
    testing::ScriptedEngine engine(log);
    core::LeagueState state;
    platform::Random random(3);
    std::vector<float> draws;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        core::PlayerRec& p = state.RosterBuffer[0][i];
        p.Name = cases[i].name;
        if (p.Name.empty()) p.Name = core::ZeroText(22);
        p.Status = static_cast<std::uint8_t>(cases[i].status);
        p.Condition = static_cast<std::uint8_t>(cases[i].condition);
        p.Endurance = static_cast<std::uint8_t>(cases[i].endurance);
        if (cases[i].draw != 0) draws.push_back(platform::Random::DrawFor(cases[i].draw, 100));
    }
    random.Script(draws);

    RestDay(state, random, engine, 9);

    EXPECT_EQ(random.ScriptedLeft(), 0u);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(state.RosterBuffer[0][i].Condition, cases[i].conditionAfter) << cases[i].what;
        const bool recovered =
            std::find(log.begin(), log.end(), "recover 9 0 " + std::to_string(i)) != log.end();
        EXPECT_EQ(recovered, cases[i].recovery) << cases[i].what;
    }
}

}  // namespace
}  // namespace tvk::season

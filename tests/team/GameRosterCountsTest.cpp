// Which stored game rosters the automatic roster must set before a game: the complete one and the
// ones the games or the automatic roster leave are played as they stand, the ones only a lines
// file or an edit can leave are not.
#include <gtest/gtest.h>

#include <functional>

#include "RosterBuilder.h"
#include "team/GameRoster.h"

namespace tvk::team {
namespace {

using core::kDressed, core::kFarm, core::kScratched;
using testing::Player;
using testing::RosterBuilder;

// 4 C, 4 LW, 4 RW, 6 D, 2 G dressed in places 0-19; on the farm a healthy centre (20), goalie (21)
// and two right wings (23, 24); an injured centre on the scratches (22).
struct Team {
    core::LeagueState state;
    // Places follow the order of the Add calls, so the groups fill places 0-19 and the five extra
    // players take places 20-24.
    Team() {
        RosterBuilder b(state, 0);
        const std::pair<std::uint8_t, int> groups[] = {{core::kCentre, 4},
                                                       {core::kLeftWing, 4},
                                                       {core::kRightWing, 4},
                                                       {core::kDefenceman, 6},
                                                       {core::kGoalie, 2}};
        for (const auto& [position, count] : groups)
            for (int i = 0; i < count; ++i) b.Add(Player("Dressed", position, 60, kDressed));
        b.Add(Player("Farm Centre", core::kCentre, 60, kFarm));
        b.Add(Player("Farm Goalie", core::kGoalie, 60, kFarm));
        b.Add(Player("Hurt Centre", core::kCentre, 60, core::MakeStatus(kScratched, 2)));
        b.Add(Player("Farm Wing", core::kRightWing, 60, kFarm));
        b.Add(Player("Farm Wing", core::kRightWing, 60, kFarm));
    }
    // Only Status changes, so a Suspension set beforehand stays as it is.
    void Set(std::initializer_list<std::size_t> places, std::uint8_t status) {
        for (std::size_t p : places) state.RosterBuffer[0][p].Status = status;
    }
};

// These follow from the add order: four centres put kLW1 at 4, twelve forwards put kD1 at 12, and
// eighteen skaters put kG1 at 18.
constexpr std::size_t kC1 = 0, kC3 = 2, kC4 = 3, kLW1 = 4, kD1 = 12, kG1 = 18, kG2 = 19,
                      kFarmCentre = 20, kFarmGoalie = 21, kFarmWing = 23, kFarmWing2 = 24;

TEST(RosterNeedsCompleting, OnlyAnExcessOrAGapTheTeamCouldFillFromItsFarm) {
    // A scratched status built by MakeStatus with 1. The hurt centre in the fixture uses 2.
    const std::uint8_t hurt = core::MakeStatus(kScratched, 1);
    struct Case {
        const char* what;
        std::function<void(Team&)> change;
        bool needs;
    };
    const Case cases[] = {
        {"the complete roster", [](Team&) {}, false},
        {"every player on the farm",
         [](Team& t) {
             // Only players who are not injured move, so the hurt centre at 22 stays on the
             // scratches.
             for (auto& player : t.state.RosterBuffer[0])
                 if (!core::IsInjured(player.Status)) player.Status = kFarm;
         },
         true},
        {"one skater dressed",
         [](Team& t) {
             for (auto& player : t.state.RosterBuffer[0])
                 if (!core::IsInjured(player.Status)) player.Status = kFarm;
             t.Set({kLW1}, kDressed);
         },
         true},
        {"22 dressed",
         [](Team& t) {
             // 20 dressed plus places 20 and 23 gives 22, an excess.
             t.Set({kFarmCentre, kFarmWing}, kDressed);
         },
         true},
        {"three goalies dressed",
         [](Team& t) {
             // Scratching a centre keeps the count at 20, so the only fault left is the third
             // goalie.
             t.Set({kFarmGoalie}, kDressed);
             t.Set({kC1}, kScratched);
         },
         true},
        {"no goalie dressed while one is healthy",
         [](Team& t) {
             // 18 dressed and no goalie, while the farm goalie at 21 is healthy.
             t.Set({kG1, kG2}, kScratched);
         },
         true},
        {"a player a game suspended sits on the scratches",
         [](Team& t) {
             // Dressed drops to 19, yet the scratched defenceman does not call for completing,
             // whether or not he is suspended.
             t.Set({kD1}, kScratched);
             t.state.RosterBuffer[0][kD1].Suspension = 2;
         },
         false},
        {"a player back from a suspension still on the scratches",
         [](Team& t) { t.Set({kD1}, kScratched); }, false},
        {"19 dressed, a gap only the farm can fill", [](Team& t) { t.Set({kD1}, kFarm); }, true},
        {"two centres and 19 dressed, nobody healthy left to dress",
         [=](Team& t) {
             // Traced: 18 dressed, plus wing 23 makes 19, with two centres. Places 20 and 24 get a
             // farm status built with 2. That leaves goalie 21 as the only healthy farm player,
             // and two goalies are already dressed.
             t.Set({kC3, kC4}, hurt);
             t.Set({kFarmCentre, kFarmWing2}, core::MakeStatus(kFarm, 2));
             t.Set({kFarmWing}, kDressed);
         },
         false},
        {"two centres dressed while a healthy one is on the farm",
         [](Team& t) {
             // The count stays at 20 with only 2 centres, and the farm centre at 20 is healthy.
             t.Set({kC3, kC4}, kFarm);
             t.Set({kFarmWing, kFarmWing2}, kDressed);
         },
         true},
    };
    for (const Case& c : cases) {
        // A fresh Team for each case keeps one case's changes out of the next.
        Team t;
        c.change(t);
        EXPECT_EQ(RosterNeedsCompleting(t.state.RosterBuffer[0]), c.needs) << c.what;
    }
}

}  // namespace
}  // namespace tvk::team

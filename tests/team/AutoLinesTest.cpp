// Automatic lines: the unit-by-unit choice of BestPlayer and the line block written to the team.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "RosterBuilder.h"
#include "core/LeagueState.h"
#include "team/AutoLines.h"
#include "team/TeamState.h"

namespace tvk::team {
namespace {

using enum core::PositionCode;
using core::kDressed, core::kFarm, core::kScratched, core::kTeamPlaces;

using testing::Player;
using testing::RosterBuilder;

// Twenty dressed players whose ratings rank them plainly: C 80/70/60 (places 0-2), LW 79/69/59
// (3-5), RW 78/68/58 (6-8), nine D 75 down to 67 (9-17), G 80/70 (18, 19); then a farm centre
// and a dressed but injured centre, both better than anybody dressed (20, 21).
void DressedTwenty(core::LeagueState& state, std::uint8_t Tm) {
    RosterBuilder b(state, Tm);
    for (std::uint8_t pos : {kCentre, kLeftWing, kRightWing})
        for (int k = 0; k < 3; ++k)
            b.Add(Player("F", pos, static_cast<std::uint8_t>(80 - pos - 10 * k), kDressed));
    for (int k = 0; k < 9; ++k)
        b.Add(Player("D", kDefenceman, static_cast<std::uint8_t>(75 - k), kDressed));
    b.Add(Player("G1", kGoalie, 80, kDressed));
    b.Add(Player("G2", kGoalie, 70, kDressed));
    b.Add(Player("Farm C", kCentre, 99, kFarm));
    b.Add(Player("Hurt C", kCentre, 99, core::MakeStatus(kDressed, 1)));
}

TEST(AutoLines, BuildsEveryUnitOfADressedTwenty) {
    core::LeagueState state;
    TeamState team;
    DressedTwenty(state, 1);
    for (auto& unit : team.LineBuffer) unit.fill(77);

    ASSERT_TRUE(AutoLines(state, team, 1, 0));

    // Lines 1-3 take nine different forwards and six different defencemen; line 4 repeats the
    // best forward of each position, since only three of each are dressed, and takes the next
    // two defencemen. Unused slots keep 0 in the buffer.
    const LineBlock expected{{
        {0, 3, 6, 9, 10},   // even strength 1
        {1, 4, 7, 11, 12},  // even strength 2
        {2, 5, 8, 13, 14},  // even strength 3
        {0, 3, 6, 15, 16},  // even strength 4
        {0, 3, 6, 9, 10},   // power play 5 on 4, 1
        {1, 4, 7, 11, 12},  // power play 5 on 4, 2
        {0, 3, 9, 10, 0},   // power play 4 on 3, 1
        {1, 4, 11, 12, 0},  // power play 4 on 3, 2
        {0, 3, 9, 10, 0},   // penalty kill 4 on 5, 1
        {1, 4, 11, 12, 0},  // penalty kill 4 on 5, 2
        {0, 9, 10, 0, 0},   // penalty kill 3 on 5, 1
        {1, 11, 12, 0, 0},  // penalty kill 3 on 5, 2
        {18, 0, 0, 3, 6},   // goalie, extra skater, three shooters
    }};
    for (std::size_t u = 0; u < expected.size(); ++u)
        EXPECT_EQ(team.LineBuffer[u], expected[u]) << "unit " << u;
}

TEST(AutoLines, ConditionOneIsNeededToTouchTheTeam) {
    core::LeagueState state;
    TeamState team;
    DressedTwenty(state, 0);
    state.Teams[0].Lines[0][0] = 42;

    ASSERT_TRUE(AutoLines(state, team, 0, 0));
    EXPECT_EQ(state.Teams[0].Lines[0][0], 42);
    EXPECT_EQ(state.Teams[0].LinesValid, 0);
    EXPECT_FALSE(state.LeagueChanged);
}

struct BestPlayerCase {
    const char* what;
    std::vector<core::PlayerRec> roster;
    std::vector<std::uint8_t> usedInUnit;
    std::uint8_t pos;
    std::uint8_t style;
    std::uint8_t expected;
};

void PrintTo(const BestPlayerCase& c, std::ostream* os) {
    *os << c.what;
}

class BestPlayerTable : public ::testing::TestWithParam<BestPlayerCase> {};

TEST_P(BestPlayerTable, ChoosesThePlace) {
    const BestPlayerCase& c = GetParam();
    core::LeagueState state;
    RosterBuilder b(state, 0);
    for (const auto& p : c.roster) b.Add(p);
    LineFlags flags;
    for (std::uint8_t i : c.usedInUnit) flags.UsedInUnit[i] = true;

    const std::uint8_t got = BestPlayer(state, flags, 0, c.pos, c.style);

    EXPECT_EQ(got, c.expected) << c.what;
    if (got != kNoPlace) {
        EXPECT_TRUE(flags.UsedInUnit[got] && flags.UsedInGroup[got]) << c.what;
    } else {
        EXPECT_EQ(std::count(flags.UsedInGroup.begin(), flags.UsedInGroup.end(), true), 0);
    }
}

core::PlayerRec WithCondition(core::PlayerRec p, std::uint8_t condition) {
    p.Condition = condition;
    return p;
}

core::PlayerRec DefencemanWhoCannotShoot(std::uint8_t status) {
    core::PlayerRec p = Player("D", kDefenceman, 60, status);
    p.Scoring = p.PuckControl = 0;  // shooting rating -5
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BestPlayerTable,
    ::testing::Values(
        BestPlayerCase{"equal ratings: the lower place",
                       {Player("A", kCentre, 70, kDressed), Player("B", kCentre, 70, kDressed)},
                       {},
                       kCentre,
                       kOffence,
                       0},
        BestPlayerCase{"a dressed but injured player is passed over while a healthy one is free",
                       {Player("Hurt", kCentre, 99, core::MakeStatus(kDressed, 3)),
                        Player("Fit", kCentre, 50, kDressed)},
                       {},
                       kCentre,
                       kOffence,
                       1},
        BestPlayerCase{
            "no dressed wing free: the forward of any status with the best overall",
            {Player("C", kCentre, 80, kDressed), Player("Farm RW", kRightWing, 90, kFarm),
             Player("Hurt C", kCentre, 70, core::MakeStatus(kDressed, 4))},
            {0},
            kLeftWing,
            kDefence,
            1},
        BestPlayerCase{
            "no dressed goalie: the goalie of any status in the best condition",
            {WithCondition(Player("Farm G", kGoalie, 90, kFarm), 90),
             WithCondition(Player("Hurt G", kGoalie, 40, core::MakeStatus(kDressed, 5)), 95)},
            {},
            kGoalie,
            kOverall,
            1},
        BestPlayerCase{"the only forward is already in the unit: no empty place stands in",
                       {Player("C", kCentre, 80, kDressed), Player("D", kDefenceman, 80, kDressed)},
                       {0},
                       kLeftWing,
                       kOffence,
                       kNoPlace},
        BestPlayerCase{"a shooting rating below 1 never wins",
                       {DefencemanWhoCannotShoot(kDressed), Player("G", kGoalie, 80, kDressed)},
                       {},
                       kAnySkater,
                       kShooting,
                       kNoPlace},
        BestPlayerCase{"any skater leaves the goalie out",
                       {Player("G", kGoalie, 99, kDressed), Player("RW", kRightWing, 40, kDressed)},
                       {},
                       kAnySkater,
                       kOverall,
                       1}));

TEST(AutoLines, ARosterOfOneForwardLeavesTheWingsEmpty) {
    core::LeagueState state;
    TeamState team;
    RosterBuilder b(state, 0);
    b.Add(Player("C", kCentre, 70, kDressed));
    for (int k = 0; k < 6; ++k) b.Add(Player("D", kDefenceman, 60, kDressed));
    b.Add(Player("G", kGoalie, 70, kDressed));

    ASSERT_TRUE(AutoLines(state, team, 0, 0));

    for (std::size_t u = 0; u < 12; ++u) {
        EXPECT_EQ(team.LineBuffer[u][0], 0) << "unit " << u;  // the one centre
        for (std::size_t p = 0; p < 5; ++p) {
            const std::uint8_t place = team.LineBuffer[u][p];
            EXPECT_TRUE(place < 8 || place == kNoPlace) << "unit " << u << " slot " << p;
        }
    }
    EXPECT_EQ(team.LineBuffer[0][1], kNoPlace);  // left wing
    EXPECT_EQ(team.LineBuffer[0][2], kNoPlace);  // right wing
    EXPECT_EQ(team.LineBuffer[6][1], kNoPlace);  // the 4-on-3 wing
}

}  // namespace
}  // namespace tvk::team

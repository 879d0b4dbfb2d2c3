// Automatic roster: BestAvailable, PromoteMinor and the twenty picks of AutoRoster.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <vector>

#include "RosterBuilder.h"
#include "TeamFiles.h"
#include "platform/Clock.h"
#include "platform/ui/ScriptedUi.h"
#include "team/AutoRoster.h"
#include "team/LineTransfer.h"
#include "team/RosterTransfer.h"

namespace tvk::team {
namespace {

using enum core::PositionCode;
using core::kDressed, core::kFarm, core::kScratched, core::kTeamPlaces;

using testing::Checker;
using testing::Player;
using testing::Scorer;

// Suspension also holds the holdout and personal-reasons codes, so one helper builds all three
// kinds of player who sit out.
core::PlayerRec Suspended(core::PlayerRec p, std::uint8_t games) {
    p.Suspension = games;
    return p;
}

core::PlayerRec Leaving(core::PlayerRec p) {
    p.ReleasePending = 1;
    return p;
}

// A roster put into slot 0 with its working levels rebuilt as AutoRoster starts from them.
struct Slot {
    // The search functions read the working levels in `team`, which ResetFlags rebuilds from
    // roster slot 0; without that call they would see a default TeamState rather than the roster.
    core::LeagueState state;
    TeamState team;
    explicit Slot(const std::vector<core::PlayerRec>& players) {
        testing::RosterBuilder b(state, 0);
        for (const auto& p : players) b.Add(p);
        ResetFlags(state, team, 0);
    }
};

// One case type serves both tables: a name shown on failure, the roster in place order, the
// position searched and the expected place.
struct ChoiceCase {
    const char* what;
    std::vector<core::PlayerRec> roster;
    std::uint8_t pos;
    std::uint8_t kind;  // rating kind of BestAvailable; unused for PromoteMinor
    std::uint8_t expected;
};

// gtest prints each parameter through this, so a failure names its case.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.what;
}

class BestAvailableTable : public ::testing::TestWithParam<ChoiceCase> {};

// Each case gets its own fresh Slot, so no case sees another's roster.
TEST_P(BestAvailableTable, ChoosesThePlace) {
    const ChoiceCase& c = GetParam();
    Slot s(c.roster);
    EXPECT_EQ(BestAvailable(s.state, s.team, 0, c.pos, c.kind), c.expected) << c.what;
}

// Players made without a status are the free pros these searches choose from, as the
// third-from-last and the last cases show.
INSTANTIATE_TEST_SUITE_P(
    Cases, BestAvailableTable,
    ::testing::Values(
        ChoiceCase{"equal ratings: the lower place",
                   {Player("A", kLeftWing, 60), Player("B", kLeftWing, 60)},
                   kLeftWing,
                   kByOverall,
                   0},
        ChoiceCase{"by offence",
                   {Checker("A", kCentre, 60), Scorer("B", kCentre, 60)},
                   kCentre,
                   kByOffence,
                   1},
        ChoiceCase{"by defence",
                   {Scorer("A", kCentre, 60), Checker("B", kCentre, 60)},
                   kCentre,
                   kByDefence,
                   1},
        ChoiceCase{
            "suspended players sit out, holdouts and personal reasons too",
            {Suspended(Player("A", kDefenceman, 90), 1),
             Suspended(Player("B", kDefenceman, 90), core::kPersonalReasons),
             Suspended(Player("C", kDefenceman, 90), core::kHoldout), Player("D", kDefenceman, 50)},
            kDefenceman,
            kByDefence,
            3},
        ChoiceCase{"injured, farm and dressed players are not free pros",
                   {Player("A", kRightWing, 90, core::MakeStatus(kScratched, 2)),
                    Player("B", kRightWing, 90, kDressed), Player("C", kRightWing, 50)},
                   kRightWing,
                   kByOffence,
                   2},
        ChoiceCase{"a player whose release is pending is not dressed",
                   {Leaving(Player("A", kGoalie, 90)), Player("B", kGoalie, 50)},
                   kGoalie,
                   kByOverall,
                   1},
        ChoiceCase{
            "any skater: the best pro of any position but goalie",
            {Player("G", kGoalie, 99), Player("D", kDefenceman, 70), Player("C", kCentre, 71)},
            kAnySkater,
            kByOverall,
            2},
        ChoiceCase{"no free pro of the position: promoted from the farm",
                   {Player("C", kCentre, 90), Player("Farm LW", kLeftWing, 40, kFarm)},
                   kLeftWing,
                   kByOffence,
                   1}));

class PromoteMinorTable : public ::testing::TestWithParam<ChoiceCase> {};

// PromoteMinor takes no rating kind, so every case here leaves `kind` at 0.
TEST_P(PromoteMinorTable, ChoosesThePlace) {
    const ChoiceCase& c = GetParam();
    Slot s(c.roster);
    EXPECT_EQ(PromoteMinor(s.state, s.team, 0, c.pos), c.expected) << c.what;
}

// Traces: in the first case the suspended and the injured defencemen are passed over and the farm
// centre has the wrong position, so 70 beats 60 at place 4. In the second there is no farm
// defenceman, so the suspended right wing's 80 beats the centre's 60 and the goalie is left out.
// In the fifth, the scratched pro is not on the farm, so the farm defenceman is picked in the
// second search.
INSTANTIATE_TEST_SUITE_P(
    Cases, PromoteMinorTable,
    ::testing::Values(
        ChoiceCase{"the best healthy unsuspended farm player of the position",
                   {Suspended(Player("Susp D", kDefenceman, 99, kFarm), 2),
                    Player("Hurt D", kDefenceman, 99, core::MakeStatus(kFarm, 3)),
                    Player("Farm C", kCentre, 95, kFarm), Player("Farm D", kDefenceman, 60, kFarm),
                    Player("Better D", kDefenceman, 70, kFarm)},
                   kDefenceman,
                   0,
                   4},
        ChoiceCase{"no farm player of the position: the best farm skater, suspended or not",
                   {Player("Farm C", kCentre, 60, kFarm),
                    Suspended(Player("Susp RW", kRightWing, 80, kFarm), 5),
                    Player("Farm G", kGoalie, 99, kFarm)},
                   kDefenceman,
                   0,
                   1},
        ChoiceCase{"a goalie's place goes to a farm goalie first",
                   {Player("Farm C", kCentre, 99, kFarm), Player("Farm G", kGoalie, 50, kFarm)},
                   kGoalie,
                   0,
                   1},
        ChoiceCase{
            "no goalie anywhere: a farm skater stands in",
            {Player("Dressed G", kGoalie, 99, kDressed), Player("Farm LW", kLeftWing, 50, kFarm)},
            kGoalie,
            0,
            1},
        ChoiceCase{
            "any skater matches nobody in the first search",
            {Player("Pro C", kCentre, 90, kScratched), Player("Farm D", kDefenceman, 50, kFarm)},
            kAnySkater,
            0,
            1},
        ChoiceCase{"players whose release is pending are passed over",
                   {Leaving(Player("Farm D", kDefenceman, 90, kFarm)),
                    Leaving(Player("Farm C", kCentre, 90, kFarm)),
                    Player("Dressed", kCentre, 60, kDressed)},
                   kDefenceman,
                   0,
                   2},
        ChoiceCase{"nobody left: the lowest place already dressed",
                   {Player("Hurt", kCentre, 60, core::MakeStatus(kFarm, 4)),
                    Player("A", kGoalie, 60, kDressed), Player("B", kCentre, 60, kDressed)},
                   kCentre,
                   0,
                   1},
        ChoiceCase{"nobody dressed either: no player",
                   {Player("Hurt", kCentre, 60, core::MakeStatus(kFarm, 4))},
                   kCentre,
                   0,
                   kNoPlace}));

// Twenty healthy pros whose order is plain (C 80/75/70/65 in places 0-3, LW 79/74/69/64 in 4-7,
// RW 78/73/68 in 8-10, D 77/76/72/71/67/66/60 in 11-17, G 80/70 in 18-19), a third goalie dressed
// last game (20), and a farm centre, defenceman and goalie better than any pro (21-23).
std::vector<core::PlayerRec> FullTeam() {
    // Twenty-four players in places 0 to 23, added position by position so each position's best
    // player has its lowest place.
    std::vector<core::PlayerRec> r;
    for (int level : {80, 75, 70, 65}) r.push_back(Player("C", kCentre, level));
    for (int level : {79, 74, 69, 64}) r.push_back(Player("LW", kLeftWing, level));
    for (int level : {78, 73, 68}) r.push_back(Player("RW", kRightWing, level));
    for (int level : {77, 76, 72, 71, 67, 66, 60}) r.push_back(Player("D", kDefenceman, level));
    r.push_back(Player("G1", kGoalie, 80));
    r.push_back(Player("G2", kGoalie, 70));
    r.push_back(Player("G3", kGoalie, 50, kDressed));
    r.push_back(Player("Farm C", kCentre, 99, kFarm));
    r.push_back(Player("Farm D", kDefenceman, 90, kFarm));
    r.push_back(Player("Farm G", kGoalie, 90, kFarm));
    return r;
}

// Reads the working levels, not the roster records, because AutoRoster with condition 0 changes
// only those.
std::set<std::size_t> DressedPlaces(const TeamState& team) {
    std::set<std::size_t> dressed;
    for (std::size_t i = 0; i < kTeamPlaces; ++i)
        if (team.WorkingStatus[i] == kDressed) dressed.insert(i);
    return dressed;
}

// Both ends are included; Range(0, 19) has twenty places.
std::set<std::size_t> Range(std::size_t first, std::size_t last) {
    std::set<std::size_t> s;
    for (std::size_t i = first; i <= last; ++i) s.insert(i);
    return s;
}

// Unlike Slot, this calls no ResetFlags, since AutoRoster builds the working levels itself; the
// fixed clock makes each run see the same time.
struct RosterRun {
    core::LeagueState state;
    TeamState team;
    platform::ScriptedUi ui;
    platform::FixedClock clock{{2024, 1, 1, 12, 0, 0}};
    explicit RosterRun(const std::vector<core::PlayerRec>& players) {
        testing::RosterBuilder b(state, 0);
        for (const auto& p : players) b.Add(p);
    }
    // Slot 0 with condition 0. An ASSERT failure inside this helper only returns from Run, so a
    // test goes on to its own checks.
    void Run() { ASSERT_TRUE(AutoRoster(state, team, ui, clock, 0, 0)); }
};

TEST(AutoRoster, DressesTwentyProsAndLeavesTheFarmAlone) {
    RosterRun r(FullTeam());
    r.Run();
    // 4 C, 4 LW, 3 RW, 7 D and 2 G: exactly the twenty healthy pros.
    EXPECT_EQ(DressedPlaces(r.team), Range(0, 19));
    EXPECT_EQ(r.team.WorkingStatus[20], kScratched);  // dressed before, not picked again
    for (std::size_t farm : {21, 22, 23}) EXPECT_EQ(r.team.WorkingStatus[farm], kFarm);
    EXPECT_EQ(r.state.RosterBuffer[0][20].Status, kDressed);  // only the working levels change
}

TEST(AutoRoster, SuspendedAndInjuredProsSitOutAndTheFarmFillsIn) {
    std::vector<core::PlayerRec> team = FullTeam();
    // Places 0, 4 and 8 sit out for a holdout, personal reasons and a one-game suspension, and
    // place 11 is injured, leaving sixteen free pros: C 1-3, LW 5-7, RW 9 and 10, D 12-17, G 18
    // and 19.
    team[0].Suspension = core::kHoldout;
    team[4].Suspension = core::kPersonalReasons;
    team[8].Suspension = 1;
    team[11].Status = core::MakeStatus(kScratched, 2);
    RosterRun r(team);
    r.Run();

    // The third right wing is the best farm skater (the farm centre), the first extra skater the
    // farm defenceman; the last two extra picks find nobody and dress nobody new.
    std::set<std::size_t> expected = {1, 2, 3, 5, 6, 7, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19};
    // Sixteen pros plus two farm skaters make eighteen dressed, fewer than twenty.
    expected.insert({21, 22});
    EXPECT_EQ(DressedPlaces(r.team), expected);
    EXPECT_EQ(r.team.WorkingStatus[11], core::MakeStatus(kScratched, 2));
    // The farm goalie stays down because two healthy pro goalies are free.
    EXPECT_EQ(r.team.WorkingStatus[23], kFarm);
}

TEST(AutoRoster, WithoutProGoaliesTheFarmGoalieAndThenASkaterDress) {
    std::vector<core::PlayerRec> team = FullTeam();
    // All three pro goalies are out (two injured, one suspended).
    team[18].Status = core::MakeStatus(kScratched, 1);
    team[19].Suspension = 3;
    team[20].Status = core::MakeStatus(kScratched, 5);
    RosterRun r(team);
    r.Run();

    const std::set<std::size_t> dressed = DressedPlaces(r.team);
    // The farm goalie takes the first goalie's place, and the farm centre (99) takes the second;
    // with skaters 0 to 17 that makes twenty, so the farm defenceman (22) stays down.
    EXPECT_TRUE(dressed.count(23));  // the farm goalie
    EXPECT_TRUE(dressed.count(21));  // the best farm skater in the second goalie's place
    EXPECT_EQ(dressed.size(), 20u);
}

// Every search finds no place, and AutoRoster still returns true.
TEST(AutoRoster, AnEmptyTeamDressesNobody) {
    RosterRun r({});
    r.Run();
    EXPECT_TRUE(DressedPlaces(r.team).empty());
}

// The roster is built in slot 1 while CurrentTeam is 2, so condition 1 saves it to team 2's
// working copies: roster records 101 to 150 and team record 3.
TEST(AutoRoster, ConditionOneSavesTheRosterAndValidLinesWithoutTheLeavingPlayer) {
    testing::TeamFiles files(3);
    core::LeagueState& state = files.state;
    std::vector<core::PlayerRec> players = FullTeam();
    players.push_back(Leaving(Player("Star", kCentre, 99)));  // place 24
    testing::RosterBuilder b(state, 1);
    for (const auto& p : players) b.Add(p);
    state.CurrentTeam = 2;
    TeamState team;
    platform::ScriptedUi ui;
    platform::FixedClock clock{{2024, 1, 1, 12, 0, 0}};

    ASSERT_TRUE(AutoRoster(state, team, ui, clock, 1, 1));

    std::size_t dressed = 0;
    for (std::size_t i = 0; i < kTeamPlaces; ++i) {
        // Place i of team 2 is record 2 * 50 + i + 1.
        const auto p = files.ReadRecord<core::PlayerRec>(state.SwapRos, 2 * 50 + i + 1);
        if (p.Status == kDressed) ++dressed;
    }
    EXPECT_EQ(dressed, 20u);
    // Place 24 is record 125; the star whose release is pending is not in the saved roster.
    EXPECT_FALSE(core::HoldsPlayer(files.ReadRecord<core::PlayerRec>(state.SwapRos, 2 * 50 + 25)));
    const auto stored = files.ReadRecord<core::TeamRec>(state.SwapTms, 3);
    EXPECT_EQ(stored.LinesValid, core::kTrue16);
    for (std::size_t u = 0; u < 13; ++u)
        for (std::size_t p = 0; p < 5; ++p) {
            const std::uint8_t place = stored.Lines[u][p];
            // Slots that a unit does not use must hold kNoPlace; every other slot must point at a
            // place dressed in the roster buffer of slot 1.
            if (IsUnusedLineSlot(u, p)) {
                EXPECT_EQ(place, kNoPlace);
            } else {
                ASSERT_LT(place, kTeamPlaces) << "unit " << u << " slot " << p;
                EXPECT_EQ(state.RosterBuffer[1][place].Status, kDressed);
            }
        }
    // Saving with condition 1 marks the league as changed, which condition 0 does not.
    EXPECT_TRUE(state.LeagueChanged);
}

}  // namespace
}  // namespace tvk::team

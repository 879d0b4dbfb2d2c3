// Lines on the ice: unit rotation, special teams, substitutes, positions, roles and line values.
#include <gtest/gtest.h>

#include <functional>

#include "SimTeams.h"

namespace tvk::sim::test {
namespace {

// From unit 0, each forced change moves to the next even-strength unit in the order 1, 2, 0, 1, 3,
// 0, so unit 3 comes up only on every second pass. ChangeLine clears ForcedChange each time.
TEST(LinesOnIce, EvenStrengthRotation) {
    Rig rig;
    GameEngine& e = rig.Setup();
    std::vector<int> units;
    for (int i = 0; i < 10; ++i) {
        e.ForcedChange = true;
        e.ChangeLine(0, 1);
        EXPECT_FALSE(e.ForcedChange);
        units.push_back(e.GameTeam[0].CurrentLine);
    }
    EXPECT_EQ(units, (std::vector<int>{1, 2, 0, 1, 3, 0, 1, 2, 0, 1}));
}

// BoxCount is how many of a side's players sit in the box. Each manpower has its own pair of
// units: 5 on 4 and 5 on 3 use 4 and 5, 4 on 3 uses 6 and 7, 4 on 5 uses 8 and 9, and 3 on 5 uses
// 10 and 11. A change from outside the pair goes to its first unit, then to its second, and the
// second then repeats.
TEST(LinesOnIce, SpecialTeamsUnitsByManpower) {
    struct Case {
        int ownBox, otherBox, current;
        std::vector<int> units;
    } cases[] = {
        {0, 1, 2, {4, 5, 5}},     // first power play from unit 2
        {0, 2, 0, {4, 5, 5}},     // 5 on 3
        {1, 2, 0, {6, 7, 7}},     // 4 on 3
        {1, 0, 0, {8, 9, 9}},     // 4 on 5
        {2, 0, 4, {10, 11, 11}},  // 3 on 5
        {1, 1, 0, {1, 2, 0}},     // 4 on 4: the even-strength rotation
    };
    for (const Case& c : cases) {
        Rig rig;
        GameEngine& e = rig.Setup();
        e.GameTeam[0].BoxCount = c.ownBox;
        e.GameTeam[1].BoxCount = c.otherBox;
        e.GameTeam[0].CurrentLine = c.current;
        std::vector<int> units;
        for (std::size_t i = 0; i < c.units.size(); ++i) {
            e.ForcedChange = true;
            e.ChangeLine(0, 1);
            units.push_back(e.GameTeam[0].CurrentLine);
        }
        EXPECT_EQ(units, c.units) << c.ownBox << " in the box against " << c.otherBox;
    }
}

// Without a forced change, the unit changes only when the condition of those on the ice falls
// below 90: 90.0 keeps unit 0, while 89.9 moves to unit 1.
TEST(LinesOnIce, TiredUnitChangesOnTheFlyOnlyBelowNinety) {
    for (const float condition : {90.0f, 89.9f}) {
        Rig rig;
        GameEngine& e = rig.Setup();
        // Only the five players now on the ice are made tired.
        for (int s = 0; s < 5; ++s) e.GameTeam[0].Condition[e.GameTeam[0].OnIce[s]] = condition;
        e.ForcedChange = false;
        e.ChangeLine(0, 1);
        EXPECT_EQ(e.GameTeam[0].CurrentLine, condition == 90.0f ? 0 : 1);
    }
}

// Each case puts unit 0 back on the ice and checks who takes slot 0, the first centre's slot.
TEST(LinesOnIce, SubstitutesForTiredOrUnavailablePlayers) {
    struct Case {
        const char* what;
        std::function<void(GameEngine&)> change;
        std::uint8_t expected;  // who takes the first centre's slot
    } cases[] = {
        {"rested", [](GameEngine&) {}, kFirstCentre},
        {"tired: best-rested centre",
         [](GameEngine& e) {
             e.GameTeam[0].Condition[kFirstCentre] = 89.9f;
             e.GameTeam[0].Condition[kFirstCentre + 1] = 97.6f;  // counts as 98
             e.GameTeam[0].Condition[kFirstCentre + 2] = 97.9f;  // does not beat 98
             e.GameTeam[0].Condition[kFirstCentre + 3] = 96;
             // At 90 the extra skater is not above 95, so the best-rested centre is taken instead.
             e.GameTeam[0].Condition[kExtraSkater] = 90;
         },
         kFirstCentre + 1},
        {"tired: fresh extra skater first",
         [](GameEngine& e) { e.GameTeam[0].Condition[kFirstCentre] = 80; }, kExtraSkater},
        {"in the box",
         [](GameEngine& e) {
             e.GameTeam[0].PlayerState[kFirstCentre] = kInBox;
             e.GameTeam[0].Condition[kExtraSkater] = 95;  // not above 95
         },
         kFirstCentre + 1},
        {"no centre left: any skater",
         [](GameEngine& e) {
             // With every centre and the extra skater gone, any skater on the bench fills the
             // slot, here the first left wing.
             e.GameTeam[0].PlayerState[kFirstCentre] = kInjured;
             for (int c = kFirstCentre + 1; c < kFirstCentre + 4; ++c)
                 e.GameTeam[0].PlayerState[c] = kEjected;
             e.GameTeam[0].PlayerState[kExtraSkater] = kEjected;
         },
         kFirstLeftWing},
        {"nobody on the bench, tired listed player stays",
         [](GameEngine& e) {
             // Everyone on the bench is moved to the box state, so nobody is left to substitute.
             for (auto& state : e.GameTeam[0].PlayerState)
                 if (state == kBench) state = kInBox;
             e.GameTeam[0].PlayerState[kFirstCentre] = kBench;
             e.GameTeam[0].Condition[kFirstCentre] = 50;
         },
         kFirstCentre},
        {"nobody on the bench, injured listed player leaves the slot empty",
         [](GameEngine& e) {
             for (auto& state : e.GameTeam[0].PlayerState)
                 if (state == kBench) state = kInBox;
             e.GameTeam[0].PlayerState[kFirstCentre] = kInjured;
         },
         kNobody},
    };
    for (const Case& c : cases) {
        Rig rig;
        GameEngine& e = rig.Setup();
        // Unit 0's five are marked as on the bench, so PutLineOnIce counts them as available
        // before each case makes its change.
        for (int s = 0; s < 5; ++s) e.GameTeam[0].PlayerState[e.GameTeam[0].OnIce[s]] = kBench;
        c.change(e);
        e.PutLineOnIce(0, 0);
        EXPECT_EQ(e.GameTeam[0].OnIce[0], c.expected) << c.what;
    }
}

// A right wing in slot 1 of unit 0 is out of position, but not in slot 1 of unit 6. The defenceman
// with Defence 99 and 50 elsewhere takes the defensive role; the one with Scoring and Passing 99
// does not, and neither does a centre.
TEST(LinesOnIce, OutOfPositionAndDefensiveRole) {
    Rig rig;
    // A right wing listed in slot 1 of unit 0 and of unit 6.
    rig.t.Teams[0].Lines[0][1] = kFirstRightWing + 2;
    rig.t.Teams[0].Lines[6][1] = kFirstRightWing + 2;
    auto& defensive = rig.t.Roster[0][kFirstDefence];
    SetAllRatings(defensive, 50);
    defensive.Defence = 99;
    auto& offensive = rig.t.Roster[0][kFirstDefence + 1];
    SetAllRatings(offensive, 50);
    offensive.Scoring = 99;
    offensive.Passing = 99;
    GameEngine& e = rig.Setup();
    const GameTeamRec& g = e.GameTeam[0];
    EXPECT_TRUE(g.OutOfPosition[kFirstRightWing + 2]);
    EXPECT_FALSE(g.OutOfPosition[kFirstCentre]);
    EXPECT_TRUE(g.DefensiveRole[kFirstDefence]);
    EXPECT_FALSE(g.DefensiveRole[kFirstDefence + 1]);
    EXPECT_FALSE(g.DefensiveRole[kFirstCentre]);

    e.PutLineOnIce(0, 6);
    EXPECT_FALSE(g.OutOfPosition[kFirstRightWing + 2]);

    e.GameTeam[0].Score = 3;  // a lead of three: everybody defends
    e.PutLineOnIce(0, 0);
    for (int s = 0; s < 5; ++s) EXPECT_TRUE(g.DefensiveRole[g.OnIce[s]]);
    e.GameTeam[0].Score = 0;
    // Unit 2 defends as a whole even with the score level.
    e.PutLineOnIce(0, 2);
    for (int s = 0; s < 5; ++s) EXPECT_TRUE(g.DefensiveRole[g.OnIce[s]]);
    e.GameTeam[1].BoxCount = 1;  // power play: nobody defends
    e.PutLineOnIce(0, 4);
    for (int s = 0; s < 5; ++s) EXPECT_FALSE(g.DefensiveRole[g.OnIce[s]]);
    e.GameTeam[1].BoxCount = 0;
    e.GameTeam[0].BoxCount = 1;  // short-handed: everybody defends
    // Unit 8 is a four-skater unit, so only slots 0 to 3 are checked.
    e.PutLineOnIce(0, 8);
    for (int s = 0; s < 4; ++s) EXPECT_TRUE(g.DefensiveRole[g.OnIce[s]]);
}

TEST(LinesOnIce, ALeadOfThreeGivesTheWholeUnitTheDefensiveRoleAndItsTakeawayTerm) {
    // A unit of two forwards at even strength, each with effective DF 5.5, ST 4, IT 3.25. Leading
    // by three goals or more, both play the defensive role; a forward in that role adds
    // Int(DF^2 + ST + IT) = Int(30.25 + 4 + 3.25) = 37 to the takeaway strength whether or not his
    // effort counts. With both efforts failing the strength is 350 + 2 x 37 = 424; without the
    // role it is the base 350.
    struct Case {
        int own, other;
        bool role;
    } cases[] = {
        {3, 0, true}, {5, 2, true}, {9, 1, true}, {2, 0, false}, {4, 2, false}, {0, 3, false},
    };
    for (const Case& c : cases) {
        Rig rig;
        // Unit 1 holds only two forwards, so the takeaway strength carries just their two terms.
        rig.t.Teams[0].Lines[1] = {kFirstCentre, kFirstLeftWing, kNobody, kNobody, kNobody};
        GameEngine& e = rig.Setup();
        GameTeamRec& g = e.GameTeam[0];
        for (const std::uint8_t p : {kFirstCentre, kFirstLeftWing}) {
            g.Rating[p][kDefence] = 5.5f;
            g.Rating[p][kStrength] = 4;
            g.Rating[p][kIntensity] = 3.25f;
            // Recomputes the player's derived terms from the ratings just set, so the takeaway
            // term uses 5.5, 4 and 3.25 rather than the values from setup.
            e.RefreshTerms(0, p);
        }
        g.Score = c.own;
        e.GameTeam[1].Score = c.other;
        e.PutLineOnIce(0, 1);
        EXPECT_EQ(g.DefensiveRole[kFirstCentre], c.role) << c.own << ":" << c.other;
        EXPECT_EQ(g.DefensiveRole[kFirstLeftWing], c.role) << c.own << ":" << c.other;
        // The opponent's line fight level is cleared before the strength is read, so the result is
        // compared with the stated base of 350.
        e.GameTeam[1].LineFightLevel = 0;
        rig.Raw({0.0f, 0.0f});  // both effort rolls fail
        EXPECT_EQ(e.TakeawayStrength(0), c.role ? 424 : 350) << c.own << ":" << c.other;
    }
}

// Setup computes unit 0's line values from the two players listed, and the empty slots are left
// out of the averages.
TEST(LinesOnIce, LineValuesAverageThePlayersPutOn) {
    Rig rig;
    rig.t.Teams[0].Lines[0] = {kFirstCentre, kNobody, kNobody, kFirstDefence, kNobody};
    auto& c = rig.t.Roster[0][kFirstCentre];
    auto& d = rig.t.Roster[0][kFirstDefence];
    SetAllRatings(c, 60);
    SetAllRatings(d, 80);
    c.Discipline = 40;  // fight level 1
    d.Discipline = 45;
    d.Intensity = 95;  // fight level 2, +1 for strength 80
    GameEngine& e = rig.Setup();
    const GameTeamRec& g = e.GameTeam[0];
    // Aggression: round(6 + 8.4 + 6) = 20 and round(9.5 + 7.9 + 8) = 25 -> (20 + 25) / 2 = 22.5
    // -> 22.
    EXPECT_EQ(g.LineAggression, 22);
    // Discipline: round(4) + round(4.5) = 4 + 4 -> 8 / 2 = 4.
    EXPECT_EQ(g.LineDiscipline, 4);
    // Fight levels add rather than average: 1 for the centre plus 3 for the defenceman.
    EXPECT_EQ(g.LineFightLevel, 4);
    EXPECT_EQ(e.AvgLineCondition(0), 100);
    e.GameTeam[0].Condition[kFirstCentre] = 89.5f;
    // (100 + 89.5) / 2 = 94.75, which is truncated to 94.
    EXPECT_EQ(e.AvgLineCondition(0), 94);
}

// With no one listed, aggression and discipline come out 0 and the average condition reads 100,
// which is not below the 90 that triggers a change on the fly.
TEST(LinesOnIce, EmptyUnitHasZeroValuesAndIsNotTired) {
    Rig rig;
    rig.t.Teams[0].Lines[0].fill(kNobody);
    GameEngine& e = rig.Setup();
    EXPECT_EQ(e.GameTeam[0].LineAggression, 0);
    EXPECT_EQ(e.GameTeam[0].LineDiscipline, 0);
    EXPECT_EQ(e.AvgLineCondition(0), 100);
}

}  // namespace
}  // namespace tvk::sim::test

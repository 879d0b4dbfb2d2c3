// Zone play, faceoffs, unit strengths and body checks with scripted draws.
#include <gtest/gtest.h>

#include <cmath>

#include "SimTeams.h"

namespace tvk::sim::test {
namespace {

TEST(ZonePlay, ManpowerDiffAndDefendingZone) {
    Rig rig;
    GameEngine& e = rig.Setup();
    const struct {
        int a, b, diff;
    } cases[] = {{3, 0, 2}, {2, 2, 0}, {0, 1, -1}, {0, 4, -2}, {1, 0, 1}};
    for (const auto& c : cases) {
        e.GameTeam[0].BoxCount = c.a;
        e.GameTeam[1].BoxCount = c.b;
        EXPECT_EQ(e.ManpowerDiff(0, 1), c.diff);
        EXPECT_EQ(e.ManpowerDiff(1, 0), -c.diff);
    }
    const struct { int zone, visitor, home; } zones[] = {{1, 1, 0}, {2, 0, 0}, {3, 0, 1}};
    for (const auto& z : zones) {
        e.Zone = z.zone;
        EXPECT_EQ(e.InDefZone(0), z.visitor);
        EXPECT_EQ(e.InDefZone(1), z.home);
    }
}

TEST(ZonePlay, FaceoffRangeKeepsThePuckUpToTheAttackersValue) {
    for (const bool emptyCentre : {false, true}) {
        Rig rig;
        GameEngine& e = rig.Setup();
        if (emptyCentre) e.GameTeam[0].OnIce[0] = kNobody;  // the next skater takes the draw
        const std::uint8_t taker = e.GameTeam[0].OnIce[emptyCentre ? 1 : 0];
        const double attack = e.Terms(0, taker).FaceoffValue;
        const double defence = e.Terms(1, e.GameTeam[1].OnIce[0]).FaceoffValue;
        const double range = std::floor(attack + defence);
        const int keep = static_cast<int>(std::floor(attack));
        for (const int draw : {1, keep, keep + 1, static_cast<int>(range)}) {
            e.PuckSide = 0;
            e.DefendingSide = 1;
            rig.Draws({{draw, range}});
            e.Faceoff();
            EXPECT_EQ(e.PuckSide, draw <= keep ? 0 : 1) << draw << " of " << range;
        }
    }
}

TEST(ZonePlay, ShotPaceRegulator) {
    // ShotsLevel 5, clock 1 of the second period: 1201 / 3600 x 29 = 9.675 expected shots.
    for (const int shots : {5, 12}) {
        Rig rig;
        GameEngine& e = rig.Setup();
        e.Period = 2;
        e.Clock = 1;
        e.GameTeam[0].TeamShots = shots;
        e.GameTeam[1].TeamShots = shots;
        const std::vector<float> rolls(5, 0.99f);  // one effort roll per skater
        rig.e->Generator().Script(rolls);          // every effort roll counts
        const double threshold = 3400 + 14.0 * e.DefenseStrength(1) + 100;
        rig.e->Generator().Script(rolls);
        const double regulator = 60 * (1201 / 3600.0 * 29 - shots);
        const double weight = 2.0 * e.AttackStrength(0) + 1300 + 250 + regulator;
        EXPECT_NEAR(regulator, shots == 5 ? 280.5 : -139.5, 0.1);
        rig.e->Generator().Script(rolls);
        rig.e->Generator().Script(rolls);
        rig.Draws({{static_cast<int>(threshold) + 1, threshold + weight}});
        EXPECT_EQ(e.ShotDecision(), 1);
        rig.e->Generator().Script(rolls);
        rig.e->Generator().Script(rolls);
        rig.Draws({{static_cast<int>(threshold), threshold + weight}});
        EXPECT_EQ(e.ShotDecision(), 0);
    }
}

TEST(UnitStrengths, EffortRollHalvings) {
    struct Case {
        bool specialTeams, overtime, shutoutInThird, outshooting;
        int n;
    } cases[] = {
        {false, false, false, false, 20}, {true, false, false, false, 10},
        {false, false, true, false, 10},  {false, false, false, true, 10},
        {true, false, true, false, 5},    {true, true, false, true, 2},
    };
    for (const Case& c : cases) {
        Rig rig;
        GameEngine& e = rig.Setup();
        e.GameTeam[1].BoxCount = c.specialTeams ? 1 : 0;
        e.Overtime = c.overtime;
        e.Period = c.overtime ? 4 : (c.shutoutInThird ? 3 : 2);
        e.GameTeam[1].Score = c.shutoutInThird ? 0 : 1;
        e.GameTeam[0].TeamShots = c.outshooting ? 9 : 8;
        e.GameTeam[1].TeamShots = 4;
        rig.Draws({{1, c.n}, {2, c.n}, {c.n, c.n}});
        EXPECT_FALSE(e.EffortRoll(0, 0)) << c.n;
        EXPECT_TRUE(e.EffortRoll(0, 0)) << c.n;
        EXPECT_TRUE(e.EffortRoll(0, 0)) << c.n;
    }
}

TEST(UnitStrengths, DefencemenStrengthAndEmptyUnits) {
    Rig rig;
    auto& d = rig.t.Roster[0][kFirstDefence];
    d.Intensity = 60;
    d.Strength = 70;
    d.Defence = 80;
    d.Condition = 60;  // condition and effort do not count here
    d.Endurance = 99;
    GameEngine& e = rig.Setup();
    e.GameTeam[0].OnIce = {kFirstCentre, kNobody, kNobody, kNobody, kNobody, kNobody};
    EXPECT_EQ(e.DefencemenStrength(0), 0);
    e.GameTeam[0].OnIce[3] = kFirstDefence;
    const float it = e.GameTeam[0].Rating[kFirstDefence][kIntensity];
    EXPECT_EQ(e.DefencemenStrength(0),
              static_cast<long long>(std::floor(
                  (35 + std::pow(double(it), 1.7) + std::pow(4.2, 1.5) + std::pow(4.8, 1.7)) / 2)));
    e.GameTeam[0].Rating[kFirstDefence][kIntensity] = 6;
    e.GameTeam[0].Rating[kFirstDefence][kStrength] = 7;
    e.GameTeam[0].Rating[kFirstDefence][kDefence] = 8;
    e.RefreshTerms(0, kFirstDefence);
    EXPECT_EQ(e.DefencemenStrength(0), 54);

    // An empty unit is worth its base less the opponent's roughness.
    e.GameTeam[0].OnIce.fill(kNobody);
    e.GameTeam[1].LineFightLevel = 3;
    e.GameTeam[1].BoxCount = 1;  // one man up: 350 + 70
    EXPECT_EQ(e.DefenseStrength(0), 420);
    EXPECT_EQ(e.CarryStrength(0), 420 - 30);
    EXPECT_EQ(e.TakeawayStrength(0), 420 - 30);
    EXPECT_DOUBLE_EQ(e.LoosePuckStrength(0), 420 - 45);
    EXPECT_DOUBLE_EQ(e.PuckControlStrength(0), 420);
}

TEST(UnitStrengths, OutOfPositionMultipliesTheRunningTotal) {
    Rig rig;
    GameEngine& e = rig.Setup();
    GameTeamRec& g = e.GameTeam[0];
    g.OnIce = {kNobody, kFirstLeftWing, kNobody, kNobody, kFirstRightWing, kNobody};
    g.OutOfPosition[kFirstLeftWing] = true;
    g.OutOfPosition[kFirstRightWing] = true;
    g.Condition[kFirstLeftWing] = 100;
    g.Condition[kFirstRightWing] = 80;
    const double a = e.Terms(0, kFirstLeftWing).PuckControlGated;
    const double b = e.Terms(0, kFirstRightWing).PuckControlGated;
    rig.Raw({0.99f, 0.99f});
    EXPECT_DOUBLE_EQ(e.PuckControlStrength(0), 350 + a * 1.0 + b * 0.8);  // no factor here
    g.DefensiveRole[kFirstLeftWing] = g.DefensiveRole[kFirstRightWing] = true;
    const double ca = e.Terms(0, kFirstLeftWing).CarryGated + e.Terms(0, kFirstLeftWing).CarryRole;
    const double cb =
        e.Terms(0, kFirstRightWing).CarryGated * 0.8 + e.Terms(0, kFirstRightWing).CarryRole;
    rig.Raw({0.99f, 0.99f});
    EXPECT_EQ(e.CarryStrength(0),
              static_cast<long long>(std::floor(((350 + ca) * 0.95 + cb) * 0.95)));
}

TEST(BodyChecks, CheckerChanceAndWhoIsHit) {
    struct Case {
        int intensity;
        bool playoffs;
        int landsUpTo;  // highest Rand(200) that lands
    } cases[] = {{40, false, 9}, {41, false, 19}, {40, true, 19},
                 {41, true, 29}, {95, true, 69},  {120, false, 119}};
    for (const Case& c : cases) {
        for (const int b : {c.landsUpTo, c.landsUpTo + 1}) {
            Rig rig;
            rig.t.League.InPlayoffs = core::ToBool16(c.playoffs);
            rig.t.Roster[1][kFirstDefence].Intensity = static_cast<std::uint8_t>(c.intensity);
            rig.t.Roster[0][kFirstCentre].Strength = 60;
            rig.t.Roster[0][kFirstLeftWing].Strength = 40;
            rig.t.Roster[0][kFirstCentre].Skating = 95;
            GameEngine& e = rig.Setup();
            e.GameTeam[1].OnIce = {kNobody, kNobody, kNobody, kFirstDefence, kNobody, kNobody};
            e.GameTeam[0].OnIce = {kFirstCentre, kFirstLeftWing, kNobody,
                                   kNobody,      kNobody,        kNobody};
            rig.Draws({{b, 200}, {1, 1}, {60, 100}});
            e.Hits();
            const bool lands = b <= c.landsUpTo;
            EXPECT_EQ(e.GameTeam[1].Hits[kFirstDefence], lands ? 1 : 0) << c.intensity << " " << b;
            EXPECT_FLOAT_EQ(e.GameTeam[0].Condition[kFirstCentre], lands ? 98.0f : 100.0f);
        }
    }
    // Strength 60 and 40: the first is hit on draws 1-60 of 100, the second on 61-100.
    Rig rig;
    rig.t.Roster[0][kFirstCentre].Strength = 60;
    rig.t.Roster[0][kFirstLeftWing].Strength = 40;
    rig.t.Roster[0][kFirstLeftWing].Skating = 9;
    GameEngine& e = rig.Setup();
    e.GameTeam[0].OnIce = {kFirstCentre, kFirstLeftWing, kNobody, kNobody, kNobody, kNobody};
    rig.Draws({{61, 100}});
    e.whogothit();
    EXPECT_FLOAT_EQ(e.GameTeam[0].Condition[kFirstLeftWing], 89.0f);
}

}  // namespace
}  // namespace tvk::sim::test

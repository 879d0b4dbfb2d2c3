// Zone play, faceoffs, unit strengths and body checks with scripted draws.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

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

// One centre a side, alone on the ice in slot 0, whose effort rolls are scripted to fail: every
// unit strength is then its base, 350 - 70 x ManpowerDiff, as no gated term counts, the centres
// have no Passing or Defence (the carry's role terms) and no fight level is on the ice. Only the
// contests' own constants move the weights. Skating and Puck Control 10 keep every zone entry
// onside (Rand(20) never beats 20).
struct Contest : Rig {
    // `more` changes the teams further before the set-up.
    explicit Contest(const std::function<void(TwoTeams&)>& more = {}) {
        for (int side = 0; side < 2; ++side) {
            core::PlayerRec& c = t.Roster[side][kFirstCentre];
            SetAllRatings(c, 50);
            c.Passing = 0;
            c.Defence = 0;
            c.Skating = 100;
            c.PuckControl = 100;
        }
        if (more) more(t);
        GameEngine& e = Setup();
        for (GameTeamRec& g : e.GameTeam) {
            g.OnIce = {kFirstCentre, kNobody, kNobody, kNobody, kNobody, kNobody};
            g.LineFightLevel = 0;
            g.DefensiveRole[kFirstCentre] = false;
            g.OutOfPosition[kFirstCentre] = false;
        }
    }
    void Attack(int side, int zone) {
        e->PuckSide = side;
        e->DefendingSide = 1 - side;
        e->Zone = zone;
    }
    void Boxes(int visitor, int home) {
        e->GameTeam[0].BoxCount = visitor;
        e->GameTeam[1].BoxCount = home;
    }
    // The two units' effort rolls, the defending unit's first: both fail.
    void FailedEfforts() { Raw({0.0f, 0.0f}); }
    // The draw of a contest at the edge of the bound: the last draw that gives `bound` or the first
    // that gives one more.
    void Contested(int bound, bool above, double range) {
        Raw({above ? FirstDrawFor(bound + 1, range) : LastDrawFor(bound, range)});
    }
};

TEST(ZonePlay, ZoneBattleWeights) {
    // With m = ManpowerDiff(D, A): W_D = 3.5 x (350 - 70m) + 700 - 1400m and
    // W_A = 3 x (350 + 70m) + 700 + 1400m; the defence takes the puck on draws up to W_D.
    struct Case {
        int visitorBox, homeBox, attacker;
        int wD, wA;
    } cases[] = {
        {0, 0, 0, 1925, 1750},   // even strength
        {0, 0, 1, 1925, 1750},   // the home side attacking gains nothing
        {0, 1, 0, 280, 3360},    // the defence short one: 1225 - 245 + 700 - 1400
        {1, 0, 0, 3570, 140},    // the attack short one: 1050 - 210 + 700 - 1400
        {1, 1, 1, 1925, 1750},   // four on four
        {0, 3, 0, -1365, 4970},  // the defence short two at most: it never takes the puck
    };
    for (const Case& c : cases) {
        for (const bool above : {false, true}) {
            if (c.wD < 1 && !above) continue;
            Contest k;
            GameEngine& e = *k.e;
            k.Attack(c.attacker, c.attacker == 0 ? 3 : 1);
            k.Boxes(c.visitorBox, c.homeBox);
            k.FailedEfforts();
            k.Contested(std::max(c.wD, 0), above, c.wD + c.wA);
            const platform::Random before = e.Generator();
            e.ZoneBattle();
            const int expected = above || c.wD < 1 ? c.attacker : 1 - c.attacker;
            EXPECT_EQ(e.PuckSide, expected) << c.visitorBox << c.homeBox << c.attacker << above;
            EXPECT_EQ(e.Zone, c.attacker == 0 ? 3 : 1);
            EXPECT_TRUE(TookExactlyTheScript(before, e.Generator()));
        }
    }
}

TEST(ZonePlay, PuckAdvanceTakeawayAdvanceAndRush) {
    // With m = ManpowerDiff(D, A) and h = 1 when the home side defends:
    // W_D = 3 x (350 - 70m) + 1600 - 1600m + 100h, W_A = 2 x (350 + 70m) + 1400 + 1600m, and the
    // rush limit L = Int(0.97 x W_A). Draws up to W_D are takeaways, those above W_D + L rushes.
    // Even strength: W_D 2750 (home defending) or 2650, W_A 2100, L 2037.
    // Defence short one: W_D = 840 + 100 = 940, W_A = 840 + 3000 = 3840, L 3724.
    enum Outcome { Takeaway, Advance, Rush, RushRebound };
    struct Case {
        int homeBox, attacker, zone;
        int wD, wA;
        int bound;
        bool above;
        Outcome outcome;
        int zoneAfter, puckAfter;
    } cases[] = {
        {0, 0, 2, 2750, 2100, 2750, false, Takeaway, 2, 1},
        {0, 0, 2, 2750, 2100, 2750, true, Advance, 3, 0},  // into the zone, onside
        {0, 0, 1, 2750, 2100, 4787, false, Advance, 2, 0},
        // The goalie passes the rush shot out to the neutral zone, and the visitor's step still
        // goes on to its zone entry: zone 3, the home side with the puck.
        {0, 0, 1, 2750, 2100, 4787, true, Rush, 3, 1},
        {0, 1, 2, 2650, 2100, 2650, false, Takeaway, 2, 0},
        {0, 1, 2, 2650, 2100, 2650, true, Advance, 1, 1},
        {0, 1, 3, 2650, 2100, 4687, false, Advance, 2, 1},
        {0, 1, 3, 2650, 2100, 4687, true, Rush, 2, 0},  // the home side's step ends after the shot
        // A rebound that the defence gains in its own zone, where the rush put the puck: the
        // defending goalie is asked to move it out, and the step goes on to the zone entry.
        {0, 0, 1, 2750, 2100, 4787, true, RushRebound, 3, 1},
        {0, 1, 3, 2650, 2100, 4687, true, RushRebound, 1, 0},
        {1, 0, 2, 940, 3840, 940, false, Takeaway, 2, 1},
        {1, 0, 2, 940, 3840, 940, true, Advance, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.attacker << " from zone " << c.zone << " on "
                                          << c.bound << (c.above ? "+1" : ""));
        Contest k;
        GameEngine& e = *k.e;
        k.Attack(c.attacker, c.zone);
        k.Boxes(0, c.homeBox);
        k.FailedEfforts();
        k.Contested(c.bound, c.above, c.wD + c.wA);
        if (c.outcome == Takeaway) k.Draws({{200, 200}, {1, 50}});  // the check misses
        if (c.outcome == Rush || c.outcome == RushRebound) {
            // Time, shooter, two effort rolls, unassisted, the rush not read, no goal.
            k.Raw({0.5f, 0.0f, 0.99f, 0.99f});
            k.Draws({{100, 100}, {100, 100}});
            k.Raw({TopDraw()});
        }
        if (c.outcome == Rush) k.Raw({0.0f, 0.0f});  // no rebound; the goalie passes it out
        if (c.outcome == RushRebound) {
            // A rebound, no second shot; the loose puck weighed over the two skaters; the
            // defending goalie keeps it in his zone.
            k.Draws({{175, 175}, {1, 400}});
            k.Raw({0.5f, 0.5f, 0.5f});
            k.Draws({{100, 100}});
        }
        if (c.zoneAfter == (c.attacker == 0 ? 3 : 1)) k.Draws({{20, 20}});  // the zone entry
        const platform::Random before = e.Generator();
        e.AdvancePuck();
        EXPECT_EQ(e.Zone, c.zoneAfter);
        EXPECT_EQ(e.PuckSide, c.puckAfter);
        EXPECT_EQ(e.GameTeam[c.attacker].TeamShots, c.outcome >= Rush ? 1 : 0);
        EXPECT_EQ(e.RushShot, 0);
        EXPECT_TRUE(TookExactlyTheScript(before, e.Generator()));
    }
}

TEST(ZonePlay, ShortHandedSideClearsItsZoneBeforeTheContest) {
    // The visitor, one man short, has the puck in its own zone: W_D = 1260 + 3200 + 100 = 4560,
    // W_A = 560 + 1400 - 1600 = 360. The clear puts the puck in the neutral zone with the home
    // side; the same draw then decides a takeaway by the visitor or the home side's advance.
    for (const bool above : {false, true}) {
        Contest k;
        GameEngine& e = *k.e;
        k.Attack(0, 1);
        k.Boxes(1, 0);
        k.FailedEfforts();
        k.Contested(4560, above, 4920);
        if (above)
            k.Draws({{20, 20}});  // the home side's entry into zone 1
        else
            k.Draws({{200, 200}, {1, 50}});  // the visitor's check misses
        const platform::Random before = e.Generator();
        e.AdvancePuck();
        EXPECT_EQ(e.Zone, above ? 1 : 2);
        EXPECT_EQ(e.PuckSide, above ? 1 : 0);
        EXPECT_TRUE(TookExactlyTheScript(before, e.Generator()));
    }
}

TEST(ZonePlay, OffsideWeighsTheForwardsSkatingAndPuckControl) {
    // Offside when Rand(20 n) > s over the n forwards on the ice, s their Skating + Puck Control;
    // the defenceman counts in neither.
    struct Case {
        bool centre, wing, defenceman;
        int bound;  // s rounded down: the highest draw that is still onside
        int range;  // 20 n
    } cases[] = {
        {true, true, true, 14, 40},   // 5 + 3.5 + 4 + 1.5 = 14
        {false, true, true, 5, 20},   // 4 + 1.5 = 5.5
        {true, false, false, 8, 20},  // 5 + 3.5 = 8.5
    };
    for (const Case& c : cases) {
        for (const bool above : {false, true}) {
            Rig rig;
            GameEngine& e = rig.Setup();
            GameTeamRec& g = e.GameTeam[0];
            auto onIce = [](bool on, int place) {
                return static_cast<std::uint8_t>(on ? place : kNobody);
            };
            g.OnIce = {onIce(c.centre, kFirstCentre),
                       onIce(c.wing, kFirstLeftWing),
                       kNobody,
                       onIce(c.defenceman, kFirstDefence),
                       kNobody,
                       kNobody};
            auto set = [&](int p, float skating, float puckControl) {
                g.Rating[p][kSkating] = skating;
                g.Rating[p][kPuckControl] = puckControl;
            };
            set(kFirstCentre, 5, 3.5f);
            set(kFirstLeftWing, 4, 1.5f);
            set(kFirstDefence, 9, 9);
            rig.Raw({above ? FirstDrawFor(c.bound + 1, c.range) : LastDrawFor(c.bound, c.range)});
            EXPECT_EQ(e.OffsideCheck(0), above ? 1 : 0) << c.bound << " of " << c.range;
        }
    }
    // Without a forward on the ice nobody can be ahead of the puck.
    Rig rig;
    GameEngine& e = rig.Setup();
    e.GameTeam[0].OnIce = {kNobody, kNobody, kNobody, kFirstDefence, kNobody, kNobody};
    rig.Raw({0.99f});
    EXPECT_EQ(e.OffsideCheck(0), 0);
}

TEST(ZonePlay, LoosePuckAfterASave) {
    // The visitor shot on the home side's goalie (Passing 4, Skating 5): he moves the puck out of
    // his zone when Rand(100) < 9. A home side one man short then clears when Rand(500) beats the
    // visitor's defencemen, 19 = Int((35 + 1 + 1 + 1) / 2) for one defenceman with Intensity,
    // Strength and Defence 1, and two ticks pass.
    struct Case {
        bool shortHanded;
        int zone;
        int goalieBound;  // 0: no goalie draw
        bool goalieAbove;
        int clearBound;  // 0: no clear draw
        bool clearAbove;
        int zoneAfter, puckAfter, clockAfter;
    } cases[] = {
        {false, 3, 8, false, 0, false, 2, 1, 1},  // the goalie moves it out
        {false, 3, 8, true, 0, false, 3, 1, 1},   // the home side has it in its zone
        {true, 3, 8, false, 0, false, 2, 1, 1},   // out already: no clear
        {true, 3, 8, true, 19, false, 3, 0, 1},   // no clear: the power play has it back
        {true, 3, 8, true, 19, true, 2, 0, 11},   // cleared, two ticks
        {false, 2, 0, false, 0, false, 2, 1, 1},  // not in its zone: the home side takes it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.shortHanded << c.zone << c.goalieAbove << c.clearAbove);
        Contest k([](TwoTeams& t) {
            core::PlayerRec& goalie = t.Roster[1][kGoalie1];
            goalie.Passing = 40;
            goalie.Skating = 50;
            core::PlayerRec& d = t.Roster[0][kFirstDefence];
            d.Intensity = d.Strength = d.Defence = 10;
        });
        GameEngine& e = *k.e;
        e.GameTeam[0].OnIce[3] = kFirstDefence;
        k.Attack(0, c.zone);
        const std::uint8_t boxed = kFirstLeftWing;
        if (c.shortHanded) {
            GameTeamRec& home = e.GameTeam[1];
            home.PlayerState[boxed] = kInBox;
            home.BoxTicks[boxed] = 24;
            home.BoxCount = 1;
            e.TimerStarted(1, boxed);
        }
        k.Raw({0.5f, 0.5f, 0.5f, 0.5f});  // the loose-puck weighing: three skaters and the draw
        if (c.goalieBound > 0)
            k.Raw({c.goalieAbove ? FirstDrawFor(c.goalieBound + 1, 100)
                                 : LastDrawFor(c.goalieBound, 100)});
        if (c.clearBound > 0)
            k.Raw({c.clearAbove ? FirstDrawFor(c.clearBound + 1, 500)
                                : LastDrawFor(c.clearBound, 500)});
        const platform::Random before = e.Generator();
        e.AfterSave();
        EXPECT_EQ(e.Zone, c.zoneAfter);
        EXPECT_EQ(e.PuckSide, c.puckAfter);
        EXPECT_EQ(e.Clock, c.clockAfter);
        if (c.shortHanded) {
            EXPECT_EQ(e.GameTeam[1].BoxTicks[boxed], c.clockAfter == 11 ? 22 : 24);
        }
        EXPECT_TRUE(TookExactlyTheScript(before, e.Generator()));
    }
}

}  // namespace
}  // namespace tvk::sim::test

// Shots and goals: the worked shot, goal credits and lines, assists, the goalie change.
#include <gtest/gtest.h>

#include "SimTeams.h"

namespace tvk::sim::test {
namespace {

constexpr std::uint8_t kShooter = kFirstCentre, kPasser = kFirstLeftWing;

// The shot of the worked example: a forward with SC 8 and SP 7 whose team has 2 goals, a first
// assistant with PA 7, a goalie with IT 7, SP 8, ST 6, SK 7, PC 8 behind defencemen of strength 97.
struct WorkedShot : Rig {
    explicit WorkedShot(int shooterPosition = kCentre) {
        auto& shooter = t.Roster[0][kShooter];
        SetAllRatings(shooter, 50);
        shooter.Position = static_cast<std::uint8_t>(shooterPosition);
        shooter.Scoring = 80;
        shooter.Speed = 70;
        auto& passer = t.Roster[0][kPasser];
        SetAllRatings(passer, 50);
        passer.Passing = 70;
        passer.Scoring = 0;
        auto& goalie = t.Roster[1][kGoalie1];
        SetAllRatings(goalie, 50);
        goalie.Intensity = 70;
        goalie.Speed = 80;
        goalie.Strength = 60;
        goalie.Skating = 70;
        goalie.PuckControl = 80;
        for (int d : {kFirstDefence, kFirstDefence + 1}) {
            auto& p = t.Roster[1][d];
            p.Intensity = 40;
            p.Strength = 85;
            p.Defence = 70;
        }
        GameEngine& e = Setup();
        e.GameTeam[0].OnIce = {kShooter, kPasser, kNobody, kNobody, kNobody, kNobody};
        e.GameTeam[1].OnIce = {kNobody,       kNobody,           kNobody,
                               kFirstDefence, kFirstDefence + 1, kNobody};
        e.GameTeam[0].Score = 2;
        e.Zone = 3;
    }
};

TEST(ShotsAndGoals, WorkedShotQualities) {
    WorkedShot w;
    GameEngine& e = *w.e;
    EXPECT_EQ(e.DefencemenStrength(1), 97);
    w.Raw({0.99f});
    EXPECT_NEAR(e.ShotQuality(0, kShooter), 252.03, 0.005);
    w.Raw({0.99f});
    EXPECT_NEAR(e.GoalieQuality(1, kGoalie1), 1666.88, 0.005);
}

TEST(ShotsAndGoals, WorkedShotScoresOn291Of1959) {
    for (const int draw : {291, 292}) {
        WorkedShot w;
        GameEngine& e = *w.e;
        w.Raw({0.5f, 0.0f, 0.99f, 0.99f});           // time, shooter, both effort rolls
        w.Draws({{90, 100}, {1, 1}, {draw, 1959}});  // one assist, the passer, the goal test
        e.ShotAttempt();
        EXPECT_EQ(e.GameTeam[0].Shots[kShooter], 1);
        EXPECT_EQ(e.GameTeam[1].ShotsAgainst[kGoalie1], 1);
        EXPECT_EQ(e.RushShot, 0);
        if (draw == 291) {
            EXPECT_EQ(e.GameTeam[0].Score, 3);
            EXPECT_EQ(e.GameTeam[0].Goals[kShooter], 1);
            EXPECT_EQ(e.GameTeam[0].Assists[kPasser], 1);
            EXPECT_EQ(e.GameTeam[0].GoalScorer[3], kShooter);
            EXPECT_EQ(e.GameTeam[1].GoalsAgainst[kGoalie1], 1);
            EXPECT_EQ(w.t.Roster[1][kGoalie1].PIM, 1);  // the goalie's season goals against
            EXPECT_EQ(e.ScoringSummary.back(),
                      "1. VIS CLUB, VIS02 1 (VIS06), " + e.EventTime + "<BR>");
            EXPECT_EQ(e.Zone, 2);
        } else {
            EXPECT_EQ(e.GameTeam[0].Score, 2);
        }
    }
}

TEST(ShotsAndGoals, ShotQualityTerms) {
    // From the worked shot: SC^2.4 = 8^2.4 = 147.0334; a forward adds SC + SP = 15, so
    // q = 252.0334 at even strength, in period 1 with 2 goals, the goals slider at 5.
    constexpr double kForward = 252.0334, kBase = 237.0334;  // the base: 90 + SC^2.4
    struct Case {
        int ownBox, otherBox;
        bool defenceman;
        int period, score;
        bool effort;
        int goalsLevel;
        bool rush;
        double quality;
    } cases[] = {
        {0, 0, false, 1, 2, true, 5, false, kForward},
        {0, 1, false, 1, 2, true, 5, false, kForward + 35},  // one man up
        {0, 3, false, 1, 2, true, 5, false, kForward + 70},  // two up at most
        {1, 0, false, 1, 2, true, 5, false, kForward - 35},  // one man short
        {0, 0, true, 1, 2, true, 5, false, kBase / 2.4},     // a defenceman: 98.7639
        {0, 0, false, 2, 0, true, 5, false, kForward + 20},  // no goal yet: 10 x the period
        {0, 0, false, 4, 0, true, 5, false, kForward + 40},  // likewise in overtime
        {0, 0, false, 1, 5, true, 5, false, kForward},
        {0, 0, false, 1, 6, true, 5, false, kForward - 10},  // 10 for each goal above 5
        {0, 0, false, 1, 8, true, 5, false, kForward - 30},
        {0, 0, false, 1, 2, false, 5, false, kForward * 0.6 * 5 / 10},  // no effort, EX 5: 75.6100
        {0, 0, false, 1, 2, true, 0, false, kForward - 50},
        {0, 0, false, 1, 2, true, 10, false, kForward + 50},
        {0, 0, false, 1, 2, true, 5, true, kForward * 2},  // on the rush: 504.0668
        // In order: no effort (75.6100), the slider at 8 (+30), then the rush: 211.2200.
        {0, 0, false, 1, 2, false, 8, true, (kForward * 0.3 + 30) * 2},
        // A defenceman one man up, no goal in the third: (237.0334 + 35) / 2.4 + 30 = 143.3473.
        {0, 1, true, 3, 0, true, 5, false, (kBase + 35) / 2.4 + 30},
    };
    for (const Case& c : cases) {
        WorkedShot w(c.defenceman ? kDefenceman : kCentre);
        GameEngine& e = *w.e;
        w.t.League.GoalsLevel = static_cast<std::uint8_t>(c.goalsLevel);
        e.GameTeam[0].BoxCount = c.ownBox;
        e.GameTeam[1].BoxCount = c.otherBox;
        e.Period = c.period;
        e.Overtime = c.period == 4;
        e.GameTeam[0].Score = c.score;
        e.RushShot = c.rush ? 1 : 0;
        w.Raw({c.effort ? 0.99f : 0.0f});
        EXPECT_NEAR(e.ShotQuality(0, kShooter), c.quality, 0.0005)
            << c.ownBox << c.otherBox << c.defenceman << c.period << c.score << c.effort
            << c.goalsLevel << c.rush;
    }
}

TEST(ShotsAndGoals, GoalieQualityTerms) {
    // From the worked goalie: 700 + 7^2.44 + 8^2.92 + 6^2.19 + 2.56 x 7 + 8^2.66 = 1569.8850, and
    // defencemen of strength 97 make 1666.8850 at even strength, condition 100.
    constexpr double kBase = 1569.8850, kWorked = kBase + 97;
    struct Case {
        int goalieBox, shooterBox;
        bool defencemen;
        int condition;
        bool effort;
        double quality;
    } cases[] = {
        {0, 0, true, 100, true, kWorked},
        {1, 0, true, 100, true, kWorked - 70},   // his side one man short
        {3, 0, true, 100, true, kWorked - 140},  // two short at most
        {0, 1, true, 100, true, kWorked + 70},   // his side one man up
        {0, 0, false, 100, true, kBase},         // no defenceman on the ice
        {0, 0, true, 80, true, kWorked * 0.8},   // 1333.5080
        // No effort, EX 5: 0.8 x 1666.8850 + Int(166.6885) = 1499.5080.
        {0, 0, true, 100, false, kWorked * 0.8 + 166},
        // Short, condition 80, no effort: q = 1596.8850 x 0.8 = 1277.5080, then
        // 0.8 q + Int(127.7508) = 1149.0064.
        {1, 0, true, 80, false, (kWorked - 70) * 0.8 * 0.8 + 127},
    };
    for (const Case& c : cases) {
        WorkedShot w;
        GameEngine& e = *w.e;
        e.GameTeam[1].BoxCount = c.goalieBox;
        e.GameTeam[0].BoxCount = c.shooterBox;
        if (!c.defencemen) e.GameTeam[1].OnIce.fill(kNobody);
        // His condition before the game; set after the set-up, so his ratings stay those above.
        w.t.Roster[1][kGoalie1].Condition = static_cast<std::uint8_t>(c.condition);
        w.Raw({c.effort ? 0.99f : 0.0f});
        EXPECT_NEAR(e.GoalieQuality(1, kGoalie1), c.quality, 0.0005)
            << c.goalieBox << c.shooterBox << c.defencemen << c.condition << c.effort;
    }
}

TEST(ShotsAndGoals, ShooterWeights) {
    // A forward with SC 5.5 and SK 3 in slot 0, a defenceman with SC 7 and SK 9 in slot 3.
    // Forward: w = 3 SC = 16.5, rounded half to even 16; on the rush + SK^2: 25.
    // Defenceman: 3 SC = 21, / 1.1 = 19.09, 19; the rush adds nothing.
    // On the power play each adds SC^2: 30.25 + 16 = 46 (55 on the rush), 49 + 19 = 68.
    struct Case {
        bool rush, powerPlay;
        int forward, defenceman;
    } cases[] = {
        {false, false, 16, 19}, {true, false, 25, 19}, {false, true, 46, 68}, {true, true, 55, 68}};
    for (const Case& c : cases) {
        for (const bool above : {false, true}) {
            Rig rig;
            core::PlayerRec& f = rig.t.Roster[0][kFirstCentre];
            f.Scoring = 55;
            f.Skating = 30;
            core::PlayerRec& d = rig.t.Roster[0][kFirstDefence];
            d.Scoring = 70;
            d.Skating = 90;
            GameEngine& e = rig.Setup();
            e.GameTeam[0].OnIce = {kFirstCentre, kNobody, kNobody, kFirstDefence, kNobody, kNobody};
            e.GameTeam[1].BoxCount = c.powerPlay ? 1 : 0;
            e.RushShot = c.rush ? 1 : 0;
            const double total = c.forward + c.defenceman;
            rig.Raw({above ? FirstDrawFor(c.forward + 1, total) : LastDrawFor(c.forward, total)});
            const std::uint8_t shooter = above ? kFirstDefence : kFirstCentre;
            EXPECT_EQ(e.PickShooter(0), shooter) << c.rush << c.powerPlay << above;
            EXPECT_EQ(e.GameTeam[0].Shots[shooter], 1);
            EXPECT_EQ(e.GameTeam[0].TeamShots, 1);
            EXPECT_EQ(rig.t.Roster[0][shooter].Shots, 1);
        }
    }
}

TEST(ShotsAndGoals, ReboundsAndTheGoaliesHoldOrPass) {
    // The worked shot, unassisted (S = 252, GQ = 1667), saved. The goalie (PC 8) gives up a
    // rebound when Rand(175) > 8^2.05 + 20 = 91.01; the attackers shoot again when
    // Rand(400) > 97 + 200. Holding it (PA 5), he passes it out when Rand(30) < 2 x 5 + 8 = 18.
    // The second shot scores when Rand(1919) < 252.
    enum Outcome { Pass, Freeze, LoosePuck, SecondGoal, SecondSaved };
    struct Case {
        int rebound;  // the bound tried, and whether one above it
        bool reboundAbove;
        int second;
        bool secondAbove;
        int hold;
        bool holdAbove;
        Outcome outcome;
    } cases[] = {
        {91, false, 0, false, 17, false, Pass},       {91, false, 0, false, 17, true, Freeze},
        {91, true, 297, false, 0, false, LoosePuck},  {91, true, 297, true, 0, false, SecondGoal},
        {91, true, 297, true, 0, false, SecondSaved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        WorkedShot w;
        GameEngine& e = *w.e;
        auto edge = [](int bound, bool above, double range) {
            return above ? FirstDrawFor(bound + 1, range) : LastDrawFor(bound, range);
        };
        w.Raw({0.5f, 0.0f, 0.99f, 0.99f});  // time, shooter, both effort rolls
        w.Draws({{100, 100}});              // unassisted
        w.Raw({LastDrawFor(1959, 1959)});   // saved
        w.Raw({edge(c.rebound, c.reboundAbove, 175)});
        if (c.reboundAbove) w.Raw({edge(c.second, c.secondAbove, 400)});
        if (c.outcome == Pass || c.outcome == Freeze) w.Raw({edge(c.hold, c.holdAbove, 30)});
        if (c.outcome == SecondGoal || c.outcome == SecondSaved) {
            w.Raw({0.0f, 0.99f, 0.99f});  // the shooter again, both effort rolls
            w.Raw({c.outcome == SecondGoal ? LastDrawFor(251, 1919) : FirstDrawFor(252, 1919)});
        }
        if (c.outcome == Freeze || c.outcome == SecondGoal) w.Raw({0.0f});  // the faceoff
        if (c.outcome == LoosePuck || c.outcome == SecondSaved) {
            w.Raw({0.5f, 0.5f, 0.5f, 0.5f, 0.5f});  // the loose puck weighed over four skaters
            w.Draws({{100, 100}});                  // the goalie keeps it in his zone
        }
        const platform::Random before = e.Generator();
        e.ShotAttempt();
        const bool second = c.outcome == SecondGoal || c.outcome == SecondSaved;
        EXPECT_EQ(e.GameTeam[0].TeamShots, second ? 2 : 1);
        EXPECT_EQ(e.GameTeam[1].ShotsAgainst[kGoalie1], second ? 2 : 1);
        EXPECT_EQ(e.GameTeam[0].Score, c.outcome == SecondGoal ? 3 : 2);
        EXPECT_EQ(e.PuckSide, c.outcome == Freeze || c.outcome == SecondGoal ? 0 : 1);
        EXPECT_EQ(e.Zone, c.outcome == Pass || c.outcome == SecondGoal ? 2 : 3);
        // A stoppage changes the defending unit.
        EXPECT_EQ(e.GameTeam[1].CurrentLine,
                  c.outcome == Freeze || c.outcome == SecondGoal ? 1 : 0);
        EXPECT_TRUE(TookExactlyTheScript(before, e.Generator()));
    }
}

TEST(ShotsAndGoals, ReboundShooterWhoWasTheFirstAssistantGivesThatPlaceToTheFirstShooter) {
    WorkedShot w;
    GameEngine& e = *w.e;
    e.GameTeam[0].Rating[kPasser][kScoring] = 8;  // both can shoot: 24 each
    e.RefreshTerms(0, kPasser);
    w.Raw({0.5f, 0.0f, 0.99f, 0.99f});  // time, the shooter, both effort rolls
    w.Draws({{90, 100}, {1, 1}});       // one assist: the passer, the only candidate
    w.Raw({LastDrawFor(1959, 1959)});   // saved (S = 252 + 40)
    w.Draws({{175, 175}, {400, 400}});  // a rebound and a second shot
    w.Raw({FirstDrawFor(25, 48)});      // by the passer, slot 1
    w.Raw({0.99f, 0.99f, 0.0f, 0.0f});  // efforts, the goal, the faceoff
    e.ShotAttempt();
    ASSERT_EQ(e.GameTeam[0].Score, 3);
    EXPECT_EQ(e.GameTeam[0].Goals[kPasser], 1);
    EXPECT_EQ(e.GameTeam[0].Assists[kShooter], 1);
    EXPECT_EQ(e.GameTeam[0].Assists[kPasser], 0);
    EXPECT_EQ(e.ScoringSummary.back(), "1. VIS CLUB, VIS06 1 (VIS02), " + e.EventTime + "<BR>");
}

TEST(ShotsAndGoals, RushReadByTheGoalie) {
    // The worked shot on the rush: S = SQ = 2 x 252.0334, rounded 504. The worked goalie, with
    // Intensity 8 in place of 7: GQ = 1666.8850 - 7^2.44 + 8^2.44 = 1711.3156, rounded 1711. He
    // reads the rush when Rand(100) < 8^1.77 + 40 = 79.67, and then counts 1.5 x 1711 = 2566.5,
    // rounded to even 2566. So the shot scores when Rand(2215) < 504 unread, Rand(3070) < 504
    // read. A rebound shot after a read faces 1711 / 1.5 = 1140.67, rounded 1141: it scores when
    // Rand(1645) < 504.
    enum Outcome { UnreadGoal, UnreadSaved, ReadGoal, ReadSaved, ReboundGoal, ReboundSaved };
    for (const Outcome o :
         {UnreadGoal, UnreadSaved, ReadGoal, ReadSaved, ReboundGoal, ReboundSaved}) {
        SCOPED_TRACE(o);
        WorkedShot w;
        GameEngine& e = *w.e;
        e.GameTeam[1].Rating[kGoalie1][kIntensity] = 8;
        e.RefreshTerms(1, kGoalie1);
        e.RushShot = 1;
        const bool read = o != UnreadGoal && o != UnreadSaved;
        const bool rebound = o == ReboundGoal || o == ReboundSaved;
        const bool goal = o == UnreadGoal || o == ReadGoal || o == ReboundGoal;
        w.Raw({0.5f, 0.0f, 0.99f, 0.99f});  // time, shooter, both effort rolls
        w.Draws({{100, 100}});              // unassisted
        w.Raw({read ? LastDrawFor(79, 100) : FirstDrawFor(80, 100)});
        const double range = read ? 3070 : 2215;
        if (rebound)
            w.Raw({LastDrawFor(3070, 3070)});
        else
            w.Raw({goal ? LastDrawFor(503, range) : FirstDrawFor(504, range)});
        if (rebound) {
            w.Draws({{175, 175}, {400, 400}});  // a rebound and a second shot
            w.Raw({0.0f, 0.99f, 0.99f});        // the shooter again, both effort rolls
            w.Raw({goal ? LastDrawFor(503, 1645) : FirstDrawFor(504, 1645)});
        }
        if (goal) {
            w.Raw({0.0f});  // the faceoff
        } else if (rebound) {
            w.Raw({0.5f, 0.5f, 0.5f, 0.5f, 0.5f});  // the loose puck
            w.Draws({{100, 100}});
        } else {
            w.Raw({0.0f, 0.0f});  // no rebound; passed out
        }
        const platform::Random before = e.Generator();
        e.ShotAttempt();
        EXPECT_EQ(e.GameTeam[0].Score, goal ? 3 : 2);
        EXPECT_EQ(e.GameTeam[1].ShotsAgainst[kGoalie1], rebound ? 2 : 1);
        EXPECT_EQ(e.RushShot, 0);
        EXPECT_TRUE(TookExactlyTheScript(before, e.Generator()));
    }
}

TEST(ShotsAndGoals, GoalLineAssistsAndStrengthTags) {
    struct Case {
        int assistDraw;
        int ownBox, otherBox;
        const char* tail;
    } cases[] = {
        {95, 0, 0, " (UNASSISTED)"}, {90, 0, 0, " (VIS06)"},      {10, 0, 0, " (VIS06, VIS10)"},
        {90, 0, 1, " (VIS06) (PP)"}, {90, 1, 0, " (VIS06) (SH)"},
    };
    for (const Case& c : cases) {
        WorkedShot w;
        GameEngine& e = *w.e;
        e.GameTeam[0].OnIce = {kShooter, kPasser, kFirstRightWing, kNobody, kNobody, kNobody};
        w.t.Roster[0][kFirstRightWing].Scoring = 0;
        e.GameTeam[0].BoxCount = c.ownBox;
        e.GameTeam[1].BoxCount = c.otherBox;
        const int second = c.assistDraw < 85 ? 1 : 0;
        w.Raw({0.5f, 0.0f, 0.99f, 0.99f, platform::Random::DrawFor(c.assistDraw, 100)});
        if (c.assistDraw < 95) w.Raw({0.0f});  // first assist: the passer
        w.Raw({0.0f});                         // the goal
        if (second) w.Raw({0.5f, 0.0f});       // no goalie assist; the right wing
        e.ShotAttempt();
        ASSERT_EQ(e.GameTeam[0].Score, 3) << c.tail;
        const std::string& line = e.ScoringSummary.back();
        EXPECT_EQ(line, "1. VIS CLUB, VIS02 1" + std::string(c.tail) + ", " + e.EventTime + "<BR>");
        EXPECT_EQ(e.GameTeam[0].PPGoals, c.otherBox > c.ownBox ? 1 : 0);
        EXPECT_EQ(w.t.Roster[0][kShooter].PPGoals, c.otherBox > c.ownBox ? 1 : 0);
        EXPECT_EQ(w.t.Roster[0][kShooter].SHGoals, c.ownBox > c.otherBox ? 1 : 0);
        const int plus = c.ownBox == c.otherBox ? 1 : 0;
        EXPECT_EQ(e.GameTeam[0].PlusMinus[kShooter], plus);
        EXPECT_EQ(e.GameTeam[1].PlusMinus[kFirstDefence], -plus);
    }
}

TEST(ShotsAndGoals, GoalLineTeamNameInUpperCase) {
    WorkedShot w;
    GameEngine& e = *w.e;
    w.t.Teams[0].Name = "Ko\x9A\x9C\x9E\xFF\xE9   ";  // s caron, oe, z caron, y diaeresis, e acute
    w.Raw({0.5f, 0.0f, 0.99f, 0.99f, platform::Random::DrawFor(95, 100), 0.0f});
    e.ShotAttempt();
    ASSERT_EQ(e.GameTeam[0].Score, 3);
    EXPECT_EQ(e.ScoringSummary.back(),
              "1. KO\x8A\x8C\x8E\x9F\xC9, VIS02 1 (UNASSISTED), " + e.EventTime + "<BR>");
}

TEST(ShotsAndGoals, AssistPicksNeverCreditTheScorerAndEndWithoutCandidates) {
    WorkedShot w;
    GameEngine& e = *w.e;
    // The passer is the only one with weight; the shooter is never his own assistant.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(e.PickFirstAssist(kShooter), kPasser);
    // Nobody else on the ice: no first assistant, no second.
    e.GameTeam[0].OnIce = {kShooter, kNobody, kNobody, kNobody, kNobody, kNobody};
    EXPECT_EQ(e.PickFirstAssist(kShooter), kNobody);
    w.Raw({0.5f});
    EXPECT_EQ(e.PickSecondAssist(kShooter, kPasser), kNobody);
    // With Rand(30) = 1 the goalie may get the second assist.
    w.Draws({{1, 30}, {1, 110}});
    EXPECT_EQ(e.PickSecondAssist(kShooter, kPasser), kGoalie1);
}

TEST(ShotsAndGoals, FifthGoalAgainstPullsTheGoalieOnce) {
    WorkedShot w;
    GameEngine& e = *w.e;
    e.Clock = 461;
    for (int goal = 1; goal <= 7; ++goal) {
        e.PuckSide = 0;
        e.DefendingSide = 1;
        e.GameTeam[0].OnIce = {kShooter, kPasser, kNobody, kNobody, kNobody, kNobody};
        e.GameTeam[1].OnIce = {kNobody,       kNobody,           kNobody,
                               kFirstDefence, kFirstDefence + 1, kNobody};
        w.Raw({0.5f, 0.0f, 0.99f, 0.99f, 0.99f, 0.0f});  // unassisted, scores
        e.ShotAttempt();
    }
    EXPECT_EQ(e.GameTeam[0].Score, 9);
    EXPECT_EQ(e.GameTeam[1].GoalieOnIce, kGoalie2);
    EXPECT_EQ(e.GameTeam[1].GoalsAgainst[kGoalie1], 5);
    EXPECT_EQ(e.GameTeam[1].GoalsAgainst[kGoalie2], 2);
    EXPECT_EQ(e.GameTeam[1].PlayerState[kGoalie1], kBench);
    ASSERT_EQ(e.GameNotes.size(), 1u);
    EXPECT_EQ(e.GameNotes[0].substr(0, 26), "Al HOM01 enters game at 07");
    EXPECT_EQ(e.GameNotes[0].substr(29), " of 1st period<BR>");
}

// The draws of one goal of the worked shot: time, shooter, both effort rolls, unassisted, scores.
void ScriptGoal(WorkedShot& w) {
    w.Raw({0.5f, 0.0f, 0.99f, 0.99f, 0.99f, 0.0f});
}

TEST(ShotsAndGoals, GoaliesInTheNetsTakeTheDecisionsOnceBothSidesHaveFive) {
    // Both sides have their backups in the nets while the starters still hold the decisions. A
    // goal after which each side has five goals or more gives both decisions to the goalies in the
    // nets, and so does every goal after it; while one side has four or fewer they stay.
    struct Case {
        int visitor, home;  // before the visitor's goal
        bool moves;
    } cases[] = {
        {4, 5, true},   // 5:5
        {5, 5, true},   // 6:5
        {7, 9, true},   // 8:9
        {3, 5, false},  // 4:5
        {4, 4, false},  // 5:4
        {5, 4, false},  // 6:4
    };
    for (const Case& c : cases) {
        WorkedShot w;
        GameEngine& e = *w.e;
        e.GameTeam[0].Score = c.visitor;
        e.GameTeam[1].Score = c.home;
        for (GameTeamRec& side : e.GameTeam) side.GoalieOnIce = kGoalie2;
        ScriptGoal(w);
        e.ShotAttempt();
        ASSERT_EQ(e.GameTeam[0].Score, c.visitor + 1);
        for (const GameTeamRec& side : e.GameTeam)
            EXPECT_EQ(side.GoalieOfRecord, c.moves ? kGoalie2 : kGoalie1)
                << c.visitor + 1 << ":" << c.home;
    }
}

TEST(ShotsAndGoals, PowerPlayGoalReleasesAPenalisedPlayerOfTheSideScoredOn) {
    // A defenceman sits in the box (a minor with 10 ticks left, or a double minor with 40). The
    // visitor's goal with more home players in the box is a power-play goal: the home side's
    // minor ends at once, its double minor keeps only the second minor (24 ticks). A goal at four
    // on four, or a short-handed one, releases nobody.
    constexpr std::uint8_t kBoxed = kFirstDefence + 5;
    struct Case {
        const char* what;
        int visitorKind, homeKind;  // 0: nobody of the side in the box
        int visitorKindAfter, visitorTicksAfter, homeKindAfter, homeTicksAfter;
    } cases[] = {
        {"power play, a minor", 0, 1, 0, 0, 0, 0},
        {"power play, a double minor", 0, 2, 0, 0, 1, 24},
        {"four on four", 1, 1, 1, 10, 1, 10},
        {"short-handed", 1, 0, 1, 10, 0, 0},
    };
    for (const Case& c : cases) {
        WorkedShot w;
        GameEngine& e = *w.e;
        const int kinds[2] = {c.visitorKind, c.homeKind};
        for (int side = 0; side < 2; ++side) {
            if (kinds[side] == 0) continue;
            GameTeamRec& g = e.GameTeam[side];
            g.PlayerState[kBoxed] = kInBox;
            g.BoxKind[kBoxed] = static_cast<std::uint8_t>(kinds[side]);
            g.BoxTicks[kBoxed] = kinds[side] == 2 ? 40 : 10;
            e.TimerStarted(side, kBoxed);
            g.BoxCount = 1;
        }
        ScriptGoal(w);
        e.ShotAttempt();
        ASSERT_EQ(e.GameTeam[0].Score, 3) << c.what;
        const GameTeamRec& v = e.GameTeam[0];
        const GameTeamRec& h = e.GameTeam[1];
        EXPECT_EQ(v.BoxKind[kBoxed], c.visitorKindAfter) << c.what;
        EXPECT_EQ(v.BoxTicks[kBoxed], c.visitorTicksAfter) << c.what;
        EXPECT_EQ(h.BoxKind[kBoxed], c.homeKindAfter) << c.what;
        EXPECT_EQ(h.BoxTicks[kBoxed], c.homeTicksAfter) << c.what;
        // A released player has left the box.
        if (c.homeKind != 0) {
            EXPECT_EQ(h.PlayerState[kBoxed] == kInBox, c.homeTicksAfter != 0) << c.what;
        }
    }
}

TEST(ShotsAndGoals, OvertimeGoalEndsThePeriodAndFromTheSecondOvertimeNotesTheWinner) {
    // A goal in overtime moves the clock to the period's end. Scored in the first overtime period
    // it leaves no note; in the second or a later one the note names that period's number.
    for (const int code : {1, 2, 3}) {
        WorkedShot w;
        GameEngine& e = *w.e;
        e.Period = 4;
        e.Overtime = true;
        e.OvertimeCode = code;
        e.PeriodLength = 1200;
        e.Clock = 301;
        ScriptGoal(w);
        e.ShotAttempt();
        ASSERT_EQ(e.GameTeam[0].Score, 3) << code;
        EXPECT_EQ(e.Clock, 1200) << code;
        const std::vector<std::string> notes =
            code == 1 ? std::vector<std::string>{}
                      : std::vector<std::string>{"Winning Goal Scored in " + std::to_string(code) +
                                                 " period of overtime"};
        EXPECT_EQ(e.GameNotes, notes) << code;
    }
}

TEST(ShotsAndGoals, ChangeGoalieKeepsAnInjuredOrEjectedGoaliesState) {
    for (const int state : {kBench, kInBox, kInjured, kEjected, kEjectedCausedInjury}) {
        Rig rig;
        GameEngine& e = rig.Setup();
        e.GameTeam[1].PlayerState[kGoalie1] = static_cast<std::int16_t>(state);
        e.ChangeGoalie(1);
        EXPECT_EQ(e.GameTeam[1].GoalieOnIce, kGoalie2);
        EXPECT_EQ(e.GameTeam[1].PlayerState[kGoalie1], state == kInBox ? kBench : state);
    }
}

}  // namespace
}  // namespace tvk::sim::test

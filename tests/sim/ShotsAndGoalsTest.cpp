// Shots and goals: the worked shot, goal credits and lines, assists, the goalie change.
#include <gtest/gtest.h>

#include "SimTeams.h"

namespace tvk::sim::test {
namespace {

constexpr std::uint8_t kShooter = kFirstCentre, kPasser = kFirstLeftWing;

// The shot of the worked example: a forward with SC 8 and SP 7 whose team has 2 goals, a first
// assistant with PA 7, a goalie with IT 7, SP 8, ST 6, SK 7, PC 8 behind defencemen of strength 97.
struct WorkedShot : Rig {
    WorkedShot() {
        auto& shooter = t.Roster[0][kShooter];
        SetAllRatings(shooter, 50);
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

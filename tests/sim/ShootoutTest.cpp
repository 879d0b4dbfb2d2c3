// The shootout: decisions by round, its table of notes, the endless shootout, and the shooters.
#include <gtest/gtest.h>

#include "SimTeams.h"

namespace tvk::sim::test {
namespace {

// Shooters and goalies whose chances are known: a shot is on target on draws above 9 and scores
// on draws up to 17.
struct ShootoutRig : Rig {
    ShootoutRig() {
        Setup();
        for (int side = 0; side < 2; ++side) {
            GameTeamRec& g = e->GameTeam[side];
            for (int p = 0; p < kPlaces; ++p)
                if (e->Position(side, p) != kGoalie)
                    g.Rating[p][kPuckControl] = g.Rating[p][kScoring] = 5;
            auto& goalie = g.Rating[g.GoalieOnIce];
            goalie[kSpeed] = goalie[kSkating] = goalie[kExperience] = 5;
        }
    }
    // One attempt: 'g' goal, 's' stopped, 'm' missed.
    void Attempts(const std::string& outcomes) {
        for (const char o : outcomes) {
            Draws({{o == 'm' ? 9 : 10, 100}});
            if (o != 'm') Draws({{o == 'g' ? 17 : 18, 100}});
        }
    }
};

TEST(Shootout, DecisionsByRound) {
    struct Case {
        std::string attempts;  // visitor then home, round by round
        int rounds, winner;
    } cases[] = {
        {"gsssss", 3, 0},      // 1:0, 0:0, 0:0
        {"gmgs", 2, 0},        // 1:0, 1:0: decided after round 2
        {"ggsgsm", 3, 1},      // 1:1, 0:1, 0:0 -> 1:2 after three rounds
        {"ssssssgggs", 5, 0},  // 0:0 three times, 1:1, 1:0
    };
    for (const Case& c : cases) {
        ShootoutRig rig;
        rig.Attempts(c.attempts);
        GameEngine& e = *rig.e;
        EXPECT_EQ(e.Shootout(), c.rounds) << c.attempts;
        EXPECT_EQ(e.GameTeam[c.winner].Score, 1);
        EXPECT_EQ(e.GameTeam[1 - c.winner].Score, 0);
        EXPECT_EQ(e.PuckSide, 0);
    }
}

TEST(Shootout, TableOfNotes) {
    ShootoutRig rig;
    rig.Attempts("gmgs");
    GameEngine& e = *rig.e;
    e.Shootout();
    const std::vector<std::string> expected = {
        "<p> <p>\r<b>Shootout Results</b>\r<!pre><TABLE BORDER=1><tr><td></td>",
        "<td><B>VIS Club</B></td>",
        "<td><B>HOM Club</B></td></tr>\r<tr>",
        "<td VALIGN=top><b>Goaltenders</td>",
        "<td>VIS00</td>",
        "<td>HOM00</td></tr>",
        "<td COLSPAN=3><b>Outcome</b><td></td></td></tr><tr><td></td>",
        "<tr><td>Round 1:</td><td> <b>VIS02&nbsp;SCORED.</b></td>",
        "<td>HOM02&nbsp;MISSED&nbsp;the&nbsp;net.</td></tr>",
        "<tr><td>Round 2:</td><td> <b>VIS06&nbsp;SCORED.</b></td>",
        "<td>HOM06&nbsp;STOPPED.</td></tr>",
        "</TABLE><!/pre>",
    };
    EXPECT_EQ(e.GameNotes, expected);
}

TEST(Shootout, ANetNobodyCanHitEndsAfter155RoundsByOneDraw) {
    ShootoutRig rig;
    GameEngine& e = *rig.e;
    for (int side = 0; side < 2; ++side) {
        auto& goalie = e.GameTeam[side].Rating[e.GameTeam[side].GoalieOnIce];
        goalie[kSpeed] = goalie[kSkating] = goalie[kExperience] = 10;  // cover 100
        for (auto& r : e.GameTeam[side].Rating) r[kPuckControl] = r[kScoring] = 0;
    }
    EXPECT_EQ(e.Shootout(), 155);
    EXPECT_EQ(e.GameTeam[0].Score + e.GameTeam[1].Score, 1);
    EXPECT_EQ(e.GameNotes.size(), 7u + 2 * 155 + 1);
}

TEST(Shootout, Shooters) {
    Rig rig;
    GameEngine& e = rig.Setup();
    GameTeamRec& g = e.GameTeam[0];
    for (auto& r : g.Rating) r[kScoring] = 1;
    for (auto& state : g.PlayerState)
        if (state == kOnIce) state = kBench;
    g.Rating[30][kScoring] = 9;  // not dressed: never ranks
    g.Rating[kFirstLeftWing + 1][kScoring] = 9.9f;
    g.Rating[kFirstDefence][kScoring] = 8.5f;  // a defenceman ranks 10 lower: 75
    g.Rating[kFirstRightWing + 3][kScoring] = 8.0f;
    g.Rating[kFirstCentre + 2][kScoring] = 10.6f;  // 106 counts as 100
    g.Rating[kFirstCentre + 3][kScoring] = 7.6f;
    EXPECT_EQ(e.PickShootoutShooter(0, 1), kFirstCentre);  // the designated shooters
    EXPECT_EQ(e.PickShootoutShooter(0, 3), kFirstRightWing);
    EXPECT_EQ(e.PickShootoutShooter(0, 18), kExtraSkater);  // round 18: the extra skater
    // From round 4 the k-th best by value: 100, 98, 80, 76, 75, then the 10s by place.
    EXPECT_EQ(e.PickShootoutShooter(0, 4), kFirstCentre + 3);
    EXPECT_EQ(e.PickShootoutShooter(0, 5), kFirstDefence);
    EXPECT_EQ(e.PickShootoutShooter(0, 6), kFirstCentre);
    EXPECT_EQ(e.PickShootoutShooter(0, 17), 0);  // fewer ranked than asked: place 0
    // A designated shooter who cannot play, or a slot that is not a roster place, is ranked for.
    g.PlayerState[kFirstCentre] = kInjured;
    g.Lines[12][3] = 50;
    EXPECT_EQ(e.PickShootoutShooter(0, 1), kFirstCentre + 2);
    EXPECT_EQ(e.PickShootoutShooter(0, 2), kFirstLeftWing + 1);
}

}  // namespace
}  // namespace tvk::sim::test

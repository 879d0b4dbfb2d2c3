// Game set-up: effective ratings, coach terms, goalie floors and fatigue, dressed players, fight
// levels and the heading line.
#include <gtest/gtest.h>

#include "SimTeams.h"

namespace tvk::sim::test {
namespace {

// Each case sets every rating of the first centre and his condition, then reads his effective
// ratings after SetupGame. The base is rating x condition / 1000, so 80 at condition 75 gives 6.0.
// Coach 70 moves nothing. Coach 100 adds 1 to intensity and puck control and 1.2 to experience,
// coach 40 takes the same off, and with a coach no result falls below 2.5.
TEST(GameSetup, EffectiveRatingsFollowConditionAndCoach) {
    struct Case {
        int rating, condition;
        std::optional<CoachRatings> coach;
        float intensity, puckControl, experience;
    } cases[] = {
        {80, 100, std::nullopt, 8.0f, 8.0f, 8.0f},
        {80, 75, std::nullopt, 6.0f, 6.0f, 6.0f},
        {80, 100, CoachRatings{70, 70, 70, 70}, 8.0f, 8.0f, 8.0f},
        {80, 100, CoachRatings{100, 100, 100, 100}, 9.0f, 9.0f, 9.2f},
        {80, 100, CoachRatings{40, 40, 40, 40}, 7.0f, 7.0f, 6.8f},
        {20, 100, CoachRatings{40, 40, 40, 40}, 2.5f, 2.5f, 2.5f},  // floored at 2.5
        {10, 100, std::nullopt, 1.0f, 1.0f, 1.0f},                  // no coach: no floor
    };
    for (const Case& c : cases) {
        Rig rig;
        // Coach terms are applied only with this league option on.
        rig.t.League.CoachAffectsPlay = core::kTrue16;
        auto& p = rig.t.Roster[0][kFirstCentre];
        SetAllRatings(p, c.rating);
        p.Condition = static_cast<std::uint8_t>(c.condition);
        // The sides are rebuilt after the roster edits and before the coach is set on them.
        rig.sides = rig.t.Sides();
        rig.sides.Coach[0] = c.coach;
        GameEngine e(rig.sides, rig.t.Session, 1);
        e.SetupGame();
        const auto& r = e.GameTeam[0].Rating[kFirstCentre];
        EXPECT_FLOAT_EQ(r[kIntensity], c.intensity) << c.rating << "/" << c.condition;
        EXPECT_FLOAT_EQ(r[kPuckControl], c.puckControl);
        EXPECT_FLOAT_EQ(r[kExperience], c.experience);
        EXPECT_FLOAT_EQ(r[kSpeed], c.rating * c.condition / 1000.0f);  // never a coach term
    }
}

// The goalie's speed and puck control are raised to at least 7.0, so 60 gives 6.0 and then 7.0,
// while 85 stays 8.5. Coach 100 in the first term leaves his scoring at the bare 10 x 100 / 1000 =
// 1.0.
TEST(GameSetup, GoalieGetsNoOffensiveCoachTermsAndSpeedAndPuckControlFloors) {
    struct Case {
        int speed, puckControl;
        float speedOut, puckControlOut;
    } cases[] = {{60, 65, 7.0f, 7.0f}, {85, 60, 8.5f, 7.0f}, {90, 95, 9.0f, 9.5f}};
    for (const Case& c : cases) {
        Rig rig;
        auto& g = rig.t.Roster[0][kGoalie1];
        g.Speed = static_cast<std::uint8_t>(c.speed);
        g.PuckControl = static_cast<std::uint8_t>(c.puckControl);
        g.Scoring = 10;
        rig.t.League.CoachAffectsPlay = core::kTrue16;
        rig.sides = rig.t.Sides();
        rig.sides.Coach[0] = CoachRatings{100, 70, 70, 70};
        GameEngine e(rig.sides, rig.t.Session, 1);
        e.SetupGame();
        const auto& r = e.GameTeam[0].Rating[kGoalie1];
        EXPECT_FLOAT_EQ(r[kSpeed], c.speedOut);
        EXPECT_FLOAT_EQ(r[kPuckControl], c.puckControlOut);
        EXPECT_FLOAT_EQ(r[kScoring], 1.0f);
    }
}

// A fight level needs discipline below 50. The base is 1, and an effective intensity of 9.0 or
// more and an effective strength of 8.0 or more each add one step. So 90 and 80 at full condition
// give 3, while at condition 50 they fall to 4.5 and 4.0 and leave 1.
TEST(GameSetup, FightLevelFromDisciplineIntensityAndStrength) {
    struct Case {
        int discipline, intensity, strength, condition, level;
    } cases[] = {
        {49, 90, 80, 100, 3}, {49, 89, 79, 100, 1}, {49, 90, 79, 100, 2}, {49, 89, 80, 100, 2},
        {50, 99, 99, 100, 0}, {49, 90, 80, 50, 1},  // tired: 4.5 and 4.0 pass no step
    };
    for (const Case& c : cases) {
        Rig rig;
        auto& p = rig.t.Roster[1][kFirstDefence];
        p.Discipline = static_cast<std::uint8_t>(c.discipline);
        p.Intensity = static_cast<std::uint8_t>(c.intensity);
        p.Strength = static_cast<std::uint8_t>(c.strength);
        p.Condition = static_cast<std::uint8_t>(c.condition);
        GameEngine& e = rig.Setup();
        EXPECT_EQ(e.GameTeam[1].FightLevel[kFirstDefence], c.level)
            << c.discipline << " " << c.intensity << " " << c.strength << " " << c.condition;
    }
}

// Goalie 1 has ten or eleven games played, and only with eleven does setup lower his condition,
// from 100 to 98.
TEST(GameSetup, StartingGoalieTiresAfterTenGamesOfTooManyMinutes) {
    for (const int gp : {10, 11}) {
        Rig rig;
        auto& g = rig.t.Roster[0][kGoalie1];
        g.GP = static_cast<std::uint8_t>(gp);
        g.PlusMinus = 6000;  // 100 games of minutes
        g.Endurance = 70;
        rig.t.Teams[0].Wins = 10;  // limit 0.7 x 0.9 x 10 = 6.3 games
        rig.sides = rig.t.Sides();
        // The engine is built by hand rather than through Setup, so the draw can be queued before
        // SetupGame runs.
        rig.e = std::make_unique<GameEngine>(rig.sides, rig.t.Session, 1);
        rig.Draws({{2, 2}});
        rig.e->SetupGame();
        EXPECT_EQ(g.Condition, gp == 11 ? 98 : 100);
        // The engine's in-game condition follows the roster value that setup lowered.
        EXPECT_FLOAT_EQ(rig.e->GameTeam[0].Condition[kGoalie1], g.Condition);
    }
}

// Setup leaves the two changed statuses and the empty place 30 undressed, and restores a condition
// of 0 to 100. It turns a line entry that is no roster place into kNobody and starts goalie 1 in
// the net in the bench state. It puts unit 0's five skaters on the ice with slot 5 empty and opens
// the scoring summary with the heading line.
TEST(GameSetup, DressedPlayersStatesLinesAndHeading) {
    Rig rig;
    rig.t.Roster[0][kFirstCentre + 1].Status = core::MakeStatus(core::kDressed, 3);
    rig.t.Roster[0][kFirstCentre + 2].Status = core::kScratched;
    rig.t.Roster[0][kFirstCentre + 3].Condition = 0;
    rig.t.Teams[0].Lines[3][0] = 88;  // not a roster place
    GameEngine& e = rig.Setup();
    const GameTeamRec& g = e.GameTeam[0];
    EXPECT_EQ(g.PlayerState[kFirstCentre + 1], kNotDressed);
    EXPECT_EQ(g.PlayerState[kFirstCentre + 2], kNotDressed);
    EXPECT_EQ(g.PlayerState[30], kNotDressed);  // empty place
    EXPECT_EQ(rig.t.Roster[0][kFirstCentre + 3].Condition, 100);
    EXPECT_EQ(g.Lines[3][0], kNobody);
    EXPECT_EQ(g.GoalieOnIce, kGoalie1);
    EXPECT_EQ(g.GoalieOfRecord, kGoalie1);
    EXPECT_EQ(g.PlayerState[kGoalie1], kBench);
    for (int s = 0; s < 5; ++s) EXPECT_EQ(g.OnIce[s], rig.t.Teams[0].Lines[0][s]);
    EXPECT_EQ(g.OnIce[5], kNobody);
    ASSERT_EQ(e.ScoringSummary.size(), 1u);
    EXPECT_EQ(e.ScoringSummary[0], "<FONT SIZE -1><H3>VIS Club at HOM Club</H3>");
}

// Lines[12][0] names the starting goalie. A listing of 255 or 60 falls back to goalie 1. Listed
// goalie 1 keeps the net with status 200 but gives way to goalie 2 with status 203 or 100.
TEST(GameSetup, MissingStartingGoalieFallsBackToADressedGoalie) {
    struct Case {
        std::uint8_t listed;
        int goalie1Status;
        std::uint8_t expected;
    } cases[] = {
        {255, 200, kGoalie1},
        {kGoalie1, 203, kGoalie2},
        {kGoalie1, 100, kGoalie2},
        {60, 200, kGoalie1},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.t.Teams[1].Lines[12][0] = c.listed;
        rig.t.Roster[1][kGoalie1].Status = static_cast<std::uint8_t>(c.goalie1Status);
        GameEngine& e = rig.Setup();
        EXPECT_EQ(e.GameTeam[1].GoalieOnIce, c.expected);
    }
}

// In a multi-day run, a visitor draw of 1 out of 5 starts the backup and a draw of 2 keeps the
// starter. The home draw of 5 keeps its starter, the goalie of record follows the goalie in net,
// and no game note is written.
TEST(GameSetup, MultiDayRunStartsTheBackupOnOneInFive) {
    for (const int draw : {1, 2}) {
        Rig rig;
        rig.t.Session.MultiDayRun = true;
        rig.sides = rig.t.Sides();
        rig.e = std::make_unique<GameEngine>(rig.sides, rig.t.Session, 1);
        rig.Draws({{draw, 5}, {5, 5}});  // visitor, then home
        rig.e->SetupGame();
        EXPECT_EQ(rig.e->GameTeam[0].GoalieOnIce, draw == 1 ? kGoalie2 : kGoalie1);
        EXPECT_EQ(rig.e->GameTeam[0].GoalieOfRecord, rig.e->GameTeam[0].GoalieOnIce);
        EXPECT_EQ(rig.e->GameTeam[1].GoalieOnIce, kGoalie1);
        EXPECT_TRUE(rig.e->GameNotes.empty());
    }
}

}  // namespace
}  // namespace tvk::sim::test

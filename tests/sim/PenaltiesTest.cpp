// Penalties: texts, box entries, serving, the penalty event, power plays and the penalty box.
#include <gtest/gtest.h>

#include "SimTeams.h"

namespace tvk::sim::test {
namespace {

constexpr std::uint8_t kOffender = kFirstCentre, kHomeOffender = kFirstCentre;

TEST(Penalties, PenaltyTexts) {
    struct Case {
        int kind, extra, position;
        bool ejected, opponentInjured, fight;
        std::vector<std::pair<int, double>> draws;
        const char* text;
    } cases[] = {
        {1, 0, kCentre, false, false, false, {{5, 10}}, "(HOOKING, Minor)"},
        {2, 10, kLeftWing, false, false, false, {{2, 10}}, "(ROUGHING, Double Minor, Misconduct)"},
        {3, 10, kCentre, true, false, false, {{3, 10}}, "(SPEARING, Major, Game Misconduct)"},
        {0, 5, kCentre, false, false, true, {{1, 10}}, "(FIGHTING)"},
        {0, 15, kCentre, true, false, true, {{1, 10}}, "(FIGHTING, Game Misconduct)"},
        {1, 0, kDefenceman, false, false, false, {{7, 10}}, "(ELBOWING, Minor)"},  // row 6 -> 5
        {1, 0, kGoalie, false, false, false, {{1, 10}, {4, 4}}, "(DELAY-OF-GAME, Minor)"},
        {2,
         10,
         kCentre,
         true,
         true,
         false,
         {{6, 6}},
         "(HIGHSTICKING, Double Minor, Game Misconduct)"},
    };
    for (const Case& c : cases) {
        Rig rig;
        GameEngine& e = rig.Setup();
        for (const auto& [k, n] : c.draws) rig.Draws({{k, n}});
        EXPECT_EQ(e.PenaltyText(c.kind, c.extra, c.position, c.ejected, c.opponentInjured, c.fight),
                  c.text);
    }
}

TEST(Penalties, InfractionNamesByKindAndRow) {
    // The name of each kind's row, as every penalty entry shows it. Rows 0..9 come from Rand(10)
    // for a forward; row 10 only for a goalie (6 + Rand(4)).
    const char* const names[3][11] = {
        {"BOARDING", "CHARGING", "CROSS-CHECKING", "HIGHSTICKING", "HOOKING", "ELBOWING",
         "GOALIE INTERERENCE", "ROUGHING", "ROUGHING", "UNSPORTSMANLIKE-CONDUCT", "DELAY-OF-GAME"},
        {"BOARDING", "ROUGHING", "CROSS-CHECKING", "HIGHSTICKING", "ELBOWING", "HIGHSTICKING",
         "BOARDING", "CHARGING", "ROUGHING", "HIGHSTICKING", "UNSPORTSMANLIKE-CONDUCT"},
        {"CHECKING-FROM-BEHIND", "HEAD-BUTTING", "SPEARING", "KICKING", "HIGHSTICKING",
         "HIGHSTICKING", "BOARDING", "CROSS-CHECKING", "ELBOWING", "CHARGING", "ABUSE-OF-OFFICIAL"},
    };
    const char* const kinds[3] = {"Minor", "Double Minor", "Major"};
    Rig rig;
    GameEngine& e = rig.Setup();
    for (int kind = 1; kind <= 3; ++kind) {
        for (int row = 0; row <= 10; ++row) {
            const bool goalie = row == 10;
            if (goalie)
                rig.Draws({{1, 10}, {4, 4}});
            else
                rig.Draws({{row + 1, 10}});
            EXPECT_EQ(e.PenaltyText(kind, 0, goalie ? kGoalie : kCentre, false, false, false),
                      std::string("(") + names[kind - 1][row] + ", " + kinds[kind - 1] + ")")
                << kind << "/" << row;
        }
    }
}

TEST(Penalties, PronenessByUnitAndPenaltyLevel) {
    // (12.5 - DI)^2 x f + 10 x PL - 50, for a player of effective Discipline DI on the unit on the
    // ice, with the penalty level PL.
    auto prone = [](int unit, int level, float discipline) {
        Rig rig;
        rig.t.League.PenaltyLevel = static_cast<std::uint8_t>(level);
        GameEngine& e = rig.Setup();
        e.GameTeam[1].CurrentLine = unit;
        e.GameTeam[1].Rating[kFirstDefence][kDiscipline] = discipline;
        return e.PenaltyProneness(1, kFirstDefence);
    };
    // DI 5, PL 5: 56.25 x f, with f 0.7 for unit 0 and every special-teams unit, 1.0 for unit 1,
    // 1.3 for units 2 and 3.
    const double f[12] = {0.7, 1.0, 1.3, 1.3, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7};
    for (int unit = 0; unit < 12; ++unit)
        EXPECT_DOUBLE_EQ(prone(unit, 5, 5), 56.25 * f[unit]) << "unit " << unit;
    EXPECT_DOUBLE_EQ(prone(1, 8, 5), 86.25);     // 30 more at level 8
    EXPECT_DOUBLE_EQ(prone(1, 0, 5), 6.25);      // 50 less at level 0
    EXPECT_DOUBLE_EQ(prone(2, 10, 5), 123.125);  // 73.125 + 50
    EXPECT_DOUBLE_EQ(prone(1, 5, 9.5f), 9);      // 3^2
    EXPECT_DOUBLE_EQ(prone(3, 5, 10.5f), 5.2);   // 2^2 x 1.3
}

struct Booking : Rig {
    Booking() {
        t.Teams[0].Abbrev = "ABC";
        t.Roster[0][kOffender].Name = "Alex Skater";
        Setup();
        e->EventTime = "07:41";
    }
};

TEST(Penalties, BoxEntryAndTimerOfAMinor) {
    Booking b;
    GameEngine& e = *b.e;
    PenaltySide minor{kOffender, 2, 0, 1};
    b.Draws({{5, 10}});
    e.BookPenalty(0, minor, false, false);
    EXPECT_EQ(e.PeriodPenalties, "A. SKATER ABC (HOOKING, Minor) 07:41");
    const GameTeamRec& g = e.GameTeam[0];
    EXPECT_EQ(g.PlayerState[kOffender], kInBox);
    EXPECT_EQ(g.BoxTicks[kOffender], 24);
    EXPECT_EQ(g.BoxKind[kOffender], 1);
    EXPECT_EQ(g.BoxCount, 1);
    EXPECT_EQ(g.PIM[kOffender], 2);
    EXPECT_EQ(g.TeamPIM, 2);

    b.Draws({{5, 10}});
    e.BookPenalty(0, minor, false, false);
    EXPECT_EQ(e.PeriodPenalties.substr(36, 4), ", A.");  // the second entry follows ", "
}

TEST(Penalties, PeriodsPenaltiesLineNamesTheInfraction) {
    // A major drawn on row 1 is head-butting; the period's line of penalties, which the box score
    // prints as it stands, carries the entry.
    Booking b;
    GameEngine& e = *b.e;
    b.Draws({{2, 10}});
    e.BookPenalty(0, PenaltySide{kOffender, 5, 0, 3}, false, false);
    e.EndOfPeriod();
    EXPECT_EQ(e.ScoringSummary.back(),
              "<I>PENALTIES: A. SKATER ABC (HEAD-BUTTING, Major) 07:41</I><BR>");
}

TEST(Penalties, ServingForAGoalieAndForAnEjectedSkater) {
    {
        Booking b;
        GameEngine& e = *b.e;
        b.Draws({{1, 10}, {4, 4}, {1, 5}});  // row, goalie row, the first of five skaters serves
        e.BookPenalty(0, PenaltySide{kGoalie1, 2, 0, 1}, false, false);
        const GameTeamRec& g = e.GameTeam[0];
        const std::uint8_t server = g.OnIce[0];
        EXPECT_EQ(g.BoxTicks[server], 24);
        EXPECT_EQ(g.PlayerState[server], kInBox);
        EXPECT_EQ(g.BoxTicks[kGoalie1], 0);
        EXPECT_EQ(g.PlayerState[kGoalie1], kInBox);  // stays in the net
        EXPECT_NE(e.PeriodPenalties.find(" (Served by Alex Skater)"), std::string::npos)
            << e.PeriodPenalties;
    }
    {
        Booking b;
        GameEngine& e = *b.e;
        PenaltySide ejected{kOffender, 2, 10, 1, true, true};
        b.Draws({{5, 10}, {2, 4}});  // row; the second of the four other skaters serves
        e.BookPenalty(0, ejected, true, false);
        const GameTeamRec& g = e.GameTeam[0];
        EXPECT_EQ(g.PlayerState[kOffender], kEjectedCausedInjury);
        EXPECT_EQ(g.BoxTicks[kOffender], 0);
        EXPECT_EQ(g.MisconductTicks[kOffender], 0);
        EXPECT_EQ(g.BoxTicks[g.OnIce[2]], 24);
        EXPECT_EQ(g.PIM[kOffender], 12);
        ASSERT_EQ(e.GameNotes.size(), 1u);
        EXPECT_EQ(e.GameNotes[0], "Alex Skater ejected at 07:41 of the 1st Period<BR>");
    }
}

// A scripted penalty event: visitor and home offender both in slot 0, discipline 5.0 on unit 0
// (proneness 39.375: a major below 2.625, a double minor below 4.92, a minor below 39.375).
struct Event : Rig {
    Event() {
        for (int side = 0; side < 2; ++side) {
            auto& p = t.Roster[side][kFirstCentre];
            p.Discipline = 50;
            p.Strength = side == 0 ? 40 : 90;  // too far apart to fight
        }
        Setup();
        e->Clock = 461;
    }
    // Roughness misses on both sides, then each side's offender and its Rand(150) draw.
    void Offences(int visitorDraw, int homeDraw) {
        Raw({0.5f});
        Draws({{2, 50 - e->GameTeam[0].LineAggression}, {2, 50 - e->GameTeam[1].LineAggression}});
        for (const int draw : {visitorDraw, homeDraw}) {
            Draws({{2, 60}});
            Raw({0.0f});
            Draws({{draw, 150}});
            if (draw < 40) Draws({{700, 700}});
        }
    }
};

TEST(Penalties, PowerPlayGoesOnlyToTheSideWithFewerMinutes) {
    struct Case {
        int visitorDraw, homeDraw;
        int visitorPP, homePP;
        int visitorMinutes, homeMinutes;
    } cases[] = {
        {10, 10, 0, 0, 2, 2},   // minor and minor
        {10, 4, 1, 0, 2, 4},    // minor against a double minor
        {2, 100, 0, 1, 5, 0},   // major against nothing
        {100, 30, 1, 0, 0, 2},  // nothing against a minor
        {3, 1, 1, 0, 4, 5},     // double minor against a major
    };
    for (const Case& c : cases) {
        Event ev;
        GameEngine& e = *ev.e;
        ev.Offences(c.visitorDraw, c.homeDraw);
        for (int side = 0; side < 2; ++side)
            if ((side == 0 ? c.visitorMinutes : c.homeMinutes) > 0) ev.Draws({{5, 10}});
        e.PenaltyEvent();
        EXPECT_EQ(e.GameTeam[0].PPOpportunities, c.visitorPP) << c.visitorDraw << "/" << c.homeDraw;
        EXPECT_EQ(e.GameTeam[1].PPOpportunities, c.homePP);
        EXPECT_EQ(e.GameTeam[0].TeamPIM, c.visitorMinutes);
        EXPECT_EQ(e.GameTeam[1].TeamPIM, c.homeMinutes);
        EXPECT_FALSE(e.ForcedChange);  // the stoppage changed both units
    }
}

TEST(Penalties, RoughnessInjuryEjectsTheOtherSidesOffender) {
    Event ev;
    GameEngine& e = *ev.e;
    const std::uint8_t hurt = e.GameTeam[1].OnIce[2];
    ev.t.Roster[1][hurt].Durability = 0;
    ev.Raw({0.5f});
    ev.Draws({{2, 50 - e.GameTeam[0].LineAggression}, {1, 50 - e.GameTeam[1].LineAggression}});
    ev.Draws({{2, 25}, {3, 5}, {1, 120}});  // a skater, slot 2, hurt
    ev.Draws({{2, 60}});
    ev.Raw({0.0f});
    ev.Draws({{60, 150}});  // a minor only with the 30 points for the injury
    ev.Draws({{700, 700}});
    ev.Draws({{2, 60}});
    ev.Raw({0.0f});
    ev.Draws({{150, 150}});      // the home offender draws nothing
    ev.Draws({{1, 6}, {1, 4}});  // row of the text; the first other skater serves
    e.PenaltyEvent();
    const GameTeamRec& v = e.GameTeam[0];
    EXPECT_EQ(e.GameTeam[1].PlayerState[hurt], kInjured);
    EXPECT_EQ(v.PlayerState[kOffender], kEjectedCausedInjury);
    EXPECT_EQ(v.Victim[kOffender], hurt);
    EXPECT_EQ(v.PIM[kOffender], 12);
    EXPECT_EQ(v.BoxTicks[kOffender], 0);
    EXPECT_EQ(e.GameTeam[1].PPOpportunities, 1);
    EXPECT_NE(e.PeriodPenalties.find("(BOARDING, Minor, Game Misconduct)"), std::string::npos)
        << e.PeriodPenalties;
    ASSERT_EQ(e.GameNotes.size(), 2u);
    EXPECT_EQ(e.GameNotes[0].substr(0, 20), "Al HOM" + std::to_string(hurt) + " injured at ");
}

TEST(Penalties, MajorsAndMisconductsEject) {
    struct Case {
        int draw, misconductDraw, priorCount;
        bool ejected;
    } cases[] = {
        {2, 700, 0, false},  // a first major
        {2, 700, 1, true},   // a second major
        {2, 1, 0, true},     // a major with a misconduct
        {4, 1, 0, false},    // a first double minor with a misconduct
        {10, 1, 1, true},    // a minor and a misconduct after an earlier major
    };
    for (const Case& c : cases) {
        Event ev;
        GameEngine& e = *ev.e;
        e.GameTeam[0].PenaltyCount[kOffender] = static_cast<std::uint8_t>(c.priorCount);
        ev.Raw({0.5f});
        ev.Draws({{2, 50 - e.GameTeam[0].LineAggression}, {2, 50 - e.GameTeam[1].LineAggression}});
        ev.Draws({{2, 60}});
        ev.Raw({0.0f});
        ev.Draws({{c.draw, 150}, {c.misconductDraw, 700}});
        ev.Draws({{2, 60}});
        ev.Raw({0.0f});
        ev.Draws({{150, 150}});
        ev.Draws({{5, 10}});
        if (c.ejected) ev.Draws({{1, 4}});
        e.PenaltyEvent();
        EXPECT_EQ(e.GameTeam[0].PlayerState[kOffender], c.ejected ? kEjected : kInBox)
            << c.draw << "/" << c.misconductDraw << "/" << c.priorCount;
    }
}

TEST(Penalties, AnEjectedGoalieWithoutABackupStaysInTheNetAndCanBePenalisedAgain) {
    Rig rig;
    rig.t.Roster[0][kGoalie2].Status = core::kScratched;  // not dressed: no other goalie can go in
    rig.t.Roster[0][kGoalie1].Discipline = 20;  // (12 - 2)^2 = 100 beats every Rand(100) below 100
    GameEngine& e = rig.Setup();
    e.EventTime = "07:41";
    const GameTeamRec& g = e.GameTeam[0];
    const std::uint8_t first = g.OnIce[0], second = g.OnIce[1];
    rig.Draws({{1, 10}, {1, 4}, {1, 5}});  // text rows; the first of five skaters serves
    e.BookPenalty(0, PenaltySide{kGoalie1, 5, 10, 3, true}, false, false);
    EXPECT_EQ(g.GoalieOnIce, kGoalie1);
    EXPECT_EQ(g.PlayerState[kGoalie1], kEjected);
    ASSERT_EQ(e.GameNotes.size(), 1u);
    EXPECT_EQ(g.BoxTicks[first], 60);

    // Still in the net, he is drawn as an offender and takes a minor: in the box state, in the
    // net, with a teammate serving for him.
    rig.Draws({{1, 60}, {1, 100}});
    EXPECT_EQ(e.PickPenalizedPlayer(0), kGoalie1);
    rig.Draws({{1, 10}, {1, 4}, {1, 4}});  // the first of the four skaters left on the ice serves
    e.BookPenalty(0, PenaltySide{kGoalie1, 2, 0, 1}, false, false);
    EXPECT_EQ(g.GoalieOnIce, kGoalie1);
    EXPECT_EQ(g.PlayerState[kGoalie1], kInBox);
    EXPECT_EQ(g.BoxTicks[kGoalie1], 0);
    EXPECT_EQ(g.BoxTicks[second], 24);
    EXPECT_EQ(g.PIM[kGoalie1], 17);
}

TEST(Penalties, ReturnFromBox) {
    struct Case {
        int kind, misconduct, state;
        bool slot3Empty, slot4Empty;
        int stateAfter;
        int slot;  // where he goes on, -1 for nowhere
    } cases[] = {
        {1, 0, kInBox, true, true, kOnIce, 3},      {2, 0, kInBox, false, true, kOnIce, 4},
        {1, 0, kInBox, false, false, kBench, -1},   {3, 0, kInBox, true, true, kBench, -1},
        {1, 96, kInBox, true, true, kInBox, -1},    {1, 0, kEjected, true, true, kEjected, -1},
        {1, 0, kInjured, true, true, kInjured, -1},
    };
    for (const Case& c : cases) {
        Rig rig;
        GameEngine& e = rig.Setup();
        GameTeamRec& g = e.GameTeam[0];
        const std::uint8_t p = kFirstDefence + 5;
        g.PlayerState[p] = static_cast<std::int16_t>(c.state);
        g.BoxKind[p] = static_cast<std::uint8_t>(c.kind);
        g.MisconductTicks[p] = c.misconduct;
        if (c.slot3Empty) g.OnIce[3] = kNobody;
        if (c.slot4Empty) g.OnIce[4] = kNobody;
        e.ReturnFromBox(0, p);
        EXPECT_EQ(g.PlayerState[p], c.stateAfter) << c.kind << " " << c.state;
        if (c.slot >= 0) {
            EXPECT_EQ(g.OnIce[c.slot], p);
        }
    }
}

TEST(Penalties, PowerPlayGoalReleasesOnePlayer) {
    struct Case {
        int kind, ticks;
        int kindAfter, ticksAfter, stateAfter;
    } cases[] = {{2, 40, 1, 24, kInBox}, {2, 25, 1, 24, kInBox},  // the second minor stays
                 {2, 24, 0, 0, kOnIce},                           // one minor left: he returns
                 {2, 20, 0, 0, kOnIce},  {1, 10, 0, 0, kOnIce},  {3, 40, 3, 40, kInBox}};
    for (const Case& c : cases) {
        Rig rig;
        GameEngine& e = rig.Setup();
        GameTeamRec& g = e.GameTeam[1];
        const std::uint8_t p = kFirstDefence;
        g.PlayerState[p] = kInBox;
        g.BoxKind[p] = static_cast<std::uint8_t>(c.kind);
        g.BoxTicks[p] = c.ticks;
        g.OnIce[3] = kNobody;
        e.ReleaseOnPPGoal(1);
        EXPECT_EQ(g.BoxKind[p], c.kindAfter);
        EXPECT_EQ(g.BoxTicks[p], c.ticksAfter);
        EXPECT_EQ(g.PlayerState[p], c.stateAfter);
    }
}

TEST(Penalties, MisconductOutlastsTheMinor) {
    Booking b;
    GameEngine& e = *b.e;
    e.Zone = 1;
    b.Draws({{5, 10}});
    e.BookPenalty(0, PenaltySide{kOffender, 2, 10, 1}, false, false);
    GameTeamRec& g = e.GameTeam[0];
    for (int tick = 1; tick <= 120; ++tick) {
        e.ClockTick();
        EXPECT_EQ(g.BoxCount, tick < 24 ? 1 : 0) << tick;
        EXPECT_EQ(g.PlayerState[kOffender], tick < 120 ? kInBox : kBench) << tick;
    }
}

TEST(Penalties, ServerIsNeverAnInjuredTeammate) {
    Booking b;
    GameEngine& e = *b.e;
    GameTeamRec& g = e.GameTeam[0];
    for (int s = 1; s < 5; ++s) g.PlayerState[g.OnIce[s]] = kInjured;
    const std::uint8_t server = e.PickOtherOnIce(0, kOffender);
    EXPECT_EQ(g.PlayerState[server], kBench);
    EXPECT_NE(e.Position(0, server), kGoalie);
    for (auto& state : g.PlayerState)
        if (state == kBench) state = kInBox;
    EXPECT_EQ(e.PickOtherOnIce(0, kOffender), kNobody);
}

}  // namespace
}  // namespace tvk::sim::test

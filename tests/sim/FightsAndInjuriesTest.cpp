// Fights, injuries in play, injuries after the game and recovery between games.
#include <gtest/gtest.h>

#include "SimTeams.h"
#include "core/records/InjuryTypeRec.h"
#include "core/records/RecordFile.h"
#include "platform/TextFile.h"
#include "sim/Injuries.h"
#include "support/TempDir.h"

namespace tvk::sim::test {
namespace {

constexpr std::uint8_t kFighter = kFirstDefence;

// Two offenders with effective ratings set directly.
struct Fight : Rig {
    // Intensity is zeroed on both sides, so each fighter's strength is 2.5 x strength + 1.5 x
    // discipline + Rand(10) at full condition. The event time of 12:00 is the one that appears in
    // the injury and ejection notes the tests check.
    Fight(float visitorStrength, float homeStrength, float visitorDiscipline = 4,
          float homeDiscipline = 4) {
        Setup();
        e->EventTime = "12:00";
        const float strength[2] = {visitorStrength, homeStrength};
        const float discipline[2] = {visitorDiscipline, homeDiscipline};
        for (int side = 0; side < 2; ++side) {
            auto& r = e->GameTeam[side].Rating[kFighter];
            r[kIntensity] = 0;
            r[kStrength] = strength[side];
            r[kDiscipline] = discipline[side];
            ev[side].Offender = kFighter;
        }
    }
    // The two penalty sides, visitor at 0 and home at 1, both naming kFighter as offender.
    // FightStep reads them and writes the extra minutes, ejection and injury flags back into them.
    std::array<PenaltySide, 2> ev{};
};

// The cases bracket the bounds: a strength gap of 1.9 fights but 2.0 does not, a visitor
// discipline of 6 stops the fight while a home discipline of 5.9 allows it, and a goalie offender
// does not fight even at discipline 0.
TEST(Fights, WhoMayFight) {
    struct Case {
        float st0, st1, di0, di1;
        bool goalie, fight;
    } cases[] = {
        {7.0f, 8.9f, 4, 4, false, true},  {7.0f, 9.0f, 4, 4, false, false},
        {7.0f, 7.0f, 6, 4, false, false}, {7.0f, 7.0f, 4, 5.9f, false, true},
        {7.0f, 7.0f, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        Fight f(c.st0, c.st1, c.di0, c.di1);
        if (c.goalie) f.ev[1].Offender = kGoalie1;
        // The same two raw draws are scripted for every case, so only the ratings and the offender
        // differ between cases.
        f.Raw({0.5f, 0.5f});
        EXPECT_EQ(f.e->FightStep(f.ev), c.fight) << c.st0 << " " << c.st1 << " " << c.di0;
    }
}

TEST(Fights, DrawAndDecisiveFight) {
    // Strength x 2.5 plus Rand(10) at discipline 0 and intensity 0: 6.0 -> 15, 6.4 -> 16.
    struct Case {
        float homeStrength;
        int visitorRand, homeRand;
        bool decisive;
    } cases[] = {{6.0f, 5, 9, false}, {6.4f, 5, 9, true}};
    for (const Case& c : cases) {
        Fight f(6.0f, c.homeStrength, 0, 0);
        // With injuries off, a decisive fight adds no injury note, so exactly one note is expected
        // in both cases.
        f.t.League.InjuriesOn = core::kFalse16;
        // The visitor's draw is scripted first, then the home fighter's, matching the order in
        // which FightStep rates the two sides.
        f.Draws({{c.visitorRand, 10}, {c.homeRand, 10}});
        ASSERT_TRUE(f.e->FightStep(f.ev));
        ASSERT_EQ(f.e->GameNotes.size(), 1u);
        EXPECT_EQ(f.e->GameNotes[0], c.decisive ? "Al HOM14 beats up Al VIS14<BR>"
                                                : "Al VIS14 and Al HOM14 fight to a draw<BR>");
        for (int side = 0; side < 2; ++side) {
            // A first fight gives each side 5 extra minutes, no other minutes and no ejection, and
            // counts one penalty.
            EXPECT_EQ(f.ev[side].ExtraMinutes, 5);
            EXPECT_EQ(f.ev[side].Minutes, 0);
            EXPECT_FALSE(f.ev[side].Ejected);
            EXPECT_EQ(f.e->GameTeam[side].PenaltyCount[kFighter], 1);
        }
    }
}

TEST(Fights, FightStrength) {
    // (IT + 1.5 x DI + 2.5 x ST + Rand(10)) x condition / 100, with the effective ratings and the
    // in-game condition of the fighter.
    struct Case {
        float it, di, st;
        int rand;
        float condition;
        double strength;
    } cases[] = {
        {0, 0, 6, 5, 100, 20},            // 15 + 5
        {5, 4, 6, 7, 100, 33},            // 5 + 6 + 15 + 7
        {5, 4, 6, 7, 80, 26.4},           // 33 x 0.8
        {2.5f, 3, 8.5f, 1, 100, 29.25},   // 2.5 + 4.5 + 21.25 + 1
        {2.5f, 3, 8.5f, 10, 50, 19.125},  // 38.25 x 0.5
    };
    for (const Case& c : cases) {
        // Both sides share strength and discipline, but only the home fighter's intensity and
        // condition are changed, and FightStrength is asked for side 1 with a single Rand(10)
        // draw.
        Fight f(c.st, c.st, c.di, c.di);
        auto& r = f.e->GameTeam[1].Rating[kFighter];
        r[kIntensity] = c.it;
        f.e->GameTeam[1].Condition[kFighter] = c.condition;
        f.Draws({{c.rand, 10}});
        EXPECT_NEAR(f.e->FightStrength(1, kFighter), c.strength, 1e-5)
            << c.it << " " << c.di << " " << c.st << " " << c.rand << " " << c.condition;
    }
}

TEST(Fights, RepeatFightersAreEjectedAndAnInjuringWinnerToo) {
    {
        // Both fighters already have one penalty on record, so the drawn fight ejects each with 15
        // extra minutes.
        Fight f(6.0f, 6.0f, 0, 0);
        f.e->GameTeam[0].PenaltyCount[kFighter] = f.e->GameTeam[1].PenaltyCount[kFighter] = 1;
        f.Draws({{5, 10}, {5, 10}});
        ASSERT_TRUE(f.e->FightStep(f.ev));
        for (int side = 0; side < 2; ++side) {
            EXPECT_TRUE(f.ev[side].Ejected);
            EXPECT_EQ(f.ev[side].ExtraMinutes, 15);
        }
    }
    {
        // The home fighter wins 25 to 20; a durability of 0 lets the Rand(120) draw of 1 injure
        // the loser, and the winner is ejected with 10 extra minutes and records the loser's place
        // as his victim.
        Fight f(6.0f, 6.4f, 0, 0);
        f.t.Roster[0][kFighter].Durability = 0;
        f.Draws({{5, 10}, {9, 10}, {1, 120}});
        ASSERT_TRUE(f.e->FightStep(f.ev));
        EXPECT_TRUE(f.ev[0].Injured);
        EXPECT_TRUE(f.ev[1].Ejected);
        EXPECT_TRUE(f.ev[1].CausedInjury);
        EXPECT_EQ(f.ev[1].ExtraMinutes, 10);
        EXPECT_EQ(f.e->GameTeam[1].Victim[kFighter], kFighter);
        EXPECT_EQ(f.e->GameTeam[0].PlayerState[kFighter], kInjured);
        // The first note reports the fight and the second reports the injury.
        ASSERT_EQ(f.e->GameNotes.size(), 2u);
        EXPECT_EQ(f.e->GameNotes[1], "Al VIS14 injured at 12:00 of the 1st Period<BR>");
    }
}

TEST(Fights, AnInjuredLoserWhoIsEjectedStaysInjured) {
    Fight f(6.0f, 6.4f, 0, 0);
    f.e->GameTeam[0].PenaltyCount[kFighter] = 1;  // his second fight: ejected
    f.t.Roster[0][kFighter].Durability = 0;
    // The same decisive fight as above, but the loser's earlier penalty also makes him ejected.
    f.Draws({{5, 10}, {9, 10}, {1, 120}});
    ASSERT_TRUE(f.e->FightStep(f.ev));
    ASSERT_TRUE(f.ev[0].Ejected);
    // Two Rand(10) draws are scripted for the two BookPenalty calls, one for each side, each
    // passing the opposing side's Injured flag.
    f.Draws({{1, 10}, {1, 10}});
    f.e->BookPenalty(0, f.ev[0], f.ev[1].Injured, true);
    f.e->BookPenalty(1, f.ev[1], f.ev[0].Injured, true);
    // Being ejected does not overwrite the loser's kInjured state, while the winner, who caused
    // the injury, ends in kEjectedCausedInjury.
    EXPECT_EQ(f.e->GameTeam[0].PlayerState[kFighter], kInjured);  // his injury is recorded later
    EXPECT_EQ(f.e->GameTeam[1].PlayerState[kFighter], kEjectedCausedInjury);
    EXPECT_EQ(f.e->GameNotes.back(), "Al HOM14 ejected at 12:00 of the 1st Period<BR>");
}

TEST(InGameInjuries, OffNeverAndSurvivalBoundFollowsThePenaltyLevel) {
    {
        Rig rig;
        rig.t.League.InjuriesOn = core::kFalse16;
        GameEngine& e = rig.Setup();
        // With injuries off, no player is hurt and the player stays on the ice.
        EXPECT_FALSE(e.InGameInjury(0, kFirstCentre, "01:00"));
        EXPECT_EQ(e.GameTeam[0].PlayerState[kFirstCentre], kOnIce);
    }
    struct Case {
        int level, durability, draw;
        bool hurt;
    } cases[] = {{5, 60, 60, false}, {5, 60, 61, true}, {6, 99, 125, true}, {6, 99, 99, false}};
    for (const Case& c : cases) {
        Rig rig;
        rig.t.League.PenaltyLevel = static_cast<std::uint8_t>(c.level);
        rig.t.Roster[1][kFirstCentre].Durability = static_cast<std::uint8_t>(c.durability);
        GameEngine& e = rig.Setup();
        rig.Draws({{c.draw, 95.0 + 5 * c.level}});
        EXPECT_EQ(e.InGameInjury(1, kFirstCentre, "01:00"), c.hurt);
        EXPECT_EQ(e.GameTeam[1].PlayerState[kFirstCentre], c.hurt ? kInjured : kOnIce);
    }
}

TEST(InGameInjuries, InjuredGoalieGivesWayToTheBackup) {
    Rig rig;
    rig.t.Roster[0][kGoalie1].Durability = 0;
    GameEngine& e = rig.Setup();
    e.GameTeam[0].Score = 2;
    e.Clock = 600;
    e.EventTime = "10:00";
    // With kNobody named, a Rand(25) draw comes before the Rand(120) injury draw. A durability of
    // 0 makes that second draw of 1 an injury to the starting goalie.
    rig.Draws({{1, 25}, {1, 120}});
    EXPECT_TRUE(e.InGameInjury(0, kNobody, "10:00"));
    // The backup takes the net, and the goalie-injury record and LastInjured are filled for side
    // 0.
    EXPECT_EQ(e.GameTeam[0].GoalieOnIce, kGoalie2);
    EXPECT_EQ(e.GameTeam[0].PlayerState[kGoalie1], kInjured);
    EXPECT_EQ(e.GoalieInjury[0], 1);
    EXPECT_EQ(e.GoalieInjury[1], 2);
    EXPECT_EQ(e.LastInjured[0], kGoalie1);
}

// A league state in a temporary program folder with one team in roster slot 0.
struct LeagueRig {
    testing::TempDir dir;
    core::LeagueState state;
    // Seeded with 1; the tests script every draw they depend on.
    platform::Random rng{1};
    LeagueRig() {
        state.AppDir = dir.Path();
        // The news file that News() reads back.
        state.SwapTra = dir / "swp.tra";
        // Injury level 5 sets the class loop bound to 110 + 5 x class.
        state.League.InjuryLevel = 5;
        // Team index 3 uses roster slot 0, which is why the tests pass 0 and 3 to InjurePlayer and
        // InjuryRecoveryStep.
        FillTeam(state.Teams[3], state.RosterBuffer[0], "ABC", 60, 5);
        state.Teams[3].Abbrev = "ABC";
        // Starts valid, so the tests can see it cleared when a player is injured or returns.
        state.Teams[3].LinesValid = core::kTrue16;
    }
    core::PlayerRec& Player(int place) { return state.RosterBuffer[0][place]; }
    void Draws(std::initializer_list<std::pair<int, double>> draws) {
        // Each pair is scripted as the raw value that makes Rand(n) return k.
        for (const auto& [k, n] : draws) rng.Script({platform::Random::DrawFor(k, n)});
    }
    std::vector<std::string> News() const {
        // A missing news file reads as an empty list, which is how the tests see that no news was
        // written.
        return platform::ReadTextLines(state.SwapTra).value_or(std::vector<std::string>{});
    }
    // Writes inj.dtf with records numbered from 1, named "hurt 1", "hurt 2" and so on, each with
    // the given class.
    void WriteTypes(const std::vector<int>& classes) {
        const core::RecordFile file(dir / "inj.dtf", core::InjuryTypeRec::kLength);
        for (std::size_t i = 0; i < classes.size(); ++i) {
            core::InjuryTypeRec rec;
            rec.Name = "hurt " + std::to_string(i + 1);
            rec.Class = static_cast<std::uint8_t>(classes[i]);
            ASSERT_TRUE(file.Write(i + 1, rec));
        }
    }
};

TEST(Injuries, KnockOrInjuryByDurability) {
    struct Case {
        int durability, knockDraw;
        bool injured;
    } cases[] = {{99, 98, false}, {99, 99, true}, {0, 1, true}};
    for (const Case& c : cases) {
        LeagueRig r;
        r.Player(kFirstCentre).Durability = static_cast<std::uint8_t>(c.durability);
        r.Draws({{c.knockDraw, 200}});
        // An injury takes a class-loop draw from Rand(115) and a final Rand(100) draw. The final
        // draw of 100 is above either durability, which sets the class to 1.
        if (c.injured) r.Draws({{1, 115}, {100, 100}});
        InjurePlayer(r.state, r.rng, 0, kFirstCentre, 3);
        const core::PlayerRec& p = r.Player(kFirstCentre);
        if (c.injured) {
            EXPECT_EQ(p.Status, core::MakeStatus(core::kDressed, 1))
                << c.durability;  // class 1 whatever the loop gave
            // A class 1 injury sets the condition to 85, the class 1 mark.
            EXPECT_EQ(p.Condition, 85);
            EXPECT_EQ(r.state.Teams[3].LinesValid, core::kFalse16);
            ASSERT_EQ(r.News().size(), 1u);
            EXPECT_EQ(r.News()[0], "Al ABC02 (ABC) suffers injury, sidelined day-to-day<BR><BR>");
        } else {
            EXPECT_EQ(p.Status, core::kDressed);
            EXPECT_EQ(p.Condition, 97);
            EXPECT_TRUE(r.News().empty());
        }
    }
}

TEST(Injuries, ClassBoundsAndConditionDrop) {
    // Durability 50 at injury level 5: the loop climbs while Rand(110 + 5 x class) >= 50.
    struct Case {
        std::vector<int> loopDraws;
        int cls, condition;
    } cases[] = {
        {{49}, 1, 85},
        {{50, 49}, 2, 75},
        {{50, 50, 10}, 3, 60},
        {{115, 120, 125, 130, 135}, 6, 20},
    };
    for (const Case& c : cases) {
        LeagueRig r;
        r.Player(kFirstCentre).Durability = 50;
        // The knock draw of 100 is at least the durability of 50, so the player is injured and the
        // class loop runs.
        r.Draws({{100, 200}});
        for (std::size_t i = 0; i < c.loopDraws.size(); ++i)
            r.Draws({{c.loopDraws[i], 115.0 + 5 * static_cast<double>(i)}});
        r.Draws({{50, 100}});  // not above durability: the class stands
        InjurePlayer(r.state, r.rng, 0, kFirstCentre, 3);
        EXPECT_EQ(r.Player(kFirstCentre).Status, core::MakeStatus(core::kDressed, c.cls));
        EXPECT_EQ(r.Player(kFirstCentre).Condition, c.condition);
    }
}

TEST(Injuries, InjuryTypesFromTheFile) {
    struct Case {
        std::vector<int> classes;  // the file's records, or none for no file
        int typeDraw;              // Rand(3) gives this; 0: the draw of Rand(0); -1: no draw
        int type;
        const char* name;
    } cases[] = {
        {{1, 2, 3, 1, 5, 6, 2, 2, 1}, 1, 1, "hurt 1"},
        {{1, 2, 3, 1, 5, 6, 2, 2, 1}, 3, 9, "hurt 9"},
        {{2, 2, 3}, 0, 0, "injury"},  // no type of class 1: named plainly, type 0
        {{}, -1, 7, "injury"},        // no file: the type stays
    };
    for (const Case& c : cases) {
        LeagueRig r;
        if (!c.classes.empty()) r.WriteTypes(c.classes);
        r.Player(kFirstCentre).InjuryType = 7;
        r.Player(kFirstCentre).Durability = 50;
        // A durability of 50 with these draws gives a class 1 injury at once.
        r.Draws({{100, 200}, {49, 115}, {100, 100}});  // injured, class 1 at once, class stays 1
        if (c.typeDraw > 0) r.Draws({{c.typeDraw, 3}});
        if (c.typeDraw == 0) r.rng.Script({0.5f});
        // One spare draw is scripted after the expected ones; exactly one left over shows the
        // injury used the expected number of draws, whichever case applies.
        r.rng.Script({0.25f});  // the draw after the injury's own
        InjurePlayer(r.state, r.rng, 0, kFirstCentre, 3);
        EXPECT_EQ(r.rng.ScriptedLeft(), 1u) << c.name;
        EXPECT_EQ(r.Player(kFirstCentre).InjuryType, c.type) << c.name;
        ASSERT_EQ(r.News().size(), 1u);
        EXPECT_EQ(r.News()[0], std::string("Al ABC02 (ABC) suffers ") + c.name +
                                   ", sidelined day-to-day<BR><BR>");
    }
}

// Six teammates already carry class 2 injuries, and the centre is then left with his status and a
// condition of 100.
TEST(Injuries, NoInjuryWhenSixAreHurtAlready) {
    LeagueRig r;
    for (int p = kFirstLeftWing; p < kFirstLeftWing + 6; ++p)
        r.Player(p).Status = core::MakeStatus(core::kDressed, 2);
    InjurePlayer(r.state, r.rng, 0, kFirstCentre, 3);
    EXPECT_EQ(r.Player(kFirstCentre).Status, core::kDressed);
    EXPECT_EQ(r.Player(kFirstCentre).Condition, 100);
}

TEST(Injuries, RecoveryStep) {
    // The roster level stays; the injury class and the condition move.
    struct Case {
        std::uint8_t level;
        int cls, condition, draw;
        int clsAfter, conditionAfter;
        bool news;
    } cases[] = {
        {core::kDressed, 1, 80, 8, 1, 88, false},    // 86..100: class 1
        {core::kDressed, 1, 65, 1, 3, 66, false},    // hurt while tired: class 3
        {core::kDressed, 3, 92, 4, 0, 96, true},     // healed
        {core::kScratched, 6, 18, 1, 6, 19, false},  // 20 or less keeps the class
        {core::kDressed, 9, 50, 1, 4, 51, false},    // a class above 7 recovers as 6
        {core::kDressed, 2, 99, 6, 0, 100, true},    // never above 100
        // The class is the first one whose mark (85, 75, 60, 50, 40, 20 for classes 1 to 6) the
        // condition is above: a condition on a mark belongs to the next class.
        {core::kDressed, 1, 84, 1, 2, 85, false},
        {core::kDressed, 2, 80, 6, 1, 86, false},
        {core::kDressed, 2, 70, 5, 3, 75, false},
        {core::kDressed, 3, 57, 3, 4, 60, false},
        {core::kDressed, 4, 48, 2, 5, 50, false},
        {core::kDressed, 5, 39, 1, 6, 40, false},
        {core::kDressed, 5, 19, 1, 5, 20, false},  // at 20 the class stays
        {core::kDressed, 5, 19, 2, 6, 21, false},
        {core::kDressed, 1, 94, 1, 1, 95, false},  // healed only above 95
    };
    for (const Case& c : cases) {
        LeagueRig r;
        core::PlayerRec& p = r.Player(kFirstCentre);
        p.Status = core::MakeStatus(c.level, static_cast<std::uint8_t>(c.cls));
        p.Condition = static_cast<std::uint8_t>(c.condition);
        // The recovery draw comes from Rand(InjuryRecovery[class]), with classes above 6 using the
        // class 6 bound; the draw is added to the condition. For example, 80 + 8 = 88 is above 85,
        // so the class is 1, and 92 + 4 = 96 is above 95, so the player is healed.
        r.Draws({{c.draw, static_cast<double>(core::InjuryRecovery[std::min(c.cls, 6)])}});
        InjuryRecoveryStep(r.state, r.rng, 0, kFirstCentre, 3);
        EXPECT_EQ(p.Status, core::MakeStatus(c.level, static_cast<std::uint8_t>(c.clsAfter)))
            << c.cls << "/" << c.condition;
        EXPECT_EQ(p.Condition, c.conditionAfter);
        EXPECT_EQ(r.News().size(), c.news ? 1u : 0u);
        if (c.news) {
            // A player who heals gets a return note, and his team's lines are marked invalid.
            EXPECT_EQ(r.News()[0], "Al ABC02 (ABC) returns from injury<BR><BR>");
            EXPECT_EQ(r.state.Teams[3].LinesValid, core::kFalse16);
        }
    }
}

}  // namespace
}  // namespace tvk::sim::test

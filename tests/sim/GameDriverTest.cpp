// The clock tick, event times, period names and the penalty roll.
#include <gtest/gtest.h>

#include "SimTeams.h"

namespace tvk::sim::test {
namespace {

TEST(GameDriver, LastTickOfARegulationPeriodMakesNoUpdates) {
    // Each tick adds 5 seconds. From 1191, the clock reaches 1196, still inside the 1200-second
    // period, and time on ice is added; from 1196, it reaches 1201, past the end, and nothing is
    // added.
    for (const int clock : {1191, 1196}) {
        Rig rig;
        GameEngine& e = rig.Setup();
        e.Clock = clock;
        e.Zone = 1;  // the visitor defends: no change on the fly
        e.ClockTick();
        EXPECT_EQ(e.Clock, clock + 5);
        EXPECT_EQ(e.GameTeam[0].TimeOnIce[kGoalie1], clock == 1191 ? 5 : 0);
        EXPECT_EQ(e.GameTeam[0].TimeOnIce[kFirstCentre], clock == 1191 ? 5 : 0);
    }
}

TEST(GameDriver, FatigueOnTheIceAndRecoveryOnTheBench) {
    Rig rig;
    auto& onIce = rig.t.Roster[0][kFirstCentre];
    onIce.Endurance = 70;
    auto& bench = rig.t.Roster[0][kFirstCentre + 1];
    bench.Endurance = 80;
    bench.Condition = 90;
    GameEngine& e = rig.Setup();
    // The opponent's aggression drives team 0's fatigue: the loss per tick is (19 / 4 + 13 - 70 /
    // 10) / 12, about 0.896, for an endurance-70 centre.
    e.GameTeam[1].LineAggression = 19;
    e.GameTeam[0].Condition[kFirstCentre + 1] = 85;
    e.Zone = 1;
    e.ClockTick();
    EXPECT_FLOAT_EQ(e.GameTeam[0].Condition[kFirstCentre],
                    static_cast<float>(100 - (19 / 4.0 + 13 - 7.0) / 12));
    EXPECT_FLOAT_EQ(e.GameTeam[0].Condition[kFirstCentre + 1], 85.9f);  // + 7.2 / 8
    // Ten more gains of 0.9 would pass 90, but the bench player stops at the 90 he brought into
    // the game.
    for (int i = 0; i < 10; ++i) e.ClockTick();
    EXPECT_FLOAT_EQ(e.GameTeam[0].Condition[kFirstCentre + 1], 90.0f);  // capped at 90
}

TEST(GameDriver, IntermissionRestsEveryDressedPlayerFiveUpToHisConditionBeforeTheGame) {
    // Whatever his state, a dressed player gains 5 at the end of a period, but never passes the
    // condition he brought into the game; a player not dressed is left alone.
    constexpr std::uint8_t kScratchedPlayer = kFirstDefence + 5;
    struct Case {
        std::uint8_t place;
        int state, before;
        float condition, after;
    } cases[] = {
        {kFirstCentre + 1, kBench, 100, 80.0f, 85.0f},
        {kFirstCentre, kOnIce, 100, 62.5f, 67.5f},
        {kFirstCentre + 2, kInBox, 100, 97.0f, 100.0f},  // 102 capped at 100
        {kFirstCentre + 3, kInjured, 90, 86.0f, 90.0f},  // 91 capped at his 90
        {kFirstLeftWing + 3, kEjected, 100, 40.0f, 45.0f},
        {kGoalie1, kBench, 100, 94.0f, 99.0f},  // the goalie in the net
        {kScratchedPlayer, kNotDressed, 100, 70.0f, 70.0f},
    };
    Rig rig;
    // A scratched roster status makes Setup leave this place not dressed; the assert in the loop
    // checks that only this place is not dressed.
    rig.t.Roster[0][kScratchedPlayer].Status = core::kScratched;
    for (const Case& c : cases)
        rig.t.Roster[0][c.place].Condition = static_cast<std::uint8_t>(c.before);
    GameEngine& e = rig.Setup();
    GameTeamRec& g = e.GameTeam[0];
    for (const Case& c : cases) {
        ASSERT_EQ(g.PlayerState[c.place] == kNotDressed, c.state == kNotDressed) << int{c.place};
        g.PlayerState[c.place] = static_cast<std::int16_t>(c.state);
        g.Condition[c.place] = c.condition;
    }
    // Each dressed case gains 5, capped at his pre-game condition, whatever state was forced on
    // him.
    e.EndOfPeriod();
    for (const Case& c : cases) EXPECT_FLOAT_EQ(g.Condition[c.place], c.after) << int{c.place};
}

TEST(GameDriver, BoxTimersCountDownAndReturnThePlayer) {
    Rig rig;
    GameEngine& e = rig.Setup();
    GameTeamRec& g = e.GameTeam[0];
    const std::uint8_t d = kFirstDefence + 5;
    g.PlayerState[d] = kInBox;
    // Two box ticks remain, and the timer start counts the player in the team's box count.
    g.BoxTicks[d] = 2;
    e.TimerStarted(0, d);
    g.BoxKind[d] = 1;
    // The skater slot is emptied so the returning player can be seen filling it.
    g.OnIce[3] = kNobody;
    e.Zone = 1;
    e.ClockTick();
    EXPECT_EQ(g.BoxCount, 1);
    EXPECT_EQ(g.PlayerState[d], kInBox);
    e.ClockTick();
    // After the second tick, the box count falls to 0, and the player is back on the ice in the
    // empty slot.
    EXPECT_EQ(g.BoxCount, 0);
    EXPECT_EQ(g.PlayerState[d], kOnIce);
    EXPECT_EQ(g.OnIce[3], d);
}

TEST(GameDriver, EventTimeText) {
    const struct {
        int clock;
        float r;
        const char* text;
    } cases[] = {{1, 0.0f, "00:01"},
                 {461, 0.5f, "07:43"},
                 {56, 0.99f, "01:00"},
                 {1201, 0.7f, "20:00"},
                 {300, 0.9f, "05:04"}};
    for (const auto& c : cases) {
        Rig rig;
        GameEngine& e = rig.Setup();
        e.Clock = c.clock;
        rig.Raw({c.r});
        EXPECT_EQ(e.EventTimeText(), c.text) << c.clock;
    }
    Rig rig;
    GameEngine& e = rig.Setup();
    // The fourth period is named "4 Period", with no ordinal suffix.
    const char* names[] = {"", "1st Period", "2nd Period", "3rd Period", "4 Period"};
    for (int period = 1; period <= 4; ++period) {
        e.Period = period;
        EXPECT_EQ(e.PeriodName(), names[period]);
    }
}

TEST(GameDriver, PenaltyRollBound) {
    // Two units of discipline 7: Int(1.8 x 14) - (level - 5).
    const struct { int level, n; } cases[] = {{5, 25}, {10, 20}, {0, 30}};
    for (const auto& c : cases) {
        for (const int clock : {1, 6}) {
            Rig rig;
            rig.t.League.PenaltyLevel = static_cast<std::uint8_t>(c.level);
            GameEngine& e = rig.Setup();
            e.GameTeam[0].LineDiscipline = e.GameTeam[1].LineDiscipline = 7;
            e.Clock = clock;
            // The first roll draws 2 and sets no event time; the second draws 1 and sets one,
            // except on the opening tick.
            rig.Draws({{2, c.n}, {1, c.n}});
            e.PenaltyRoll();
            EXPECT_TRUE(e.EventTime.empty());
            e.PenaltyRoll();
            EXPECT_EQ(e.EventTime.empty(), clock == 1) << c.level;  // never on the opening tick
        }
    }
}

}  // namespace
}  // namespace tvk::sim::test

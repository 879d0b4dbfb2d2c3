// Recording a counted game: standings, decisions, deciding goals, streaks, statistics, condition,
// suspensions and playoff series.
#include <gtest/gtest.h>

#include <algorithm>

#include "SimTeams.h"

namespace tvk::sim::test {
namespace {

// Counters gathers one side's standings counters and its first goalie's decisions, in the order
// the outcome table lists them, so a whole expected row can be written as one brace list.
struct Counters {
    int wins, otWins, losses, otLosses, ties, soLosses, streak;
    int goalieWins, goalieLosses, goalieTies;
};

// Team `side` in the league is side `side` of the game, so 0 reads the visitor and 1 the home
// team; the goalie figures come through the core accessors on the player in the kGoalie1 place.
Counters Read(LeagueGame& g, int side) {
    const core::TeamRec& t = g.state.Teams[side];
    const core::PlayerRec& goalie = g.Player(side, kGoalie1);
    return {t.Wins,
            t.OTWins,
            t.Losses,
            t.OTLosses,
            t.Ties,
            t.SOLosses,
            t.Streak,
            core::GoalieWins(goalie),
            core::GoalieLosses(goalie),
            core::GoalieTies(goalie)};
}

// Each field is checked on its own with EXPECT rather than ASSERT, so one wrong counter does not
// hide the others, and every failure carries the case name.
void ExpectCounters(const Counters& a, const Counters& b, const std::string& what) {
    EXPECT_EQ(a.wins, b.wins) << what;
    EXPECT_EQ(a.otWins, b.otWins) << what;
    EXPECT_EQ(a.losses, b.losses) << what;
    EXPECT_EQ(a.otLosses, b.otLosses) << what;
    EXPECT_EQ(a.ties, b.ties) << what;
    EXPECT_EQ(a.soLosses, b.soLosses) << what;
    EXPECT_EQ(a.streak, b.streak) << what;
    EXPECT_EQ(a.goalieWins, b.goalieWins) << what;
    EXPECT_EQ(a.goalieLosses, b.goalieLosses) << what;
    EXPECT_EQ(a.goalieTies, b.goalieTies) << what;
}

// Streak values are a kind in the hundreds and a count in the units: 1 is one loss, 101 one tie,
// 201 one win. For example, the regulation win 3:1 leaves the visitor 1 win and streak 201 and the
// home side 1 loss and streak 1. In the shootout row, both sides also count a tie. In an overtime
// loss, the losing goalie gets a tie under point system 0 but a loss under system 2.
TEST(GameResults, OutcomeTable) {
    struct Case {
        const char* what;
        int visitor, home;
        bool overtime;
        int code, pointSystem;
        Counters visitorAfter, homeAfter;
    } cases[] = {
        {"regulation win",
         3,
         1,
         false,
         0,
         0,
         {1, 0, 0, 0, 0, 0, 201, 1, 0, 0},
         {0, 0, 1, 0, 0, 0, 1, 0, 1, 0}},
        {"overtime win",
         2,
         3,
         true,
         1,
         0,
         {0, 0, 1, 1, 0, 0, 1, 0, 0, 1},
         {1, 1, 0, 0, 0, 0, 201, 1, 0, 0}},
        {"overtime loss, American points",
         2,
         3,
         true,
         1,
         2,
         {0, 0, 1, 1, 0, 0, 1, 0, 1, 0},
         {1, 1, 0, 0, 0, 0, 201, 1, 0, 0}},
        {"shootout win",
         4,
         3,
         true,
         103,
         0,
         {1, 1, 0, 0, 1, 0, 201, 1, 0, 0},
         {0, 0, 1, 1, 0, 1, 1, 0, 0, 1}},
        {"tie after overtime",
         2,
         2,
         true,
         1,
         0,
         {0, 0, 0, 0, 1, 1, 101, 0, 0, 1},
         {0, 0, 0, 0, 1, 1, 101, 0, 0, 1}},
        {"tie in regulation",
         0,
         0,
         false,
         0,
         0,
         {0, 0, 0, 0, 1, 0, 101, 0, 0, 1},
         {0, 0, 0, 0, 1, 0, 101, 0, 0, 1}},
    };
    // Every case gets a fresh LeagueGame, so all counters start from zero and the expected rows
    // are the totals after one game.
    for (const Case& c : cases) {
        LeagueGame g;
        // The point system is set before Setup, which builds the game from the league state as it
        // then stands.
        g.state.League.PointSystem = static_cast<std::uint8_t>(c.pointSystem);
        g.Setup();
        g.Finish(c.visitor, c.home, c.overtime, c.code);
        RecordGameResults(*g.e, g.services);
        ExpectCounters(Read(g, 0), c.visitorAfter, c.what);
        ExpectCounters(Read(g, 1), c.homeAfter, c.what);
        // GoalsFor and GoalsAgainst take the final scores as given, so the shootout row's 4:3 also
        // gives the visitor 4 for and 3 against.
        EXPECT_EQ(g.state.Teams[0].GoalsFor, c.visitor);
        EXPECT_EQ(g.state.Teams[0].GoalsAgainst, c.home);
    }
}

TEST(GameResults, DecidingGoals) {
    {
        // 5:2: the winner's third goal wins the game, not its last.
        LeagueGame g;
        g.Setup();
        g.Finish(5, 2);
        const std::uint8_t third = g.e->GameTeam[0].GoalScorer[3];
        const std::uint8_t fifth = g.e->GameTeam[0].GoalScorer[5];
        RecordGameResults(*g.e, g.services);
        EXPECT_EQ(g.Player(0, third).GameWinningGoals, 1);
        EXPECT_EQ(g.Player(0, fifth).GameWinningGoals, 0);
    }
    {
        // A shootout win credits no game-winning goal.
        LeagueGame g;
        g.Setup();
        g.Finish(3, 3, true, 102);
        // A shootout winner's score is his goals plus one, so the 3:3 game is turned into a 4:3
        // shootout win after Finish.
        g.e->GameTeam[0].Score = 4;
        RecordGameResults(*g.e, g.services);
        for (int p = 0; p < kPlaces; ++p)
            if (g.Player(0, p).Position != kGoalie) {
                EXPECT_EQ(g.Player(0, p).GameWinningGoals, 0);
            }
    }
    {
        // A tie: the side whose goal tied it credits its last scorer.
        LeagueGame g;
        g.Setup();
        g.Finish(2, 2, true, 1);
        // With TyingGoalLast set, the home side is the one that tied the game; at 2:2 its last
        // goal is GoalScorer[2].
        g.e->GameTeam[1].TyingGoalLast = true;
        const std::uint8_t last = g.e->GameTeam[1].GoalScorer[2];
        RecordGameResults(*g.e, g.services);
        EXPECT_EQ(g.Player(1, last).GameTyingGoals, 1);
        EXPECT_EQ(g.Player(0, g.e->GameTeam[0].GoalScorer[2]).GameTyingGoals, 0);
    }
}

TEST(GameResults, GoalieMinutesAndShutouts) {
    // The minutes credited are 45 for 2700 seconds, 44 for 2670 and 60 for 3585. The shutout of
    // the 1:0 win is credited at 2700 seconds but not at 2670.
    struct Case {
        int seconds;
        int shutouts, minutes;
    } cases[] = {{2700, 1, 45}, {2670, 0, 44}, {3585, 1, 60}};
    for (const Case& c : cases) {
        LeagueGame g;
        g.Setup();
        g.Finish(1, 0);
        g.e->GameTeam[0].TimeOnIce[kGoalie1] = c.seconds;
        // The goalie's minutes start at 100, so the check proves the game's minutes are added to
        // them rather than replacing them.
        core::GoalieMinutes(g.Player(0, kGoalie1)) = 100;
        RecordGameResults(*g.e, g.services);
        EXPECT_EQ(core::Shutouts(g.Player(0, kGoalie1)), c.shutouts) << c.seconds;
        EXPECT_EQ(core::GoalieMinutes(g.Player(0, kGoalie1)), 100 + c.minutes);
        EXPECT_EQ(g.Player(0, kGoalie1).GP, 1);
        // Being dressed without time in the net gives no game played.
        EXPECT_EQ(g.Player(0, kGoalie2).GP, 0);  // dressed, did not play
    }
}

// The same kind adds one to the count (203 then win gives 204). Any other kind starts again at the
// kind's hundred plus one (7 losses then a tie gives 101). NextStreak needs only the league state,
// so no game is set up.
TEST(GameResults, StreakCodes) {
    struct Case {
        int before, kind, after;
    } cases[] = {{0, 0, 1}, {0, 2, 201}, {203, 2, 204}, {203, 0, 1}, {105, 1, 106}, {7, 1, 101}};
    for (const Case& c : cases) {
        core::LeagueState state;
        state.Teams[4].Streak = static_cast<std::uint8_t>(c.before);
        EXPECT_EQ(NextStreak(state, 4, c.kind), c.after) << c.before << " " << c.kind;
    }
}

TEST(GameResults, PlayerStatisticsAndCondition) {
    LeagueGame g;
    g.Setup();
    g.Finish(3, 0);
    GameTeamRec& v = g.e->GameTeam[0];
    // The fourth centre's place is used because the hat-trick note is checked against that
    // player's name as the fixture gives it.
    const std::uint8_t hatTrick = kFirstCentre + 3;
    v.Goals[hatTrick] = 3;
    v.Assists[kFirstLeftWing] = 2;
    v.PlusMinus[kFirstLeftWing] = -1;
    v.Hits[kFirstLeftWing] = 4;
    v.PIM[kFirstLeftWing] = 4;
    v.Condition[kFirstLeftWing] = 50;
    g.Player(0, kFirstLeftWing).Condition = 80;  // healthy players leave with 95 at least
    // Place 30 is filled with a farm player whose status is built from kFarm and 3; he is not in
    // the game, yet his condition is still expected to change.
    g.Player(0, 30).Name = "Farm Player";
    g.Player(0, 30).Status = core::MakeStatus(core::kFarm, 3);
    g.Player(0, 30).Condition = 55;
    // A suspension of one game is served by this game and produces the news line checked below,
    // while a holdout is not a count and stays as it is.
    g.Player(0, kFirstDefence + 5).Suspension = 1;
    g.Player(0, kFirstDefence + 4).Suspension = core::kHoldout;
    RecordGameResults(*g.e, g.services);
    const core::PlayerRec& lw = g.Player(0, kFirstLeftWing);
    EXPECT_EQ(lw.GP, 1);
    EXPECT_EQ(lw.Assists, 2);
    EXPECT_EQ(lw.PlusMinus, -1);
    EXPECT_EQ(lw.Hits, 4);
    EXPECT_EQ(lw.PIM, 4);
    EXPECT_EQ(lw.PointStreak, 1);
    EXPECT_EQ(lw.Condition, 95);
    EXPECT_EQ(g.Player(0, hatTrick).HatTricks, 1);
    EXPECT_EQ(g.Player(0, hatTrick).GoalStreak, 1);
    EXPECT_NE(
        std::find(g.e->GameNotes.begin(), g.e->GameNotes.end(), "Al VIS05 scores a hat trick<BR>"),
        g.e->GameNotes.end());
    EXPECT_GT(g.Player(0, 30).Condition, 55);  // an injured farm player recovers a step
    EXPECT_EQ(g.Player(0, kFirstDefence + 5).Suspension, 0);
    EXPECT_EQ(g.Player(0, kFirstDefence + 4).Suspension, core::kHoldout);
    const auto news = g.News();
    ASSERT_FALSE(news.empty());
    EXPECT_EQ(news[0], "Al VIS19 (VIS) completes suspension<BR><BR>");
    // Every roster buffer is checked, both sides' full rosters, not only the players who dressed.
    for (const auto& roster : g.state.RosterBuffer)
        for (int p = 0; p < kPlaces; ++p)
            if (!core::IsInjured(roster[p].Status)) {
                EXPECT_GE(roster[p].Condition, 95);
                EXPECT_LE(roster[p].Condition, 100);
            }
}

TEST(GameResults, HatTrickAtThreeGoals) {
    // Three goals or more in the game make a hat trick: a game note and one more in the record.
    constexpr std::uint8_t kScorer = kFirstCentre + 3;
    // The scores of 0:0 do not matter here: the goals are written straight into the game counters,
    // and the recording copies them into the player's Goals.
    for (const int goals : {2, 3, 4}) {
        LeagueGame g;
        g.Setup();
        g.Finish(0, 0);
        g.e->GameTeam[0].Goals[kScorer] = goals;
        RecordGameResults(*g.e, g.services);
        const bool hatTrick = goals >= 3;
        EXPECT_EQ(g.Player(0, kScorer).HatTricks, hatTrick ? 1 : 0) << goals;
        EXPECT_EQ(g.Player(0, kScorer).Goals, goals);
        const auto& notes = g.e->GameNotes;
        EXPECT_EQ(std::count(notes.begin(), notes.end(), "Al VIS05 scores a hat trick<BR>"),
                  hatTrick ? 1 : 0)
            << goals;
    }
}

TEST(GameResults, WearAndRestOfASkaterAfterTheGame) {
    // A skater of effective Endurance E, condition 97 before the game; every draw of the recording
    // is the one given. More than 1500 seconds on the ice wear him by 1 when Rand(20) > 2 x E; a
    // day he does not play (not dressed, or dressed and never on the ice) rests him by 1 when
    // Rand(19) < 2 x E; from 1 to 1500 seconds nothing changes. A healthy player leaves with 95
    // to 100 all the same.
    struct Case {
        const char* what;
        bool dressed;
        int seconds;
        float endurance, draw;
        int after;
    } cases[] = {
        {"1505 s, Rand(20) 11 above 10: worn", true, 1505, 5, FirstDrawFor(11, 20), 96},
        {"1505 s, Rand(20) 10: not worn", true, 1505, 5, LastDrawFor(10, 20), 97},
        {"1505 s, Rand(20) 10 above 9.8: worn", true, 1505, 4.9f, LastDrawFor(10, 20), 96},
        {"1505 s, Rand(20) 10 against 10.4: not worn", true, 1505, 5.2f, FirstDrawFor(10, 20), 97},
        {"1500 s, Rand(20) 20: not worn", true, 1500, 5, TopDraw(), 97},
        {"1500 s, Rand(19) 1: not rested", true, 1500, 5, 0.0f, 97},
        {"5 s, Rand(19) 1: not rested", true, 5, 5, 0.0f, 97},
        {"never on the ice, Rand(19) 9 below 10: rested", true, 0, 5, LastDrawFor(9, 19), 98},
        {"never on the ice, Rand(19) 10: not rested", true, 0, 5, FirstDrawFor(10, 19), 97},
        {"not dressed, Rand(19) 9 below 9.2: rested", false, 0, 4.6f, LastDrawFor(9, 19), 98},
        {"not dressed, Rand(19) 10 against 9.8: not rested", false, 0, 4.9f, FirstDrawFor(10, 19),
         97},
        {"not dressed, Rand(19) 19: not rested", false, 0, 9.5f, TopDraw(), 97},
    };
    // Per the case texts, an effective Endurance of 5 gives 2 x E = 10, so a draw of 11 wears a
    // player of condition 97 down to 96, while a draw of 10 does not. With Endurance 4.9, the
    // bound falls to 9.8 and the same 10 wears him.
    constexpr std::uint8_t kSkater = kFirstCentre + 3;
    for (const Case& c : cases) {
        LeagueGame g;
        // Condition is set before Setup so the game starts from 97.
        g.Player(0, kSkater).Condition = 97;
        g.Setup();
        g.Finish(2, 1);
        GameTeamRec& v = g.e->GameTeam[0];
        if (!c.dressed) v.PlayerState[kSkater] = kNotDressed;
        v.TimeOnIce[kSkater] = c.seconds;
        v.Rating[kSkater][kEndurance] = c.endurance;
        // 400 equal draws are scripted so that whatever number of draws the recording takes, each
        // one has the case's value.
        g.e->Generator().Script(std::vector<float>(400, c.draw));
        RecordGameResults(*g.e, g.services);
        EXPECT_EQ(g.Player(0, kSkater).Condition, c.after) << c.what;
    }
}

TEST(GameResults, Suspensions) {
    // Each draw is given as a pair (k, n) and scripted through DrawFor; the check on ScriptedLeft
    // requires the recording to use exactly these draws, in every row, including the row with
    // suspensions off. Per the row comments, a suspension is at most 5 games.
    struct Case {
        bool on;
        int state, pim, victimClass, ownStatus;
        std::vector<std::pair<int, double>> draws;
        int games, statusAfter;
    } cases[] = {
        {true, kEjectedCausedInjury, 12, 3, 200, {{100, 100}, {2, 3}, {2, 2}}, 5, 100},  // 3 x 2 +
                                                                                         // 1
        {true, kEjectedCausedInjury, 12, 2, 200, {{100, 100}, {1, 3}, {1, 2}}, 2, 100},
        {true, kEjectedCausedInjury, 12, 2, 200, {{50, 100}}, 0, 200},   // within his discipline
        {true, kEjectedCausedInjury, 12, 1, 200, {{100, 100}}, 0, 200},  // class 1: none
        {true,
         kEjectedCausedInjury,
         25,
         3,
         200,
         {{100, 100}, {3, 3}, {2, 2}, {100, 100}, {5, 5}},
         5,
         100},                                                     // 10 + 5 games: at most 5
        {true, kBench, 20, 0, 203, {{100, 100}, {3, 5}}, 3, 103},  // his injury stays recorded
        {false, kBench, 20, 0, 200, {{100, 100}, {3, 5}}, 0, 200},
    };
    for (const Case& c : cases) {
        LeagueGame g;
        g.state.League.SuspensionsOn = core::ToBool16(c.on);
        g.state.League.PenaltyLevel = 5;  // draws of Rand(100)
        g.Setup();
        const std::uint8_t p = kFirstDefence;
        GameTeamRec& v = g.e->GameTeam[0];
        v.PlayerState[p] = static_cast<std::int16_t>(c.state);
        v.PIM[p] = c.pim;
        v.Victim[p] = kFirstCentre;
        v.Rating[p][kDiscipline] = 4;  // 4^1.5 = 8: bounds 73 - 5c and 58
        // The player's own status moves from the 200s to the 100s when he is suspended, and its
        // units are kept, so 203 becomes 103.
        g.Player(0, p).Status = static_cast<std::uint8_t>(c.ownStatus);
        // The victim's status is 200 plus the case's class; his place is kFirstCentre on the other
        // side, as set in Victim above.
        g.Player(1, kFirstCentre).Status = static_cast<std::uint8_t>(200 + c.victimClass);
        for (const auto& [k, n] : c.draws)
            g.e->Generator().Script({platform::Random::DrawFor(k, n)});
        // Only the suspension step for side 0 runs here, not the whole recording, so standings and
        // statistics are left untouched.
        RecordSuspensions(*g.e, g.state, 0);
        EXPECT_EQ(g.e->Generator().ScriptedLeft(), 0u);
        EXPECT_EQ(g.Player(0, p).Suspension, c.games) << c.victimClass << " " << c.pim;
        EXPECT_EQ(g.Player(0, p).Status, c.statusAfter);
        // The game note and the news line are only checked when the case expects a suspension.
        if (c.games > 0) {
            EXPECT_EQ(g.e->GameNotes.back(),
                      "Al VIS14 receives " + std::to_string(c.games) + " game suspension<BR>");
            ASSERT_EQ(g.News().size(), 1u);
            EXPECT_EQ(g.News()[0],
                      "Al VIS14 (VIS) suspended " + std::to_string(c.games) + " games<BR><BR>");
        }
    }
}

// Team 0 plays away and team 1 at home, so highSeed 1 puts the higher seed at home. For example,
// with the higher seed at home, 2:3 gives it its first win.
TEST(GameResults, PlayoffSeries) {
    struct Case {
        int highSeed, highWins, lowWins;
        int visitorScore, homeScore;
        int highAfter, lowAfter;
        bool over;
    } cases[] = {
        {1, 0, 0, 2, 3, 1, 0, false},  // the higher seed at home wins
        {1, 3, 2, 3, 2, 3, 3, false},  // the lower seed wins away
        {0, 3, 1, 4, 1, 4, 1, true},   // the higher seed's fourth win
        {1, 2, 3, 5, 1, 2, 4, true},   // the lower seed's fourth win
    };
    for (const Case& c : cases) {
        LeagueGame g;
        g.state.League.InPlayoffs = core::kTrue16;
        g.state.League.PlayoffFormat = 1;
        g.state.Playoffs.Round = 2;  // round index 2
        auto& po = g.state.Playoffs;
        // Every other series of round index 2 is filled with team 9, so the only series holding
        // teams 0 and 1 is series 3, and that is the one the game must update.
        po.HighSeed[2].fill(9);  // other series: other teams
        po.HighSeed[2][3] = static_cast<std::uint8_t>(c.highSeed);
        po.LowSeed[2][3] = static_cast<std::uint8_t>(1 - c.highSeed);
        po.HighWins[2][3] = static_cast<std::uint8_t>(c.highWins);
        po.LowWins[2][3] = static_cast<std::uint8_t>(c.lowWins);
        g.Setup();
        g.Finish(c.visitorScore, c.homeScore);
        RecordGameResults(*g.e, g.services);
        EXPECT_EQ(po.HighWins[2][3], c.highAfter);
        EXPECT_EQ(po.LowWins[2][3], c.lowAfter);
        EXPECT_EQ(po.SeriesOver[2][3] != 0, c.over);
        // When the higher seed has reached four wins, the lower seed, 1 - highSeed, is the loser.
        // Otherwise the higher seed loses, and it is only eliminated when the series is over.
        const int loser = c.highAfter == 4 ? 1 - c.highSeed : c.highSeed;
        EXPECT_EQ(g.state.Teams[loser].Eliminated, c.over ? 1 : 0);
    }
}

// Game news goes to the pending log; a log that cannot be written is named once with the files
// the game could not write, and the game counts all the same.
TEST(GameResults, AnUnwritableNewsLogIsReportedWithTheGame) {
    LeagueGame g;
    g.Setup();
    g.Finish(2, 1);
    // A folder standing at the log's path makes writing the news log fail.
    std::filesystem::create_directories(g.state.SwapTra);  // a folder where the log should be
    g.Player(0, kFirstDefence + 4).Suspension = 1;
    g.Player(0, kFirstDefence + 5).Suspension = 1;  // two lines, one report of the file
    // The message is expected before the recording runs; AllAnswered then confirms the recording
    // showed it.
    g.ui.ExpectMessage("These files could not be written:\n" + g.state.SwapTra.string());
    RecordGameResults(*g.e, g.services);
    EXPECT_TRUE(g.ui.AllAnswered());
    // Two suspension lines fail to write, but the file is named in a single box.
    ASSERT_EQ(g.ui.Boxes().size(), 1u);
    EXPECT_EQ(g.ui.Boxes()[0].text,
              "These files could not be written:\n" + g.state.SwapTra.string());
    // The standings and the served suspension are recorded despite the failed log.
    EXPECT_EQ(g.state.Teams[0].Wins, 1);
    EXPECT_EQ(g.Player(0, kFirstDefence + 4).Suspension, 0);
}

}  // namespace
}  // namespace tvk::sim::test

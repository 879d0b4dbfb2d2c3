// The standings computation: points and games by point system, games per team, head-to-head
// points, home, conference and last-ten records, the order of the list, division leaders and the
// clinch marks, each worked by hand on a small league held in memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GamesPerTeam.h"
#include "core/records/RecordFile.h"
#include "schedule/ScheduleFile.h"
#include "season/Standings.h"
#include "support/TempDir.h"

namespace tvk::season {
namespace {

using core::ScheduleGameRec;

core::LeagueState League(int teams) {
    core::LeagueState state;
    state.League.NumTeams = static_cast<std::uint8_t>(teams);
    state.League.Conferences[0].NumDivs = state.League.Conferences[1].NumDivs = 2;
    for (int t = 0; t < teams; ++t) {
        state.Teams[t].Conference = t < teams / 2 ? 0 : 1;
        state.Teams[t].Division = 0;
    }
    return state;
}

ScheduleGameRec Game(int home, int away, int homeGoals, int awayGoals, int overtimeCode = 0) {
    ScheduleGameRec g;
    g.HomeTeam = static_cast<std::uint8_t>(home);
    g.AwayTeam = static_cast<std::uint8_t>(away);
    g.HomeScore = static_cast<std::uint8_t>(homeGoals);
    g.AwayScore = static_cast<std::uint8_t>(awayGoals);
    g.OvertimeCode = static_cast<std::uint8_t>(overtimeCode);
    g.Played = core::kTrue16;
    return g;
}

std::vector<int> Order(const std::vector<StandingsEntry>& list) {
    std::vector<int> teams;
    for (const StandingsEntry& e : list) teams.push_back(e.Team);
    return teams;
}

void SetRecord(core::TeamRec& t, int wins, int losses, int ties, int goalsFor = 0,
               int goalsAgainst = 0) {
    t.Wins = static_cast<std::uint8_t>(wins);
    t.Losses = static_cast<std::uint8_t>(losses);
    t.Ties = static_cast<std::uint8_t>(ties);
    t.GoalsFor = static_cast<std::int16_t>(goalsFor);
    t.GoalsAgainst = static_cast<std::int16_t>(goalsAgainst);
}

TEST(Standings, PointsAndGamesOfOneTeamByPointSystem) {
    // W 10, OTW 2, L 5, OTL 3, T 4.
    core::TeamRec team;
    team.Wins = 10;
    team.OTWins = 2;
    team.Losses = 5;
    team.OTLosses = 3;
    team.Ties = 4;
    struct Case {
        const char* name;
        int system;
        bool shootout;
        bool playoffs;
        int points;
        int games;
    };
    const Case cases[] = {
        {"Classic", 0, false, false, 24, 19},
        {"Modern with shoot-out", 1, true, false, 23, 15},
        {"Modern without shoot-out: the overtime losses count too", 1, false, false, 27, 19},
        {"American", 2, false, false, 20, 19},
        {"Swedish", 3, false, false, 35, 19},
        {"Classic, playoffs", 0, false, true, 24, 19},
        {"Modern with shoot-out, playoffs", 1, true, true, 24, 15},
        {"American, playoffs", 2, false, true, 24, 19},
        {"Swedish, playoffs", 3, false, true, 24, 19},
    };
    for (const Case& c : cases) {
        core::LeagueRec league;
        league.PointSystem = static_cast<std::uint8_t>(c.system);
        league.ShootoutOn = c.shootout ? 1 : 0;
        league.InPlayoffs = core::ToBool16(c.playoffs);
        EXPECT_EQ(StandingsPoints(league, team), c.points) << c.name;
        EXPECT_EQ(core::StandingsGamesPlayed(league, team), c.games) << c.name;
    }
}

TEST(Standings, GamesPerTeamAndMaximumPoints) {
    core::LeagueRec league;
    league.NumTeams = 4;
    league.TotalGames = 15;  // 7.5 games a team rounds to 8
    EXPECT_EQ(core::GamesPerTeam(league), 8);
    EXPECT_EQ(MaxReachablePoints(league, 6, 5), 12);
    league.PointSystem = 3;
    EXPECT_EQ(MaxReachablePoints(league, 6, 5), 15);
    league.InPlayoffs = core::kTrue16;
    EXPECT_EQ(MaxReachablePoints(league, 6, 5), 12);
    EXPECT_EQ(MaxReachablePoints(league, 20, 10), 16);  // past G: below the points
    league.TotalGames = 13;                             // 6.5 rounds to 6
    EXPECT_EQ(core::GamesPerTeam(league), 6);
    league.NumTeams = 0;
    EXPECT_EQ(core::GamesPerTeam(league), 0);
}

TEST(Standings, HeadToHeadPointsByGameKindAndPointSystem) {
    // Team 3 visits team 2: a regulation win, a regulation tie, an overtime win and a tie after
    // overtime, for the visitor where the scores differ.
    struct Kind {
        const char* name;
        int homeGoals, awayGoals, code;
    };
    const Kind kinds[] = {{"regulation win", 1, 3, 0},
                          {"regulation tie", 2, 2, 0},
                          {"overtime win", 2, 3, 1},
                          {"tie after overtime", 2, 2, 1}};
    // Points of team 3 from team 2, and of team 2 from team 3, for each kind.
    struct Case {
        int system;
        int expected[4][2];
    };
    const Case cases[] = {
        {0, {{2, 0}, {1, 1}, {2, 0}, {1, 1}}},  // Classic
        {1, {{2, 0}, {0, 0}, {2, 1}, {1, 1}}},  // Modern
        {2, {{2, 0}, {0, 0}, {2, 0}, {0, 0}}},  // American
        {3, {{3, 0}, {0, 0}, {2, 1}, {1, 1}}},  // Swedish
        {7, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},  // no point system: nothing
    };
    for (const Case& c : cases)
        for (int k = 0; k < 4; ++k) {
            core::LeagueState state = League(4);
            state.League.PointSystem = static_cast<std::uint8_t>(c.system);
            state.League.GamesPlayed = 1;
            ScanPlayedGames(state,
                            {Game(2, 3, kinds[k].homeGoals, kinds[k].awayGoals, kinds[k].code)});
            EXPECT_EQ(state.HeadToHead[3][2], c.expected[k][0])
                << "system " << c.system << ", " << kinds[k].name;
            EXPECT_EQ(state.HeadToHead[2][3], c.expected[k][1])
                << "system " << c.system << ", " << kinds[k].name;
        }
    // A shoot-out win counts as a win beyond regulation.
    core::LeagueState state = League(4);
    state.League.PointSystem = 1;
    state.League.GamesPlayed = 1;
    ScanPlayedGames(state, {Game(2, 3, 4, 3, 103)});
    EXPECT_EQ(state.HeadToHead[2][3], 2);
    EXPECT_EQ(state.HeadToHead[3][2], 1);
}

TEST(Standings, HomeConferenceAndLastTenRecords) {
    // Teams 0 and 1 in conference 0, teams 2 and 3 in conference 1.
    core::LeagueState state = League(4);
    const std::vector<ScheduleGameRec> schedule = {
        Game(0, 1, 2, 1), Game(1, 0, 3, 0), Game(0, 2, 1, 1), Game(2, 0, 0, 4), Game(0, 3, 5, 2),
        Game(3, 0, 2, 2), Game(0, 1, 0, 1), Game(1, 0, 1, 2), Game(0, 2, 3, 0), Game(2, 0, 2, 1),
        Game(0, 3, 2, 2), Game(3, 0, 1, 4), Game(0, 1, 9, 0),  // after GamesPlayed: not counted
    };
    state.League.GamesPlayed = 12;
    const auto records = ScanPlayedGames(state, schedule);
    struct Case {
        int team;
        WinLossTie home, conference, lastTen;
        int counted;
    };
    const Case cases[] = {
        {0, {3, 1, 2}, {2, 2, 0}, {5, 2, 3}, 12},
        {1, {1, 1, 0}, {2, 2, 0}, {2, 2, 0}, 4},
        {2, {1, 1, 0}, {0, 0, 0}, {1, 2, 1}, 4},
        {3, {0, 1, 1}, {0, 0, 0}, {0, 2, 2}, 4},
    };
    for (const Case& c : cases) {
        const TeamRecords& r = records[c.team];
        EXPECT_EQ(r.Home, c.home) << "team " << c.team;
        EXPECT_EQ(r.Conference, c.conference) << "team " << c.team;
        EXPECT_EQ(r.LastTen, c.lastTen) << "team " << c.team;
        EXPECT_EQ(r.GamesCounted, c.counted) << "team " << c.team;
    }
    // Classic: team 0 took 2 + 0 + 0 + 2 = 4 points from team 1, and team 1 4 from team 0.
    EXPECT_EQ(state.HeadToHead[0][1], 4);
    EXPECT_EQ(state.HeadToHead[1][0], 4);
    EXPECT_EQ(state.HeadToHead[0][3], 2 + 1 + 1 + 2);
}

TEST(Standings, GamesTheScanLeavesOut) {
    // A 0-0 game closed by its decided series, and a game naming a team outside the league.
    const std::vector<ScheduleGameRec> schedule = {Game(0, 1, 3, 2), Game(0, 1, 0, 0),
                                                   Game(0, 9, 2, 1)};
    struct Case {
        bool playoffs;
        int zeroOneFromOne, oneFromZero, gamesOfZero;
    };
    for (const Case& c : {Case{true, 2, 0, 1}, Case{false, 3, 1, 2}}) {
        core::LeagueState state = League(4);
        state.League.InPlayoffs = core::ToBool16(c.playoffs);
        state.League.GamesPlayed = 3;
        const auto records = ScanPlayedGames(state, schedule);
        EXPECT_EQ(state.HeadToHead[0][1], c.zeroOneFromOne) << "playoffs " << c.playoffs;
        EXPECT_EQ(state.HeadToHead[1][0], c.oneFromZero) << "playoffs " << c.playoffs;
        EXPECT_EQ(records[0].GamesCounted, c.gamesOfZero) << "playoffs " << c.playoffs;
    }
}

TEST(Standings, TheScanStartsFromZeroEachTime) {
    core::LeagueState state = League(4);
    state.League.GamesPlayed = 2;
    const std::vector<ScheduleGameRec> schedule = {Game(0, 1, 3, 2), Game(2, 3, 1, 1)};
    state.HeadToHead[3][3] = 77;  // left over from elsewhere
    ScanPlayedGames(state, schedule);
    const auto first = state.HeadToHead;
    ScanPlayedGames(state, schedule);
    EXPECT_EQ(state.HeadToHead, first);
    EXPECT_EQ(state.HeadToHead[3][3], 0);
    EXPECT_EQ(state.HeadToHead[0][1], 2);

    state.League.GamesPlayed = 0;
    const auto records = ScanPlayedGames(state, schedule);
    EXPECT_EQ(state.HeadToHead[0][1], 0);
    EXPECT_EQ(records[0].GamesCounted, 0);
}

TEST(Standings, ListOrder) {
    struct Case {
        const char* name;
        // Wins, losses, ties, goals for, goals against of teams 0-3 (Classic).
        int teams[4][5];
        int headToHead10, headToHead01;  // points team 1 took from team 0, and team 0 from team 1
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"before the first game: reverse index order",
         {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
         0,
         0,
         {3, 2, 1, 0}},
        {"a team without games goes before the played teams of equal points met before it",
         {{0, 1, 0, 1, 2}, {0, 0, 0, 0, 0}, {1, 0, 0, 2, 1}, {0, 2, 0, 1, 4}},
         0,
         0,
         {2, 3, 1, 0}},
        {"points, then fewer games, then more wins",
         {{2, 2, 0, 9, 9}, {1, 0, 2, 5, 5}, {2, 1, 0, 3, 3}, {3, 0, 0, 1, 1}},
         0,
         0,
         {3, 2, 1, 0}},
        {"head-to-head lead beats a worse goal difference",
         {{2, 1, 0, 10, 5}, {2, 1, 0, 6, 5}, {0, 3, 0, 0, 9}, {0, 3, 0, 0, 9}},
         2,
         0,
         {1, 0, 2, 3}},
        {"head-to-head deficit: goal difference still decides",
         {{2, 1, 0, 6, 5}, {2, 1, 0, 10, 5}, {0, 3, 0, 0, 9}, {0, 3, 0, 0, 9}},
         0,
         2,
         {1, 0, 2, 3}},
        {"equal goal difference: goals for",
         {{2, 1, 0, 6, 5}, {2, 1, 0, 7, 6}, {0, 3, 0, 0, 9}, {0, 3, 0, 0, 9}},
         0,
         0,
         {1, 0, 2, 3}},
        {"equal on every key: index order",
         {{2, 1, 0, 6, 5}, {2, 1, 0, 6, 5}, {0, 3, 0, 0, 9}, {0, 3, 0, 0, 9}},
         1,
         1,
         {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        core::LeagueState state = League(4);
        for (int t = 0; t < 4; ++t)
            SetRecord(state.Teams[t], c.teams[t][0], c.teams[t][1], c.teams[t][2], c.teams[t][3],
                      c.teams[t][4]);
        state.HeadToHead[1][0] = c.headToHead10;
        state.HeadToHead[0][1] = c.headToHead01;
        EXPECT_EQ(Order(StandingsList(state)), c.expected) << c.name;
    }
}

TEST(Standings, ListEntriesCarryTheirKeysAndMaximumPoints) {
    core::LeagueState state = League(2);
    state.League.TotalGames = 10;  // G = 10
    SetRecord(state.Teams[0], 3, 1, 1, 12, 7);
    SetRecord(state.Teams[1], 1, 3, 1, 7, 12);
    const std::vector<StandingsEntry> list = StandingsList(state);
    ASSERT_EQ(list.size(), 2u);
    const StandingsEntry& top = list[0];
    EXPECT_EQ(top.Team, 0);
    EXPECT_EQ(top.Points, 7);
    EXPECT_EQ(top.GamesPlayed, 5);
    EXPECT_EQ(top.Wins, 3);
    EXPECT_EQ(top.GoalDifference, 5);
    EXPECT_EQ(top.GoalsFor, 12);
    EXPECT_EQ(top.MaxPoints, 17);
    EXPECT_EQ(list[1].MaxPoints, 13);
}

// Eight teams, two divisions of two per conference; points fall with the list order below.
core::LeagueState DivisionLeague() {
    core::LeagueState state = League(8);
    const int conference[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    const int division[8] = {0, 0, 1, 1, 0, 0, 1, 1};
    const int wins[8] = {10, 9, 6, 4, 8, 7, 5, 3};
    for (int t = 0; t < 8; ++t) {
        state.Teams[t].Conference = static_cast<std::uint8_t>(conference[t]);
        state.Teams[t].Division = static_cast<std::uint8_t>(division[t]);
        SetRecord(state.Teams[t], wins[t], 10 - wins[t], 0, 20 + t, 20);
    }
    return state;
}

TEST(Standings, DivisionLeadersMoveToTheTop) {
    core::LeagueState state = DivisionLeague();
    const std::vector<StandingsEntry> list = StandingsList(state);
    ASSERT_EQ(Order(list), (std::vector<int>{0, 1, 4, 5, 2, 6, 3, 7}));
    // Team 2, fifth, leads its division: it comes third, with its own entry.
    const std::vector<StandingsEntry> seeded = SeedDivisionLeaders(state, list);
    EXPECT_EQ(Order(seeded), (std::vector<int>{0, 4, 2, 6, 1, 5, 3, 7}));
    EXPECT_EQ(seeded[2].Points, 12);
    EXPECT_EQ(seeded[2].GoalDifference, 2);
    EXPECT_EQ(seeded[2].GamesPlayed, 10);

    // A team of no conference is never a leader; the next of its division leads.
    state.Teams[0].Conference = core::kNone;
    EXPECT_EQ(Order(SeedDivisionLeaders(state, list)), (std::vector<int>{1, 4, 2, 6, 0, 5, 3, 7}));
    // Three divisions a conference: six leaders.
    state = DivisionLeague();
    state.League.Conferences[0].NumDivs = state.League.Conferences[1].NumDivs = 3;
    state.Teams[5].Division = 2;
    EXPECT_EQ(Order(SeedDivisionLeaders(state, list)), (std::vector<int>{0, 4, 5, 2, 6, 1, 3, 7}));
}

// A conference of seven teams for the clinch marks (four playoff places a conference), with
// points and reachable points set by hand; team 7 alone in the other conference.
struct ClinchTeam {
    int team, division, points, maxPoints, wins;
};

TEST(Standings, ClinchMarksWithFourPlacesAConference) {
    core::LeagueState state = League(8);
    state.League.PlayoffFormat = 1;  // N = 4
    const ClinchTeam teams[] = {
        {0, 0, 60, 60, 28},  // nobody can reach it: z
        {1, 1, 50, 52, 24},  // only team 0, of the other division, can pass: y (team 3 can
                             // only tie on points and win on wins: a rival, not in the way of y)
        {2, 0, 45, 49, 20},  // teams 0, 1, 3 can pass, team 0 of its division: x
        {3, 1, 44, 50, 25},  // teams 0, 1, 2 can pass, team 1 of its division: x
        {4, 0, 30, 44, 10},  // five rivals: no mark
        {5, 1, 29, 35, 9},   // five rivals: no mark
        {6, 0, 10, 20, 2},   // six rivals: no mark
    };
    std::vector<StandingsEntry> list;
    for (const ClinchTeam& c : teams) {
        state.Teams[c.team].Conference = 0;
        state.Teams[c.team].Division = static_cast<std::uint8_t>(c.division);
        state.Teams[c.team].Wins = static_cast<std::uint8_t>(c.wins);
        list.push_back({c.team, c.points, 0, c.wins, 0, 0, c.maxPoints});
    }
    state.Teams[7].Conference = 1;
    list.push_back({7, 5, 0, 2, 0, 0, 15});
    const auto marks = ClinchMarks(state, list);
    EXPECT_EQ(std::string(marks.begin(), marks.begin() + 8), "zyxx   z");

    state.League.ExhibitionSchedule = core::kTrue16;
    const auto none = ClinchMarks(state, list);
    EXPECT_EQ(std::string(none.begin(), none.begin() + 8), std::string(8, ' '));
}

TEST(Standings, NoBerthMarkOnceAConferenceHasAsManyMarksAsPlaces) {
    // Teams 0-3 (divisions 1, 2, 3, 1) can be passed only by teams 4 and 5 of division 0: y each.
    // Teams 4 and 5 can each be passed by the other only: x while marks are left.
    struct Case {
        int format;
        const char* expected;
    };
    for (const Case& c : {Case{1, "yyyy  "}, Case{0, "yyyyxx"}}) {
        core::LeagueState state = League(8);
        state.League.PlayoffFormat = static_cast<std::uint8_t>(c.format);
        const int division[6] = {1, 2, 3, 1, 0, 0};
        std::vector<StandingsEntry> list;
        for (int t = 0; t < 6; ++t) {
            state.Teams[t].Conference = 0;
            state.Teams[t].Division = static_cast<std::uint8_t>(division[t]);
            list.push_back({t, 20, 0, 0, 0, 0, 20});
        }
        list[4].Points = list[4].MaxPoints = 30;
        list[5].Points = 25;
        list[5].MaxPoints = 35;
        const auto marks = ClinchMarks(state, list);
        EXPECT_EQ(std::string(marks.begin(), marks.begin() + 6), c.expected) << c.format;
    }
}

TEST(Standings, RivalsThatCanOnlyTieOnPoints) {
    // Team 0 has 40 points; team 1 of its division can reach exactly 40.
    struct Case {
        const char* name;
        int rivalWins, headToHeadRival, headToHeadTeam, rivalGoalDifference;
        char expected;
    };
    const Case cases[] = {
        {"more wins", 16, 0, 0, 0, 'y'},
        {"fewer wins", 14, 0, 0, 0, 'z'},
        {"head-to-head lead", 15, 3, 1, 0, 'y'},
        {"head-to-head deficit, better goals", 15, 1, 3, 5, 'z'},
        {"better goal difference", 15, 2, 2, 5, 'y'},
        {"equal on every key", 15, 2, 2, 0, 'z'},
    };
    for (const Case& c : cases) {
        core::LeagueState state = League(2);
        for (int t = 0; t < 2; ++t) state.Teams[t].Conference = state.Teams[t].Division = 0;
        state.Teams[0].Wins = 15;
        state.Teams[1].Wins = static_cast<std::uint8_t>(c.rivalWins);
        state.Teams[1].GoalsFor = static_cast<std::int16_t>(c.rivalGoalDifference);
        state.HeadToHead[1][0] = c.headToHeadRival;
        state.HeadToHead[0][1] = c.headToHeadTeam;
        const std::vector<StandingsEntry> list = {{0, 40, 0, 15, 0, 0, 40},
                                                  {1, 30, 0, c.rivalWins, 0, 0, 40}};
        EXPECT_EQ(ClinchMarks(state, list)[0], c.expected) << c.name;
    }
}

TEST(Standings, ComputedFromTheScheduleWorkingCopy) {
    tvk::testing::TempDir dir;
    core::LeagueState state = DivisionLeague();
    state.AppDir = dir.Path();
    state.SwapScx = dir.Path() / "swp.scx";
    state.League.SeedDivisionLeaders = core::kTrue16;
    state.League.GamesPlayed = 1;
    ASSERT_TRUE(schedule::WriteScheduleFile(state.SwapScx, std::vector{Game(1, 0, 4, 1)}));
    const Standings first = ComputeStandings(state);
    EXPECT_EQ(state.HeadToHead[1][0], 2);
    EXPECT_EQ(first.Records[1].Home, (WinLossTie{1, 0, 0}));
    EXPECT_EQ(Order(first.List), (std::vector<int>{0, 4, 2, 6, 1, 5, 3, 7}));
    const auto headToHead = state.HeadToHead;
    const Standings second = ComputeStandings(state);
    EXPECT_EQ(state.HeadToHead, headToHead);
    EXPECT_EQ(Order(second.List), Order(first.List));
}

}  // namespace
}  // namespace tvk::season

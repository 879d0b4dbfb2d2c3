// The day-selection rule: where a day starts, where it stops, passed-over records, playoff days.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "season/GameDay.h"

namespace tvk::season {
namespace {

// Shorthand for one schedule record: away team, home team, and whether it is already played.
struct G {
    int away, home;
    bool played = false;
};

// Records keep the order of the list, so record numbers in the expectations are 1-based positions
// in it: the first game is record 1.
std::vector<core::ScheduleGameRec> Schedule(std::initializer_list<G> games) {
    std::vector<core::ScheduleGameRec> recs;
    for (const G& g : games) {
        core::ScheduleGameRec r;
        r.AwayTeam = static_cast<std::uint8_t>(g.away);
        r.HomeTeam = static_cast<std::uint8_t>(g.home);
        r.Played = core::ToBool16(g.played);
        recs.push_back(r);
    }
    return recs;
}

// Returns the numbers of the day's records whose passed-over flag matches, in the order the day
// holds them; with false these are the games to play.
std::vector<int> Numbers(const GameDay& day, bool passedOver) {
    std::vector<int> out;
    for (const TakenRecord& r : day.records)
        if (r.passedOver == passedOver) out.push_back(r.number);
    return out;
}

// Eight teams, with teams 0-3 in conference 0 and 4-7 in conference 1; the flag decides whether
// the playoff rule applies.
core::LeagueState EightTeams(bool inPlayoffs) {
    core::LeagueState state;
    state.League.NumTeams = 8;
    state.League.InPlayoffs = core::ToBool16(inPlayoffs);
    for (int t = 0; t < 8; ++t) state.Teams[t].Conference = t < 4 ? 0 : 1;
    return state;
}

// In the first case, records 1 (0-1) and 2 (2-3) are taken; record 3 brings back team 1, so the
// day stops before it and does not reach the end of the file. In the third case, record 2 is
// played, so teams 2 and 3 stay free and record 3 (2-3) joins the day.
TEST(SelectGameDay, RegularSeasonDays) {
    struct Case {
        const char* what;
        std::vector<core::ScheduleGameRec> schedule;
        std::vector<int> games;
        std::vector<int> passedOver;
        bool endOfFile;
    };
    const std::vector<Case> cases = {
        {"stops before the first game of a team already playing",
         Schedule({{0, 1}, {2, 3}, {1, 4}, {5, 6}}),
         {1, 2},
         {},
         false},
        {"starts at the first unplayed record",
         Schedule({{0, 1, true}, {2, 3, true}, {0, 2}, {1, 3}, {0, 3}}),
         {3, 4},
         {},
         false},
        {"a played record inside the day is passed over and frees its teams",
         Schedule({{0, 1}, {2, 3, true}, {2, 3}, {4, 5}}),
         {1, 3, 4},
         {2},
         true},
        {"the day runs into the end of the file", Schedule({{0, 1}, {2, 3}}), {1, 2}, {}, true},
        {"a schedule played to its end gives an empty day at the end of the file",
         Schedule({{0, 1, true}, {2, 3, true}}),
         {},
         {},
         true},
        {"an empty schedule gives an empty day at the end of the file", {}, {}, {}, true},
    };
    const core::LeagueState state = EightTeams(false);
    for (const Case& c : cases) {
        const GameDay day = SelectGameDay(c.schedule, state);
        EXPECT_EQ(Numbers(day, false), c.games) << c.what;
        EXPECT_EQ(Numbers(day, true), c.passedOver) << c.what;
        EXPECT_EQ(day.endedAtEndOfFile, c.endOfFile) << c.what;
        EXPECT_EQ(day.GameCount(), static_cast<int>(c.games.size())) << c.what;
    }
}

// Record 2 (6-7) is played and passed over, so teams 6 and 7 stay out of the table; record 4
// brings back team 0 and ends the day, so only teams 0-3 are marked.
TEST(SelectGameDay, DayTableHoldsTheTeamsOfTheGamesOnly) {
    const GameDay day =
        SelectGameDay(Schedule({{0, 1}, {6, 7, true}, {2, 3}, {0, 5}}), EightTeams(false));
    for (int t = 0; t < 8; ++t) EXPECT_EQ(day.dayTable[t], t <= 3) << "team " << t;
}

TEST(SelectGameDay, PlayoffDayHoldsOneConference) {
    // Conference 0 is teams 0-3, conference 1 teams 4-7.
    const auto schedule = Schedule({{0, 1}, {4, 5}, {2, 3}, {6, 7}});
    // In the playoffs, record 2 (4-5) belongs to the other conference and ends the day after
    // record 1; in the regular season all four games fit.
    EXPECT_EQ(Numbers(SelectGameDay(schedule, EightTeams(true)), false), (std::vector<int>{1}));
    EXPECT_EQ(Numbers(SelectGameDay(schedule, EightTeams(false)), false),
              (std::vector<int>{1, 2, 3, 4}));

    // Here the first two games are both in conference 0, and record 3 (4-5) is the first to leave
    // it.
    const auto sameConference = Schedule({{0, 1}, {2, 3}, {4, 5}});
    EXPECT_EQ(Numbers(SelectGameDay(sameConference, EightTeams(true)), false),
              (std::vector<int>{1, 2}));
}

TEST(SelectGameDay, FinalBetweenTheConferencesHasOneGameADay) {
    // Teams 4 and 0 meet in every record, so record 2 already repeats both teams and the day holds
    // record 1 only.
    const auto final = Schedule({{4, 0}, {4, 0}, {0, 4}});
    const GameDay day = SelectGameDay(final, EightTeams(true));
    EXPECT_EQ(Numbers(day, false), (std::vector<int>{1}));
    EXPECT_FALSE(day.endedAtEndOfFile);
}

// With a limit of 3, records 1-3 are examined, the played record 2 included, so record 4 (4-5) is
// left out although its teams are free.
TEST(SelectGameDay, RecordLimitCountsPassedOverRecords) {
    const auto schedule = Schedule({{0, 1}, {6, 7, true}, {2, 3}, {4, 5}});
    const GameDay day = SelectGameDay(schedule, EightTeams(false), 3);
    EXPECT_EQ(Numbers(day, false), (std::vector<int>{1, 3}));
    EXPECT_EQ(Numbers(day, true), (std::vector<int>{2}));
    EXPECT_FALSE(day.endedAtEndOfFile);
}

}  // namespace
}  // namespace tvk::season

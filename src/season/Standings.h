// The league's standings, computed from the team table and the played games of the schedule: the
// head-to-head points (LeagueState::HeadToHead), each team's home, conference and last-ten records,
// points and games by the point system, the ordered list with its tie-breaks, division leaders
// moved to the top, the points each team can still reach and the clinch marks. The playoff seeding
// and the standings page both use it.
#pragma once

#include <array>
#include <vector>

#include "core/LeagueState.h"
#include "core/records/ScheduleGameRec.h"

namespace tvk::season {

struct WinLossTie {
    int Wins = 0;
    int Losses = 0;
    int Ties = 0;
    bool operator==(const WinLossTie&) const = default;
};

// A team's records over the games the scan counted.
struct TeamRecords {
    WinLossTie Home;        // its home games
    WinLossTie Conference;  // games against teams of its own conference, home or away
    WinLossTie LastTen;     // its ten most recent games
    int GamesCounted = 0;
};

// One place of the standings list.
struct StandingsEntry {
    int Team = 0;
    int Points = 0;
    int GamesPlayed = 0;
    int Wins = 0;
    int GoalDifference = 0;
    int GoalsFor = 0;
    int MaxPoints = 0;  // the most points the team can still reach; below Points past G games
};

// Clinch marks: 'z' conference title, 'y' division title, 'x' playoff berth, ' ' none.
inline constexpr char kNoMark = ' ';

struct Standings {
    std::array<TeamRecords, core::kMaxTeams> Records{};  // by team index
    // Every team of the league, best first; division leaders first when the league seeds them.
    std::vector<StandingsEntry> List;
    std::array<char, core::kMaxTeams> Marks{};  // by team index
};

// Points of a team by the league's point system: Classic 2 W + T, Modern 2 W + OTL (+ T without
// the shoot-out), American 2 W, Swedish 3 W + T + OTL - OTW; every system counts 2 W + T in the
// playoffs. The one rule of the standings page, the clinch marks, the seeding and so the priority
// and draft order.
int StandingsPoints(const core::LeagueRec& league, const core::TeamRec& team);
// (games per team - games played) x 3 + points for the Swedish system outside the playoffs, x 2
// otherwise; the games per team are core::GamesPerTeam's.
int MaxReachablePoints(const core::LeagueRec& league, int points, int gamesPlayed);

// Counts the played games, records GamesPlayed down to 1 of `schedule` (element n - 1 is record
// n): refills state.HeadToHead and returns each team's records. A record naming a team outside
// the league is not counted, nor, in the playoffs, a game left 0-0 because its series was decided.
std::array<TeamRecords, core::kMaxTeams> ScanPlayedGames(
    core::LeagueState& state, const std::vector<core::ScheduleGameRec>& schedule);

// Every team ordered by points, fewer games, wins, head-to-head points (state.HeadToHead), goal
// difference and goals for; a team without games goes before the teams of equal points. Teams
// equal on every key keep team index order.
std::vector<StandingsEntry> StandingsList(const core::LeagueState& state);

// The first team of each division met in `list` moves to the top, in the order met, until there
// are as many leaders as the two conferences have divisions; the rest follow in their order. A
// team of conference or division 255 never leads.
std::vector<StandingsEntry> SeedDivisionLeaders(const core::LeagueState& state,
                                                const std::vector<StandingsEntry>& list);

// The clinch mark of every team of conference 0 or 1, taken in the order of `list`; none at all
// for an exhibition schedule.
std::array<char, core::kMaxTeams> ClinchMarks(const core::LeagueState& state,
                                              const std::vector<StandingsEntry>& list);

// The whole computation over `schedule`: scan, list, division leaders when the league seeds them,
// clinch marks.
Standings ComputeStandings(core::LeagueState& state,
                           const std::vector<core::ScheduleGameRec>& schedule);
// The same over the schedule working copy (a missing one counts no game).
Standings ComputeStandings(core::LeagueState& state);

}  // namespace tvk::season

// The standings computation.
#include "season/Standings.h"

#include <algorithm>
#include <utility>

#include "core/GamesPerTeam.h"
#include "schedule/ScheduleFile.h"

namespace tvk::season {

namespace {

// The values of League.PointSystem.
enum PointSystem : int { kClassic = 0, kModern = 1, kAmerican = 2, kSwedish = 3 };

bool InPlayoffs(const core::LeagueRec& league) {
    return league.InPlayoffs != 0;
}

int TeamCount(const core::LeagueState& state) {
    // Capped at kMaxTeams so that every array indexed by team stays in bounds, even when NumTeams
    // is larger.
    return std::min<int>(state.League.NumTeams, core::kMaxTeams);
}

// The head-to-head points of one game: winner, loser (or each side of a tie).
struct GamePoints {
    int winner = 0;
    int loser = 0;
};

// Returns the head-to-head points for one game. For example, a Swedish win in regulation gives 3
// and 0, while a win beyond regulation gives 2 and 1. A tie always gives both sides the same
// points.
GamePoints HeadToHeadPoints(int pointSystem, bool tied, bool beyondRegulation) {
    switch (pointSystem) {
        case kClassic:
            return tied ? GamePoints{1, 1} : GamePoints{2, 0};
        case kModern:
            if (!beyondRegulation) return tied ? GamePoints{0, 0} : GamePoints{2, 0};
            return tied ? GamePoints{1, 1} : GamePoints{2, 1};
        case kAmerican:
            return tied ? GamePoints{0, 0} : GamePoints{2, 0};
        case kSwedish:
            if (!beyondRegulation) return tied ? GamePoints{0, 0} : GamePoints{3, 0};
            return tied ? GamePoints{1, 1} : GamePoints{2, 1};
        default:
            // An unknown point system gives no head-to-head points.
            return {};
    }
}

void CountResult(WinLossTie& record, int own, int other) {
    if (own > other)
        ++record.Wins;
    else if (own < other)
        ++record.Losses;
    else
        ++record.Ties;
}

// One game in the team records: home, conference and, within the ten most recent, last ten.
void CountRecords(std::array<TeamRecords, core::kMaxTeams>& records, bool conferenceGame, int home,
                  int away, int homeGoals, int awayGoals) {
    TeamRecords& h = records[home];
    TeamRecords& a = records[away];
    CountResult(h.Home, homeGoals, awayGoals);
    if (conferenceGame) {
        CountResult(h.Conference, homeGoals, awayGoals);
        CountResult(a.Conference, awayGoals, homeGoals);
    }
    // The scan runs from the latest record back, so a team's first ten counted games are its ten
    // most recent ones.
    if (h.GamesCounted < 10) CountResult(h.LastTen, homeGoals, awayGoals);
    if (a.GamesCounted < 10) CountResult(a.LastTen, awayGoals, homeGoals);
    ++h.GamesCounted;
    ++a.GamesCounted;
}

// Whether `t` goes before the list entry `e`.
bool GoesBefore(const core::LeagueState& state, const StandingsEntry& t, const StandingsEntry& e) {
    // Any team goes before an entry that has no games. So a team that has played but has 0 points
    // still goes ahead of a team that has not played.
    if (e.Points < t.Points || e.GamesPlayed == 0) return true;
    if (e.Points > t.Points) return false;
    // At equal points, the team with fewer games played ranks higher, since it has games in hand.
    if (t.GamesPlayed != e.GamesPlayed) return t.GamesPlayed < e.GamesPlayed;
    if (t.Wins != e.Wins) return t.Wins > e.Wins;
    // A head-to-head lead decides; a deficit alone does not keep T behind.
    if (state.HeadToHead[t.Team][e.Team] > state.HeadToHead[e.Team][t.Team]) return true;
    if (t.GoalDifference != e.GoalDifference) return t.GoalDifference > e.GoalDifference;
    // When two teams are equal on every key this returns false, so the new team is placed after
    // the teams already listed.
    return t.GoalsFor > e.GoalsFor;
}

// Whether rival `o` can still finish ahead of team `t`, whose points are `points`.
bool CanFinishAhead(const core::LeagueState& state, const StandingsEntry& o, int t, int points) {
    // Compares the rival's reachable maximum with the team's current points. When they are equal,
    // the tie is broken with the team table's wins, then head-to-head, then goal difference, and
    // not with the list entry's values.
    if (o.MaxPoints != points) return o.MaxPoints > points;
    const core::TeamRec& rival = state.Teams[o.Team];
    const core::TeamRec& team = state.Teams[t];
    if (rival.Wins != team.Wins) return rival.Wins > team.Wins;
    // `taken` is the head-to-head points the rival earned against t; `given` is what t earned
    // against the rival.
    const int taken = state.HeadToHead[o.Team][t], given = state.HeadToHead[t][o.Team];
    if (taken != given) return taken > given;
    return rival.GoalsFor - rival.GoalsAgainst > team.GoalsFor - team.GoalsAgainst;
}

}  // namespace

int StandingsPoints(const core::LeagueRec& league, const core::TeamRec& team) {
    const int wins = team.Wins, ties = team.Ties;
    if (InPlayoffs(league)) return 2 * wins + ties;
    switch (league.PointSystem) {
        case kModern:
            // An overtime loss earns its point with or without the shoot-out. With the shoot-out
            // Ties counts shoot-out wins, which are in Wins already; without it, a tie's point.
            return 2 * wins + team.OTLosses + (league.ShootoutOn != 0 ? 0 : ties);
        case kAmerican:
            return 2 * wins;
        case kSwedish:
            return 3 * wins + ties + team.OTLosses - team.OTWins;
        default:  // Classic, and a value no point system has
            return 2 * wins + ties;
    }
}

int MaxReachablePoints(const core::LeagueRec& league, int points, int gamesPlayed) {
    // The factor is the most points one game can give. Example: Classic, 82 games, 60 played, 70
    // points gives 22 x 2 + 70 = 114.
    const int factor = league.PointSystem == kSwedish && !InPlayoffs(league) ? 3 : 2;
    return (core::GamesPerTeam(league) - gamesPlayed) * factor + points;
}

std::array<TeamRecords, core::kMaxTeams> ScanPlayedGames(
    core::LeagueState& state, const std::vector<core::ScheduleGameRec>& schedule) {
    // HeadToHead is cleared first so that running the scan again does not count the same games
    // twice.
    for (auto& row : state.HeadToHead) row.fill(0);
    std::array<TeamRecords, core::kMaxTeams> records{};
    const int teams = TeamCount(state);
    const bool playoffs = InPlayoffs(state.League);
    const int last = std::min<int>(state.League.GamesPlayed, static_cast<int>(schedule.size()));
    // The scan goes backwards, from the latest played record, so that the last-ten records take
    // the most recent games.
    for (int r = last; r >= 1; --r) {
        const core::ScheduleGameRec& game = schedule[r - 1];
        const int home = game.HomeTeam, away = game.AwayTeam;
        const int h = game.HomeScore, a = game.AwayScore;
        if (home >= teams || away >= teams) continue;
        // A game its decided series no longer needed: marked played, never played.
        if (playoffs && h == 0 && a == 0) continue;

        const GamePoints points =
            HeadToHeadPoints(state.League.PointSystem, h == a, game.OvertimeCode != 0);
        // In a tie the home team takes the winner's side. This changes nothing, because a tie
        // gives both sides equal points.
        const int winner = h >= a ? home : away, loser = h >= a ? away : home;
        state.HeadToHead[winner][loser] += points.winner;
        state.HeadToHead[loser][winner] += points.loser;

        // Any two teams with the same Conference value count as a conference game, including two
        // teams that both have no conference.
        const bool conferenceGame = state.Teams[home].Conference == state.Teams[away].Conference;
        CountRecords(records, conferenceGame, home, away, h, a);
    }
    return records;
}

std::vector<StandingsEntry> StandingsList(const core::LeagueState& state) {
    std::vector<StandingsEntry> list;
    const int teams = TeamCount(state);
    list.reserve(teams);
    for (int t = 0; t < teams; ++t) {
        const core::TeamRec& team = state.Teams[t];
        StandingsEntry entry;
        entry.Team = t;
        entry.Points = StandingsPoints(state.League, team);
        entry.GamesPlayed = core::StandingsGamesPlayed(state.League, team);
        entry.Wins = team.Wins;
        entry.GoalDifference = team.GoalsFor - team.GoalsAgainst;
        entry.GoalsFor = team.GoalsFor;
        entry.MaxPoints = MaxReachablePoints(state.League, entry.Points, entry.GamesPlayed);
        // This is an insertion sort. Each team is inserted before the first entry it goes before,
        // so the list stays ordered after every insert.
        auto place = std::find_if(list.begin(), list.end(), [&](const StandingsEntry& e) {
            return GoesBefore(state, entry, e);
        });
        list.insert(place, entry);
    }
    return list;
}

std::vector<StandingsEntry> SeedDivisionLeaders(const core::LeagueState& state,
                                                const std::vector<StandingsEntry>& list) {
    // Conference 0's division count, doubled, is used as the leader count for both conferences.
    const std::size_t wanted = 2u * state.League.Conferences[0].NumDivs;
    std::vector<StandingsEntry> leaders, others;
    std::vector<std::pair<int, int>> led;  // (conference, division) pairs that have a leader
    for (const StandingsEntry& entry : list) {
        const core::TeamRec& team = state.Teams[entry.Team];
        const std::pair<int, int> division{team.Conference, team.Division};
        const bool aligned = team.Conference != core::kNone && team.Division != core::kNone;
        // `led` makes sure each (conference, division) pair supplies at most one leader: the
        // best-placed team of that division met in the list.
        if (aligned && leaders.size() < wanted &&
            std::find(led.begin(), led.end(), division) == led.end()) {
            led.push_back(division);
            leaders.push_back(entry);
        } else {
            others.push_back(entry);
        }
    }
    // Leaders come first in list order, then all other teams in their own list order.
    leaders.insert(leaders.end(), others.begin(), others.end());
    return leaders;
}

std::array<char, core::kMaxTeams> ClinchMarks(const core::LeagueState& state,
                                              const std::vector<StandingsEntry>& list) {
    std::array<char, core::kMaxTeams> marks;
    marks.fill(kNoMark);
    if (state.League.ExhibitionSchedule != 0) return marks;
    const int format = state.League.PlayoffFormat;
    // The berths are 8, 4, 2 or 1 for format 0 to 3. Any format above 3 gives 0 berths, so no 'x'
    // mark can be given.
    const int berths = format <= 3 ? 8 >> format : 0;
    for (int c = 0; c < 2; ++c) {
        int given = 0;
        for (const StandingsEntry& entry : list) {
            const int t = entry.Team;
            // Only teams of conference 0 and 1 are marked; every other team keeps kNoMark.
            if (state.Teams[t].Conference != c) continue;
            int rivals = 0;
            bool divisionRival = false;
            for (const StandingsEntry& other : list) {
                if (other.Team == t || state.Teams[other.Team].Conference != c) continue;
                if (!CanFinishAhead(state, other, t, entry.Points)) continue;
                ++rivals;
                // A rival that can reach exactly the team's points and wins the tie-break counts
                // as a rival here, but it does not count as a division rival.
                if (other.MaxPoints > entry.Points &&
                    state.Teams[other.Team].Division == state.Teams[t].Division)
                    divisionRival = true;
            }
            char mark = kNoMark;
            // 'z' means no conference rival can pass the team. 'y' means none from its division
            // can. 'x' means fewer rivals than berths, while berths are still left. Example: 8
            // berths, 5 rivals and 3 marks given so far gives 'x'.
            if (rivals == 0)
                mark = 'z';
            else if (!divisionRival)
                mark = 'y';
            else if (rivals < berths && given < berths)
                mark = 'x';
            // Marks 'z' and 'y' also use up berths, so later teams have fewer 'x' marks available.
            if (mark != kNoMark) ++given;
            marks[t] = mark;
        }
    }
    return marks;
}

Standings ComputeStandings(core::LeagueState& state,
                           const std::vector<core::ScheduleGameRec>& schedule) {
    Standings standings;
    standings.Records = ScanPlayedGames(state, schedule);
    standings.List = StandingsList(state);
    if (state.League.SeedDivisionLeaders != 0)
        standings.List = SeedDivisionLeaders(state, standings.List);
    standings.Marks = ClinchMarks(state, standings.List);
    return standings;
}

Standings ComputeStandings(core::LeagueState& state) {
    // Reads the played games from the schedule working copy.
    return ComputeStandings(state, schedule::ReadScheduleFile(schedule::SwapScxPath(state)));
}

}  // namespace tvk::season

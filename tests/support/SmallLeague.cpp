// The small league of the alignment, new-league and import tests.
#include "support/SmallLeague.h"

#include "core/DraftPicks.h"
#include "core/NameText.h"
#include "core/PlayerDatabase.h"
#include "core/TeamTransfer.h"
#include "core/WorkingCopies.h"
#include "core/records/CoachRec.h"
#include "core/records/RecordFile.h"

namespace tvk::testing {

using namespace tvk::core;

namespace {

// The number of players each team gets, in places 0 to 2.
constexpr int kPlayers = 3;

}  // namespace

std::string SmallLeague::TeamName(int t) {
    return AsStored("Team " + std::to_string(t), 10);
}

std::string SmallLeague::PlayerName(int t, int i) {
    return AsStored("P" + std::to_string(t) + "-" + std::to_string(i), 22);
}

// One roster slot and one prospect slot (index 0) serve as scratch for every team: they are filled
// for team t and then written to that team's working copies by SaveTeam. Database records are
// numbered in order from 1, so player i of team t is record t * 3 + i + 1, and the two free
// players follow them.
SmallLeague::SmallLeague(int teams) {
    state.AppDir = dir_.Path();
    SetWorkingCopyPaths(state);
    LeagueRec& league = state.League;
    league.Name = AsStored("Small League", 25);
    league.NumTeams = static_cast<std::uint8_t>(teams);
    for (int c = 0; c < 2; ++c) {
        league.Conferences[c].Name = AsStored("CONF " + std::to_string(c + 1), 12);
        league.Conferences[c].NumDivs = 2;
        for (int d = 0; d < 4; ++d)
            league.Conferences[c].Divisions[d].Name = AsStored("DIV " + std::to_string(d + 1), 10);
    }
    const RecordFile coaches(state.SwapCoa, CoachRec::kLength);
    std::size_t drs = 0;
    for (int t = 0; t < teams; ++t) {
        TeamRec& team = state.Teams[t];
        team.Name = TeamName(t);
        team.Abbrev = AsStored("T" + std::to_string(t), 3);
        team.Conference = team.Division = kNone;
        // The priority runs against team order: with three teams, team 0 has priority 2 and team 2
        // has priority 0.
        team.Priority = static_cast<std::uint8_t>(teams - 1 - t);
        team.CoachRecord = static_cast<std::uint8_t>(t + 1);
        state.FarmTeams[t].Name = AsStored("Farm " + std::to_string(t), 15);
        // The whole slot is cleared before each team, so places 3 to 49 stay empty and nothing
        // from the previous team is carried into the next team's save.
        for (std::size_t i = 0; i < kTeamPlaces; ++i) state.RosterBuffer[0][i] = PlayerRec{};
        for (int i = 0; i < kPlayers; ++i) {
            PlayerRec& p = state.RosterBuffer[0][i];
            p.Name = PlayerName(t, i);
            p.Position = static_cast<std::uint8_t>(i);
            p.Condition = 100;
            p.Status = 100;
            (void)WriteDrsRecord(state.SwapDrs, ++drs, PlayerDBRec{kTrue16, p});
        }
        state.Prospects[0] = ProspectRec{};
        state.Prospects[0].Name[0] = AsStored("Prospect " + std::to_string(t), 22);
        (void)SaveTeam(state, static_cast<std::uint8_t>(t), 0);
        (void)WritePickTable(state, t, OwnFullTable(static_cast<std::uint8_t>(t)));
        CoachRec coach;
        coach.Name = AsStored("Coach " + std::to_string(t), 22);
        coach.Team = static_cast<std::uint8_t>(t);
        (void)coaches.Write(t + 1, coach);
    }
    // These records are written from a default PlayerDBRec, with only the name set.
    for (const char* name : {"Free One", "Free Two"}) {
        PlayerDBRec rec;
        rec.Player.Name = AsStored(name, 22);
        (void)WriteDrsRecord(state.SwapDrs, ++drs, rec);
    }
    CoachRec free;
    free.Name = AsStored("Free Coach", 22);
    free.Team = kNone;
    (void)coaches.Write(teams + 1, free);
    // Place p of the priority file holds team teams - 1 - p, the same order as the teams' Priority
    // fields; with three teams the file is 2, 1, 0.
    std::vector<std::uint8_t> order(teams);
    for (int t = 0; t < teams; ++t) order[teams - 1 - t] = static_cast<std::uint8_t>(t);
    (void)RecordFile(state.SwapPri, 1).WriteBytes(1, order);
}

// Only raises the count of the new division; a team aligned twice is counted twice, and the
// division it was in before keeps its count.
void SmallLeague::Align(int t, int c, int d) {
    state.Teams[t].Conference = static_cast<std::uint8_t>(c);
    state.Teams[t].Division = static_cast<std::uint8_t>(d);
    ++state.League.Conferences[c].Divisions[d].TeamCount;
}

// Reads team t's 50 records from record t * 50 + 1 of the working roster, not the roster buffer.
std::vector<std::string> SmallLeague::RosterNames(int t) const {
    std::vector<PlayerRec> places;
    RecordFile(state.SwapRos, PlayerRec::kLength)
        .ReadMany(static_cast<std::size_t>(t) * kTeamPlaces + 1, kTeamPlaces, places);
    std::vector<std::string> names;
    for (const PlayerRec& p : places) names.push_back(Condense(p.Name));
    return names;
}

std::string SmallLeague::ProspectName(int t) const {
    return Condense(
        RecordFile(state.SwapPct, ProspectRec::kLength).Read<ProspectRec>(t + 1).Name[0]);
}

// Reads as many bytes as the file has records, so the result has the length of the whole file.
std::vector<int> SmallLeague::PriorityFile() const {
    const RecordFile file(state.SwapPri, 1);
    std::vector<int> order;
    for (std::uint8_t b : file.ReadBytes(1, file.RecordCount())) order.push_back(b);
    return order;
}

// Database record numbers start at 1, so FindDrsRecord's 0 means no record holds the name.
int SmallLeague::InLeague(const std::string& name) const {
    const std::size_t n = FindDrsRecord(state.SwapDrs, name);
    return n == 0 ? 0 : ReadDrsRecord(state.SwapDrs, n).InLeague;
}

}  // namespace tvk::testing

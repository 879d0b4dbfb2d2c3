// SeedPlayoffs and the check before it.
#include "season/PlayoffSeeding.h"

#include <algorithm>
#include <array>

#include "core/NameText.h"
#include "core/PageFiles.h"
#include "season/Standings.h"

namespace tvk::season {

namespace {

using SeedLists = std::array<std::vector<int>, 2>;  // each conference's field in seed order

// Whether the team is already in either conference's list.
bool Listed(const SeedLists& lists, int team) {
    for (const std::vector<int>& list : lists)
        if (std::find(list.begin(), list.end(), team) != list.end()) return true;
    return false;
}

// The leader of each division of conference c: its first team in the standings.
void SeedDivisionLeaders(core::LeagueState& state, const std::vector<StandingsEntry>& list, int c,
                         std::vector<int>& seeds) {
    // One flag per possible division byte value, so the first team met in each division is its
    // leader. Teams without a division (kNone) are skipped.
    std::array<bool, 256> led{};
    for (std::size_t k = 0; k < list.size(); ++k) {
        const core::TeamRec& team = state.Teams[list[k].Team];
        if (team.Conference != c || team.Division == core::kNone || led[team.Division]) continue;
        led[team.Division] = true;
        seeds.push_back(list[k].Team);
        // SeedFlags is indexed by standings place, the same index as Seeds, and SurvivorsInOrder
        // reads the two in step.
        state.Playoffs.SeedFlags[k] = core::kTrue16;
    }
}

// Fills conference c's field in standings order; a team of the conference met once the field
// is full is eliminated (a leader among them is restored afterwards).
void FillField(core::LeagueState& state, const std::vector<StandingsEntry>& list, int c,
               std::size_t quota, SeedLists& lists) {
    for (const StandingsEntry& entry : list) {
        core::TeamRec& team = state.Teams[entry.Team];
        if (team.Conference != c) continue;
        // The size is checked before the team could be added, so once the field holds quota teams,
        // every later team of the conference is eliminated. Leaders already listed count toward
        // the quota.
        if (lists[c].size() >= quota) team.Eliminated = 1;
        // Listed keeps a division leader from being added a second time.
        if (team.Eliminated == 0 && !Listed(lists, entry.Team)) lists[c].push_back(entry.Team);
    }
}

// The worst eliminated team first, then the worst team of the field, up to the best.
void SetPriority(core::LeagueState& state, const std::vector<StandingsEntry>& list) {
    // Priority 0 goes to the worst eliminated team. Example: with six teams and two eliminated,
    // the eliminated teams get 0 and 1, and the field gets 2 for its worst up to 5 for its best.
    std::uint8_t p = 0;
    for (bool eliminated : {true, false})
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            core::TeamRec& team = state.Teams[it->Team];
            // Relies on Eliminated being exactly 1; teams outside both conferences were set to 1
            // before this runs.
            if ((team.Eliminated == 1) == eliminated) team.Priority = p++;
        }
}

}  // namespace

int ConferenceQuota(const core::LeagueRec& league) {
    // PlayoffFormat 0, 1 and 2 give 8, 4 and 2 teams per conference; any larger value gives 0,
    // which is read as unset.
    return league.PlayoffFormat <= 2 ? 8 >> league.PlayoffFormat : 0;
}

std::optional<std::string> PlayoffFieldProblem(const core::LeagueState& state) {
    const int quota = ConferenceQuota(state.League);
    if (quota == 0) return "The playoff size is not set. Choose it in Options before the playoffs.";
    // Only the first conference that is short of teams is reported.
    for (int c = 0; c < 2; ++c) {
        int teams = 0;
        for (std::size_t t = 0; t < state.League.NumTeams && t < core::kMaxTeams; ++t)
            if (state.Teams[t].Conference == c) ++teams;
        if (teams >= quota) continue;
        const std::string name = core::Condense(state.League.Conferences[c].Name);
        // A conference without a name is called by its number, as in "Conference 1".
        return "The " +
               (name.empty() ? "Conference " + std::to_string(c + 1) : name + " Conference") +
               " has " + std::to_string(teams) + (teams == 1 ? " team" : " teams") +
               ", but the playoffs take " + std::to_string(quota) +
               " teams from each conference. Choose a smaller playoff size in Options or align "
               "more teams in this conference.";
    }
    return std::nullopt;
}

core::FileResult SeedPlayoffs(core::LeagueState& state,
                              const std::vector<core::ScheduleGameRec>& schedule) {
    const int teams = std::min<int>(state.League.NumTeams, core::kMaxTeams);
    // Cleared first, so the field is built from these standings alone.
    for (int t = 0; t < teams; ++t) state.Teams[t].Eliminated = 0;
    ScanPlayedGames(state, schedule);
    const std::vector<StandingsEntry> list = StandingsList(state);
    core::PlayoffRec& playoffs = state.Playoffs;
    for (std::size_t k = 0; k < list.size(); ++k)
        playoffs.Seeds[k] = static_cast<std::uint8_t>(list[k].Team);

    const int quota = ConferenceQuota(state.League);
    // Each conference provides quota teams.
    state.League.PlayoffTeams = static_cast<std::uint8_t>(2 * quota);
    SeedLists lists;
    if (state.League.SeedDivisionLeaders != 0)
        for (int c = 0; c < 2; ++c) SeedDivisionLeaders(state, list, c, lists[c]);
    for (int c = 0; c < 2; ++c) FillField(state, list, c, quota, lists);
    // Restores the first quota teams of each list. This brings back division leaders that
    // FillField eliminated after their field had filled.
    for (const std::vector<int>& field : lists)
        for (std::size_t k = 0; k < field.size() && k < static_cast<std::size_t>(quota); ++k)
            state.Teams[field[k]].Eliminated = 0;
    // A team of no conference has no place in either field.
    for (int t = 0; t < teams; ++t)
        if (state.Teams[t].Conference > 1) state.Teams[t].Eliminated = 1;

    // The page is written before the pairing, and its result is what SeedPlayoffs returns; the
    // seeding goes on even when the write failed.
    const core::FileResult coaches =
        core::WritePage(state, core::PagePath(state, "Coaches.html"), {});

    // First round: 1 v 8, 2 v 7, ... within each conference, conference 0's series first.
    const int round = state.League.PlayoffFormat;
    for (int c = 0; c < 2; ++c) {
        const std::vector<int>& field = lists[c];
        // A pair is made only when the field has its low seed, so a short field leaves its lowest
        // pairs unset.
        for (int k = 0; k < quota / 2 && quota - 1 - k < static_cast<int>(field.size()); ++k) {
            // Example with quota 8: conference 0 fills series 0 to 3 and conference 1 fills series
            // 4 to 7; series 0 is field[0] v field[7].
            const int s = c * quota / 2 + k;
            playoffs.HighSeed[round][s] = static_cast<std::uint8_t>(field[k]);
            playoffs.LowSeed[round][s] = static_cast<std::uint8_t>(field[quota - 1 - k]);
        }
    }

    // Runs last, once every team's Eliminated value is final.
    SetPriority(state, list);
    return coaches;
}

}  // namespace tvk::season

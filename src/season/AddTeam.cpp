// Adding a team: its records, its draft picks, its place in the priority order and its files.
#include "season/AddTeam.h"

#include "core/DraftPicks.h"
#include "core/MainCommands.h"
#include "core/MainLists.h"
#include "core/NameText.h"
#include "core/Priority.h"
#include "core/TeamTransfer.h"

namespace tvk::season {

using core::FileResult;

namespace {

constexpr std::size_t kTeamNameWidth = 10;
constexpr int kScheduleTeams = 8;  // Make Schedule needs eight teams
constexpr int kTradeTeams = 2;
constexpr const char* kBeginExpansionDraft = "Begin E&xpansion Draft";

// The teams of an earlier expansion have had their players; the teams added now draw from them
// in a draft of their own.
void StartExpansion(core::LeagueState& state) {
    // The order matters: MakeFoundingTeams clears ExpansionPending, and only then is it set again
    // for the new expansion.
    MakeFoundingTeams(state);
    state.League.ExpansionPending = core::kTrue16;
    core::ShowExpansionDraftItem(state, kBeginExpansionDraft);
}

}  // namespace

void MakeFoundingTeams(core::LeagueState& state) {
    // The loop is also bounded by kMaxTeams, so a NumTeams above the array size cannot index past
    // Teams.
    for (std::size_t t = 0; t < state.League.NumTeams && t < core::kMaxTeams; ++t)
        state.Teams[t].ExpansionTeam = 0;
    state.League.ExpansionPending = core::kFalse16;
    state.League.ExpansionDraftStarted = 0;
}

std::string AddTeamRefusal(const core::LeagueState& state, int c, int d) {
    // Only conferences 0 and 1 exist, and d must lie below that conference's NumDivs.
    if (c < 0 || c > 1 || d < 0 || d >= state.League.Conferences[c].NumDivs)
        return "Choose the division of the new team first.";
    if (state.League.NumTeams >= core::kMaxTeams)
        return "The league already has " + std::to_string(core::kMaxTeams) +
               " teams, the most it can hold.";
    if (core::TeamsOfDivision(state, c, d).size() >= kMaxDivisionTeams)
        return "This division already has " + std::to_string(kMaxDivisionTeams) +
               " teams, the most it can hold. Choose another division.";
    return {};
}

FileResult AddTeam(core::LeagueState& state, const std::string& name, int c, int d) {
    core::LeagueRec& league = state.League;
    if (league.ExpansionPending == 0) StartExpansion(state);
    // Called on every addition, with no label, after StartExpansion has given it its label on the
    // first one.
    core::ShowExpansionDraftItem(state);
    const auto t = league.NumTeams;
    // `t` is the old count, so it is the new team's index. NumTeams is raised before the files
    // below are written.
    league.NumTeams = static_cast<std::uint8_t>(t + 1);
    if (league.NumTeams >= kScheduleTeams) state.Menus.Enable("cmdSchedule");
    if (league.NumTeams >= kTradeTeams) state.Menus.Enable("Trade");
    state.LeagueChanged = true;

    core::TeamRec& team = state.Teams[t];
    team = core::TeamRec{};
    state.FarmTeams[t] = core::FarmRec{};
    team.Name = core::AsStored(name, kTeamNameWidth);
    team.Conference = static_cast<std::uint8_t>(c);
    team.Division = static_cast<std::uint8_t>(d);
    ++league.Conferences[c].Divisions[d].TeamCount;
    team.ExpansionTeam = 1;

    FileResult result = FileResult::Ok();
    // Only the first failed file is kept in the result; the later writes are still attempted.
    auto note = [&result](bool ok, const std::filesystem::path& file) {
        if (!ok && result.ok()) result = FileResult::Failed(file, "it cannot be written");
    };
    note(core::TeamDefaultFiles(state, t), state.SwapDpk);
    state.Prospects[0] = core::ProspectRec{};
    // Example: teams with priorities 0, 1 and 2 become 1, 2 and 3, and the new team takes 0.
    for (std::size_t other = 0; other < t; ++other) ++state.Teams[other].Priority;
    team.Priority = 0;
    note(core::MakeNewPriority(state), state.SwapPri);
    // Every place of roster buffer 0 is blanked before SaveTeam is called with that same index 0.
    for (std::size_t i = 0; i < core::kTeamPlaces; ++i)
        state.RosterBuffer[0][i] = core::PlayerRec{};
    note(core::SaveTeam(state, t, 0), state.SwapRos);
    return result;
}

}  // namespace tvk::season

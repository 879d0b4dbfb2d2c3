// Division and team lists of the main window.
#include "core/MainLists.h"

namespace tvk::core {

// An index c outside 0 and 1 gives no names. The loop also stops at kDivisions, so a stored
// NumDivs larger than the array still reads no further than its last division.
std::vector<std::string> DivisionsOf(const LeagueState& state, int c) {
    std::vector<std::string> names;
    if (c < 0 || c > 1) return names;
    const ConferenceRec& conf = state.League.Conferences[c];
    for (std::size_t d = 0; d < conf.NumDivs && d < ConferenceRec::kDivisions; ++d)
        names.push_back(conf.Divisions[d].Name);
    return names;
}

// The position of a team in this vector is the row that SelectTeam receives. For example, if teams
// 2, 5 and 9 match c and d, rows 0, 1 and 2 stand for them. The conference c is only compared, so
// a c with no teams gives an empty list.
std::vector<int> TeamsOfDivision(const LeagueState& state, int c, int d) {
    std::vector<int> teams;
    if (d < 0) return teams;
    for (int t = 0; t < state.League.NumTeams && t < static_cast<int>(kMaxTeams); ++t)
        if (state.Teams[t].Conference == c && state.Teams[t].Division == d) teams.push_back(t);
    return teams;
}

void SelectDivision(LeagueState& state, int c, int d) {
    if (c < 0 || c > 1) return;
    int count = static_cast<int>(DivisionsOf(state, c).size());
    // The range is checked against the division names now stored. With 3 divisions, d = 3 or d =
    // -2 leaves DivIndex at -1.
    state.View.DivIndex[c] = d >= 0 && d < count ? d : -1;
    // The team list of this conference is refilled for the new division, so a row chosen under the
    // old one no longer applies.
    state.View.TeamIndex[c] = -1;
    state.View.Changed();
}

void SelectTeam(LeagueState& state, int c, int row) {
    if (c < 0 || c > 1) return;
    // The rows are read from the division chosen now. When DivIndex is -1 the list is empty, so
    // every row is rejected and CurrentTeam keeps its value.
    std::vector<int> teams = TeamsOfDivision(state, c, state.View.DivIndex[c]);
    if (row < 0 || row >= static_cast<int>(teams.size())) return;
    state.View.TeamIndex[c] = row;
    state.CurrentTeam = static_cast<std::uint8_t>(teams[row]);
    state.View.Changed();
}

void ShowLeagueLabels(LeagueState& state) {
    state.View.Label3 = state.League.Name;
    state.View.Label1 = state.League.Conferences[0].Name;
    state.View.Label2 = state.League.Conferences[1].Name;
    state.View.Changed();
}

}  // namespace tvk::core

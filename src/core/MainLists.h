// The main window's division and team lists as logic: which teams a division list entry shows,
// and what choosing a division or a team does. The window shows what these leave in the state.
#pragma once

#include <string>
#include <vector>

#include "core/LeagueState.h"

namespace tvk::core {

// Division names of conference c, as stored (ten characters each): divisions 0 to NumDivs - 1.
std::vector<std::string> DivisionsOf(const LeagueState& state, int c);

// Team indexes of division d of conference c, in team order (teams not aligned appear nowhere).
// Empty when d is -1.
std::vector<int> TeamsOfDivision(const LeagueState& state, int c, int d);

// Choosing division d in lstDivs(c) (a click, or a selection from code): the team list of the
// conference is refilled, with nothing selected. An index outside the list selects nothing.
void SelectDivision(LeagueState& state, int c, int d);

// Choosing row `row` of lstTeams(c): that team becomes the current team.
void SelectTeam(LeagueState& state, int c, int row);

// Shows the league name and the two conference names in Label3, Label1 and Label2.
void ShowLeagueLabels(LeagueState& state);

}  // namespace tvk::core

// Adding an expansion team to a division of the league.
#pragma once

#include <cstdint>
#include <string>

#include "core/FileResult.h"
#include "core/LeagueState.h"

namespace tvk::season {

// The most teams one division holds (the alignment window shows ten).
inline constexpr std::size_t kMaxDivisionTeams = 10;

// Why no team can be added to division d of conference c, as a message; empty when one can. The
// league holds at most 50 teams and a division at most ten.
std::string AddTeamRefusal(const core::LeagueState& state, int c, int d);

// Makes every team of the league a founding team: none is an expansion team, and no expansion
// draft waits or has begun (the Draft menu's item is left to the caller).
void MakeFoundingTeams(core::LeagueState& state);

// Adds team NumTeams named `name` (cut or filled to ten bytes) to division d of conference c:
// blank team and farm records, ExpansionTeam 1, its abbreviation and own draft picks, first in the
// priority order (every other team one place later, the priority file rewritten), and an empty
// roster and prospect list written with its team record. Enables Make Schedule from the eighth
// team on and Trade Players from the second and sets LeagueChanged. The team waits for the
// expansion draft: League.ExpansionPending is set and the Draft menu shows its item, enabled. The
// first team added while no expansion is pending starts a new expansion: the teams already in the
// league stop being expansion teams and the expansion draft begins afresh.
// The team is added in memory even when a working copy cannot be written; the result then names
// the first file that failed.
core::FileResult AddTeam(core::LeagueState& state, const std::string& name, int c, int d);

}  // namespace tvk::season

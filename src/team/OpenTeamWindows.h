// What the main window's Set Game Roster and Set Lines do before their windows open.
#pragma once

#include "core/LeagueState.h"

namespace tvk::team {

// True when CurrentTeam is one of the league's teams; the team windows open on nothing else.
bool CurrentTeamInLeague(const core::LeagueState& state);

// Set Game Roster: CurrentTeam into roster slot 0 with unique jersey numbers. False, with nothing
// loaded, when CurrentTeam is not a league team.
bool PrepareGameRoster(core::LeagueState& state);

// Set Lines: CurrentTeam into roster slot 0. False, with nothing loaded, when CurrentTeam is not a
// league team.
bool PrepareLines(core::LeagueState& state);

}  // namespace tvk::team

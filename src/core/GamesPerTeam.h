// Games per team of the regular season, the figure the game expenses, the team card and the
// finance page share.
#pragma once

#include "core/records/LeagueRec.h"

namespace tvk::core {

// 2 x TotalGames / NumTeams, to the nearest whole number with a half going to the even neighbour
// (820 games among 20 teams: 82; 5 among 4: 2; 7 among 4: 4). 0 for a league without teams.
int GamesPerTeam(const LeagueRec& league);

}  // namespace tvk::core

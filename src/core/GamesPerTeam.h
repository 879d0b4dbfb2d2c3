// Games per team of the regular season, the figure the game expenses, the team card and the
// finance page share, and a team's games played as the standings, the pages and the team card
// count them.
#pragma once

#include "core/records/LeagueRec.h"
#include "core/records/TeamRec.h"

namespace tvk::core {

// 2 x TotalGames / NumTeams, to the nearest whole number with a half going to the even neighbour
// (820 games among 20 teams: 82; 5 among 4: 2; 7 among 4: 4). 0 for a league without teams.
int GamesPerTeam(const LeagueRec& league);

// A team's games played: W + L with the shoot-out option (Ties then counts shoot-out wins, which
// are in Wins already), W + L + T without. Overtime losses are in Losses.
int StandingsGamesPlayed(const LeagueRec& league, const TeamRec& team);

}  // namespace tvk::core

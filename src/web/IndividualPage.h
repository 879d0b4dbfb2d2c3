// The individual leaders page: the ten best skaters of sixteen categories, the five best goalies
// of six, the ten best by star points, and the two fragments of the five leading goal scorers and
// assist makers.
#pragma once

#include "web/PageContext.h"

namespace tvk::web {

// The games a player needs for the percentage categories: in the regular season 40 % of the games
// the average team has played, to the nearest whole number with a half up (the whole part of
// GamesPlayed / (NumTeams / 2) x 0.4 + 0.5); in the playoffs the current round.
int LeaderMinimum(const core::LeagueState& state);

// Writes Individual.html, Top5Goals.html and Top5Assist.html. Every player of every team counts,
// whatever his status. Loads each team into roster slot 0 (which holds the last team afterwards).
void OutputIndividual(PageContext& context);

}  // namespace tvk::web

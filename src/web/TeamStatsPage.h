// The team statistics page: seven tables of every team that has played, each ranked by one rate
// per game (power play, penalty kill, penalty minutes, goals for and against, shots for and
// against).
#pragma once

#include "web/PageContext.h"

namespace tvk::web {

// Writes TeamStats.html from the team table. A team's games are those of the standings (wins and
// losses, and ties when the league plays no shoot-out); a team without games is in no table.
void OutputTeamStats(PageContext& context);

}  // namespace tvk::web

// Match-up allotment: how often each pair of teams meets and how many of those games each hosts.
#pragma once

#include <functional>

#include "schedule/Alignment.h"
#include "schedule/AllotLog.h"
#include "schedule/ScheduleTables.h"

namespace tvk::schedule {

// Half the games per team, a half going to the even neighbour (42 -> 21, 43 -> 22, 45 -> 22).
int HomeTargetFor(int gamesPerTeam);

// Fills the allotment tables of `t` (which must start all zero) from the alignment, the match-up
// counts and the games per team, writing its steps to `log` (loaded first with `dateLine`).
// True: every team has its games and exactly HomeTargetFor(gamesPerTeam) home games. False: a team
// is not placed in a division, or the home-game top-up ran out of partners; the tables are then
// partly filled and must not be used, and the log stays loaded. `addProgress` receives the
// amounts by which the progress bar grows.
bool AllotGames(const Alignment& a, const MatchupCounts& counts, int gamesPerTeam,
                ScheduleTables& t, AllotLog& log, const std::string& dateLine,
                const std::function<void(int)>& addProgress = {});

}  // namespace tvk::schedule

// The one place where the season figures of teams, farm clubs and players are zeroed.
#pragma once

#include "core/LeagueState.h"

namespace tvk::core {

// Zeroes every team's standings, goals, special-teams, shot, penalty, attendance and gate figures,
// streak and pending claim, its farm club's record and every player's season and farm statistics
// and traded flag, team by team through roster slot 0. Unless the season is over (or the schedule
// was an exhibition) players are also healed to condition 100; unless the season is over the
// elimination marks are cleared. Finally deletes the split-statistics working copy. Slot 0 is left
// holding the last team. False when a team could not be written back.
[[nodiscard]] bool ResetLeague(LeagueState& state);

}  // namespace tvk::core

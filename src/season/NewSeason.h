// The start of a new season: the priority file rebuilt, the season state cleared, the season's
// statistics zeroed, players and prospects a year older with a contract year less, and the league
// saved under a new name.
#pragma once

#include "core/LeagueState.h"
#include "platform/Ui.h"

namespace tvk::season {

// Every player place and every prospect with an age of each team, through roster slot 0: age + 1
// (at most 255) and a contract year less (a player or prospect without contract keeps 0). False
// when a team could not be written back; the others are aged all the same.
[[nodiscard]] bool AgePlayers(core::LeagueState& state);

// Start New Season: asks first, then whether to save unsaved changes (a cancelled or failed save
// stops it with nothing changed); rebuilds the priority file, clears the season's flags and sets
// YearPending, resets the statistics (healing every player), ages the players, sets LeagueChanged
// and has the league saved under a new name (asked once more when the dialog is cancelled). A
// failed write is reported; what was done stays in the working copies. True once the season has
// been started.
bool StartNewSeason(core::LeagueState& state, platform::Ui& ui);

}  // namespace tvk::season

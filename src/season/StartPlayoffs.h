// Start Playoffs: the regular season's league is saved, the playoffs are seeded from its
// standings, the statistics start again from zero and the first round is scheduled; the playoffs
// then go on as a league of their own name, the old one with "PLF" added.
#pragma once

#include "core/LeagueState.h"
#include "platform/Ui.h"

namespace tvk::season {

// The Playoffs menu item. Does nothing in the playoffs; refuses, before asking anything, a league
// whose conferences cannot fill the playoff field. Asks "Begin Playoffs"; names an unnamed league
// first (a cancelled name stops it); offers to save unsaved changes (a failed save stops it). Then
// seeds, resets the statistics, writes the first round's schedule and renames the league (its
// first save names it in tvk.def), sets InPlayoffs and LeagueChanged. A failed write is reported.
// True when the playoffs have started.
bool StartPlayoffs(core::LeagueState& state, platform::Ui& ui);

}  // namespace tvk::season

// File|New: the league in memory becomes an empty, unnamed league with the players of a chosen
// player database and the coaches of the coach template; the user then adds and aligns its teams
// and sets its options. ClearLeague and InitLeagueFiles serve the ZEB2 import as well.
#pragma once

#include "core/FileResult.h"
#include "core/LeagueLoad.h"
#include "core/LeagueState.h"
#include "platform/Ui.h"
#include "season/LeagueWindows.h"

namespace tvk::season {

// Empties the league: every team and farm record, roster slot 0 and the playoff record; the team
// count, the season flags and counters, the draft state, PlayoffTeams and every division's team
// count become 0 (the options, CurrentYear and the names stay); every working copy of the league
// files is deleted, the farm-team copy included. The result names a working copy that could not
// be deleted. The league in memory counts as another one from here (LeagueGeneration).
core::FileResult ClearLeague(core::LeagueState& state);

// Writes the priority order of the teams in memory (an empty file without teams) and resets their
// season figures (which deletes the split statistics). The result names a file that could not be
// written.
core::FileResult InitLeagueFiles(core::LeagueState& state);

enum class NewLeagueResult {
    Created,
    Stopped,  // the user stopped, or a check refused: the open league is as it was
    Failed,   // a file step failed after the league was emptied (reported)
};

// File|New: asks to go on and to save unsaved changes (a cancelled or failed save stops), asks
// for the player database (a cancelled dialog is reported as "Errors in file") and the league's
// name, checks that the templates default.coa and default.lge exist and that the database holds
// whole records, and only then empties the league (unnamed: LastLeague and LeagueName empty, the
// caption the application title), makes the new working copies, names the conferences and opens
// the alignment and options windows. With no league open before, the league record starts as
// the option template default.lge; otherwise the options carry over. The teams the alignment
// adds are founding teams, with no expansion draft waiting. Afterwards the menus take the states
// a load gives, the validation of `services` deciding Play Games.
NewLeagueResult CreateLeague(core::LeagueState& state, platform::Ui& ui, LeagueWindows& windows,
                             core::LoadServices& services);

}  // namespace tvk::season

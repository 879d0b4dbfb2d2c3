// The automatic roster-and-lines run over the whole league.
#pragma once

#include "core/LeagueState.h"
#include "core/ReportViewer.h"
#include "platform/Clock.h"
#include "platform/Ui.h"
#include "team/TeamState.h"

namespace tvk::season {

// True when roster slot 0 holds, counting every filled place whatever his level or health, at
// least 20 players, 3 centres, 3 left wings, 3 right wings, 5 defencemen and 2 goalies.
bool MeetsPositionMinimums(const core::LeagueState& state);

// For every team, in the progress window "Configuring Rosters/Lines": loads it into roster slot 0
// and, when it meets the minimums, gives it unique jersey numbers, an automatic game roster and
// automatic lines, and saves it. Teams below a minimum are left as they are. CurrentTeam ends at
// the last team. False when a team could not be saved (the user is told which).
[[nodiscard]] bool AutoFormat(core::LeagueState& state, team::TeamState& team, platform::Ui& ui,
                              const platform::Clock& clock);

// The Auto All menu item: the league validation (its report shown through `reports`, Play Games
// set), then AutoFormat. Returns AutoFormat's result.
[[nodiscard]] bool AutoAll(core::LeagueState& state, team::TeamState& team, platform::Ui& ui,
                           const platform::Clock& clock, core::ReportViewer& reports);

}  // namespace tvk::season

// The main window's team items and the league options: View Team and a double-click on a team
// open the team card, Auto Load Lines applies every team's lines file, Options opens the options.
#pragma once

#include "AppContext.h"
#include "core/ui/Main.h"
#include "team/TeamState.h"

namespace tvk::app {

void SetTeamActions(core::ui::Main& main, AppContext& context, team::TeamState& team);

}  // namespace tvk::app

// The main window's team items: Set Game Roster and Set Lines, the player-database match window
// that the game roster window's Add Player opens, View Team and the double-click on a team (the
// team card), Auto Load Lines; and the league options.
#pragma once

#include "AppContext.h"
#include "core/ui/Main.h"

namespace tvk::app {

void SetTeamActions(core::ui::Main& main, AppContext& context);

}  // namespace tvk::app

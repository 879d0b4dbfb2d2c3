// The main window's team items: Set Game Roster and Set Lines, and the player-database match
// window that the game roster window's Add Player opens.
#pragma once

#include "AppContext.h"
#include "core/ui/Main.h"

namespace tvk::app {

void SetTeamActions(core::ui::Main& main, AppContext& context);

}  // namespace tvk::app

// The main window's season items: Play Games (the game window, one at a time, modeless), Start
// Playoffs, Start New Season, ReRate Players, Random Contracts and Update Player Stats.
#pragma once

#include "AppContext.h"
#include "core/ui/Main.h"
#include "team/TeamState.h"

namespace tvk::app {

void SetSeasonActions(core::ui::Main& main, AppContext& context, team::TeamState& team);

}  // namespace tvk::app

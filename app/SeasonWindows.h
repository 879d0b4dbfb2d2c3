// The main window's season items: Play Games opens the game window (one at a time, modeless).
#pragma once

#include "AppContext.h"
#include "core/ui/Main.h"
#include "team/TeamState.h"

namespace tvk::app {

void SetSeasonActions(core::ui::Main& main, AppContext& context, team::TeamState& team);

}  // namespace tvk::app

// The main window's items that make or rearrange the league: Align League, File|New and File|Import
// ZEB2 Teams, with the windows they open on their way.
#pragma once

#include "AppContext.h"
#include "core/ui/Main.h"

namespace tvk::app {

void SetLeagueActions(core::ui::Main& main, AppContext& context);

}  // namespace tvk::app

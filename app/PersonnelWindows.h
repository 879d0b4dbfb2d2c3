// The main window's draft and prospect items: Begin Entry Draft, Continue Entry Draft, Begin
// Expansion Draft, Assign Unused Players, Free Agents and View Team Prospects.
#pragma once

#include "AppContext.h"
#include "core/ui/Main.h"

namespace tvk::app {

void SetPersonnelActions(core::ui::Main& main, AppContext& context);

}  // namespace tvk::app

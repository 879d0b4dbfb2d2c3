// The main window's personnel items: Begin Entry Draft, Continue Entry Draft, Begin Expansion
// Draft, Assign Unused Players, Free Agents, View Team Prospects, Trade Players, Check Waivers,
// View Team Coach, View All Coaches and Player Database.
#pragma once

#include "AppContext.h"
#include "core/ui/Main.h"

namespace tvk::app {

void SetPersonnelActions(core::ui::Main& main, AppContext& context);

}  // namespace tvk::app

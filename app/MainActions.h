// The actions of the main window's menu items whose windows and procedures live outside the
// league core, registered by control name.
#pragma once

#include "AppContext.h"
#include "core/ui/Main.h"

namespace tvk::app {

// Registers every action the program has so far; an item without one does nothing.
void WireMainActions(core::ui::Main& main, AppContext& context);

}  // namespace tvk::app

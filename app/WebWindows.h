// The main window's web item: Output HTML opens the page output window (one at a time,
// modeless).
#pragma once

#include "AppContext.h"
#include "core/ui/Main.h"

namespace tvk::app {

void SetWebActions(core::ui::Main& main, AppContext& context);

}  // namespace tvk::app

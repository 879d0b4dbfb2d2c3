// The main window's two schedule items: Make Schedule opens the schedule maker (one at a time,
// modeless), Review Schedule the schedule review (modal).
#pragma once

#include "AppContext.h"
#include "core/ui/Main.h"

namespace tvk::app {

void SetScheduleActions(core::ui::Main& main, AppContext& context);

}  // namespace tvk::app

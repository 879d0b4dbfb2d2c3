// The main window's two schedule items: Make Schedule opens the schedule maker (one at a time,
// modeless), Review Schedule the schedule review (modal).
#pragma once

#include "core/LeagueState.h"
#include "core/ui/Main.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Ui.h"
#include "schedule/AllotLog.h"

namespace tvk::app {

// Everything given here must live as long as the main window.
void SetScheduleActions(core::ui::Main& window, core::LeagueState& state, platform::Ui& ui,
                        platform::Random& master, const platform::Clock& clock,
                        schedule::AllotLog& log);

}  // namespace tvk::app

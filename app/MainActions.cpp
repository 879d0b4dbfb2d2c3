// Menu item actions of the main window, by control name. Each subsystem's windows are wired here
// as they join the program, e.g.
//     main.SetAction("ViewTeam", [&context](QWidget* parent) { ... });
#include "MainActions.h"

#include "LeagueActions.h"
#include "PersonnelWindows.h"
#include "ScheduleWindows.h"
#include "TeamWindows.h"
#include "WebWindows.h"

namespace tvk::app {

void WireMainActions(core::ui::Main& main, AppContext& context) {
    SetScheduleActions(main, context);
    SetTeamActions(main, context);
    SetPersonnelActions(main, context);
    SetWebActions(main, context);
    SetLeagueActions(main, context);
}

}  // namespace tvk::app

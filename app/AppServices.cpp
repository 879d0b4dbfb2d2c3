// The load's services, wired to the season cycle.
#include "AppServices.h"

#include "season/ValidateLeague.h"

namespace tvk::app {

void AppServices::ValidateLeague(core::LeagueState& state, platform::Ui& ui) {
    season::ValidateLeague(state, ui, clock_, reports_);
}

}  // namespace tvk::app

// The finances page: each team's arena, income and expenses projected to the end of the season,
// its salary commitments for four seasons and its pro and farm payrolls.
#pragma once

#include "web/PageContext.h"

namespace tvk::web {

// Writes Finance.html. A team that has played more home games than half its schedule shows no home
// games remaining and no projected revenue; before the season is complete it also brings the
// "Error in schedule" message (shown at once in a manual run, held for the run's report in an
// automatic one). Loads each team into roster slot 0 (which holds the last team afterwards).
void OutputFinances(PageContext& context);

}  // namespace tvk::web

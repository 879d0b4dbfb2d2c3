// The lines page: each team's line combinations as its team record stores them, the extra
// skater, the shoot-out shooters, the starting goalie and the scratches with their reasons.
#pragma once

#include "web/PageContext.h"

namespace tvk::web {

// Writes Lines.html. Loads each team into roster slot 0 (which holds the last team afterwards).
void OutputLines(PageContext& context);

}  // namespace tvk::web

// The coaches page: every team's head coach with his four ratings and salary, then the coaches
// without a team.
#pragma once

#include "web/PageContext.h"

namespace tvk::web {

// Writes Coaches.html from the coach working copy, which it only reads.
void OutputCoaches(PageContext& context);

}  // namespace tvk::web

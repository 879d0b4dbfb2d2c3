// The general managers page: every team's general manager with his instant-messenger id and
// e-mail link, and one link that writes to all of them.
#pragma once

#include "web/PageContext.h"

namespace tvk::web {

// Writes GMs.html from the team table and the e-mail list working copy.
void OutputGMs(PageContext& context);

}  // namespace tvk::web

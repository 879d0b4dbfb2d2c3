// The waivers page: the players on waivers with the time they were placed, the team that placed
// them and the latest claimer, then the waiver priority order.
#pragma once

#include "web/PageContext.h"

namespace tvk::web {

// Finalises the waiver records two or more days old (the waiver wire's own finalising, without
// moving the holding team down the priority order), then writes Waivers.html from the waiver and
// priority working copies. A missing priority file is not created.
void OutputWaivers(PageContext& context);

}  // namespace tvk::web

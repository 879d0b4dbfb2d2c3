// The futures page: each team's prospect list and the draft picks it holds for the next six entry
// drafts.
#pragma once

#include "web/PageContext.h"

namespace tvk::web {

// Writes Futures.html from the prospect lists and the draft-pick working copy (a missing one holds
// no picks). Loads each team into roster slot 0 (which holds the last team afterwards).
void OutputFutures(PageContext& context);

}  // namespace tvk::web

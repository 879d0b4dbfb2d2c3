// The rosters page: each team's general manager, links to its sections of five other pages, and
// its pro and farm rosters with the thirteen ratings and the overall rating; and the copies of
// the league's team, player and league files that a team manager's edition loads from the site.
#pragma once

#include "web/PageContext.h"

namespace tvk::web {

// Publishes the copies (PublishLeagueFiles), then writes Rosters.html. Loads each team into
// roster slot 0 (which holds the last team afterwards).
void OutputRosters(PageContext& context);

// Writes TRANSFER/<LeagueName>.tms, .ros and .lge, each when its working copy exists: the team
// table and the league record as they stand in memory, in their file layouts (the team count
// stored as the league file stores it), and the players' working copy as it is. Every team's
// lineup password is published as ten zero bytes, a password never set. Failures are reported
// to the run.
void PublishLeagueFiles(PageContext& context);

}  // namespace tvk::web

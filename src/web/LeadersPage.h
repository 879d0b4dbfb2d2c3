// The scoring leaders pages: the thirty best scorers and the goaltending leaders of the pro
// league, the fragment of the five best scorers, and the same lists from the farm statistics.
#pragma once

#include "web/PageContext.h"

namespace tvk::web {

// Writes Leaders.html and Top5Points.html, then, while the farm league plays, FarmLeaders.html.
// Every player of every team counts, whatever his status. Loads each team into roster slot 0
// (which holds the last team afterwards).
void OutputLeaders(PageContext& context);

// Writes FarmLeaders.html from the players' farm statistics.
void OutputFarmLeaders(PageContext& context);

}  // namespace tvk::web

// A generated league made ready to play: every team's game roster dressed and its lines set, as
// the program's Auto All sets them.
#pragma once

#include "LeagueGen.h"

namespace tvk::datagen {

// Runs the program's own automatic roster and lines (season::AutoFormat, without the league
// validation) over every team of `league`, on working copies in a scratch folder, and takes the
// teams' players and records back. Throws std::runtime_error when the run cannot be made or
// reports anything.
void DressRostersAndSetLines(GeneratedLeague& league);

}  // namespace tvk::datagen

// The two pages about the players themselves: every player's vitals by jersey number with the pro
// roster's averages, and the injury report of injured, holding-out, absent and suspended players.
#pragma once

#include <string>

#include "web/PageContext.h"

namespace tvk::web {

// Writes PlayerVitals.html. Loads each team into roster slot 0 (which holds the last team
// afterwards).
void OutputPlayerVitals(PageContext& context);

// Writes Injury.html, naming injuries from the program folder's inj.dtf when it is there. Loads
// each team into roster slot 0.
void OutputInjuries(PageContext& context);

// A height in inches as feet and inches: 71 is "5 ft 11".
std::string HeightText(int inches);

}  // namespace tvk::web

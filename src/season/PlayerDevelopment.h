// Player development between seasons: every player's ratings grow, hold or decline with his age,
// and Discipline, Experience and Leadership drift by chance (ReRate, after the commissioner
// agrees).
#pragma once

#include "core/LeagueState.h"
#include "platform/Random.h"
#include "platform/Ui.h"

namespace tvk::season {

// The growth factor of a player of `age`: 2 to 4 below 17, 0 to 2 up to 24, 1 to 2 up to 29,
// -1 to 1 up to 35, -5 to -2 up to 39 (two draws), -6 to -1 from 40 on.
int GrowthFactor(int age, platform::Random& random);

// Rating `rating` after one development step with growth factor `g` and the draw `draw`:
// Discipline drifts by -5 to 4, any rating by -3 to 3 when g is 0, otherwise by the floored
// g x 7 x draw scaled by the rating's distance from 99, rounded half to even. A result of 0 or
// below keeps the old value. Not bounded.
int DevelopedRating(int rating, int g, bool discipline, float draw);

// One player's development, draws in this order: growth factor, each developed rating (a goalie's
// Defence and Scoring do not develop), Experience, Leadership (both only when Experience is not
// 0). Ratings 0-10 end within 25-99; Experience and Leadership within 0-99.
void DevelopPlayer(core::PlayerRec& player, platform::Random& random);

// Asks whether to re-rate. On No, the menu item stays available (and says so). On Yes, develops
// every named player of every team, in the progress window "Rerating Players", sets LeagueChanged
// and hides the menu item. A team that cannot be saved is named in one message; the others keep
// their new ratings.
void ReRate(core::LeagueState& state, platform::Ui& ui, platform::Random& random);

}  // namespace tvk::season

// The three stars of a game: chosen from the players' star scores, named in the box score and, for
// a league game, credited with star points.
#pragma once

#include <vector>

#include "sim/GameEngine.h"

namespace tvk::sim {

struct Star {
    int Side = 0;   // 0 visitor, 1 home
    int Place = 0;  // roster place
};

// The stars of the finished game, first star first: the best star scores above 0, visitor places
// before home places on a tie. Fewer than three players with a score above 0 give fewer stars.
std::vector<Star> ChooseStars(const GameEngine& game);

// Credits 5, 3 and 1 star points to the first, second and third star (at most 32767).
void CreditStarPoints(GameEngine& game);

}  // namespace tvk::sim

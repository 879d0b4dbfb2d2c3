// The playoff tree: one column per playoff round reached, each series in its fixed row of the
// bracket with both teams and their wins.
#pragma once

#include "web/PageContext.h"

namespace tvk::web {

// The bracket row (1..15) of series `series` of round index `roundIndex` (0 the round of eight
// series .. 3 the final); 0 for a series outside the bracket.
int BracketRow(int roundIndex, int series);

// Writes StandingsTree.html from the playoff record in memory. A series whose seeds name no team
// of the league is written as an empty cell.
void OutputStandingsTree(PageContext& context);

}  // namespace tvk::web

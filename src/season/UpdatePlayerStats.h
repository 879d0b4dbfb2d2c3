// Update Player Stats: a player database the commissioner chooses becomes the league's database,
// and the league's players are refreshed from it by name. Roster players it holds take over its
// record (keeping suspension, contract and, unless asked otherwise, salary; a rating above 99
// comes in as 99, the most the league's files hold); roster players it
// does not hold move to their team's prospect list; prospects it holds move up to the roster.
#pragma once

#include <cstdint>

#include "core/LeagueState.h"
#include "platform/Clock.h"
#include "platform/Ui.h"
#include "team/TeamState.h"

namespace tvk::season {

// The salary of a promoted prospect without one: 250000 to 375000 by overall rating, plus 50000
// for a forward's Passing or Scoring (a defenceman's Strength or Defence, a goalie's Speed or
// Puck Control) from 70 to 89, and 150000 (125000, 100000) for one of them at 90 or more.
std::int32_t PromotedSalary(const core::PlayerRec& player, int overall);

// The File menu's Update Player Stats, after its two questions and the file dialog. A file that
// cannot be read or does not hold whole player records changes nothing. Each team goes through
// roster slot 0; a team whose roster changed has its lines marked not valid, and AutoFormat runs
// at the end. A roster player not in the new database whose team's prospect list is full stays on
// the roster and is named. Files that cannot be written are named; LeagueChanged is set.
void UpdatePlayerStats(core::LeagueState& state, team::TeamState& team, platform::Ui& ui,
                       const platform::Clock& clock);

}  // namespace tvk::season

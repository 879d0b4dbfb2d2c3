// The round-1 order of the entry draft: the priority order, except that, with the league's
// lottery, one team outside the playoffs, drawn with weighted chances, moves up to three places.
#pragma once

#include "core/LeagueState.h"
#include "platform/Random.h"
#include "platform/Ui.h"

namespace tvk::season {

// The teams outside the playoffs (NumTeams less the playoff field): the lottery's teams. Below 0
// when the league has fewer teams than its playoff field.
int LotteryTeamCount(const core::LeagueRec& league);

// Moves the team at draft position `from` up to `from` - 3 (to 0 from positions 1 to 3); the
// teams it passes move down one place each.
void MoveUpInDraftOrder(core::LeagueState& state, int from);

// DraftLottery: says how many teams take part (or that none can), sets every team's DraftPosition
// to its Priority and, when L teams take part, draws one of L(L + 1)/2 balls (the worst team
// holds L, the L-th worst 1) and moves its team up. One draw from `random`.
void DraftLottery(core::LeagueState& state, platform::Ui& ui, platform::Random& random);

// What Begin Entry Draft runs when the league uses the lottery.
void SetDraftOrder(core::LeagueState& state, platform::Ui& ui, platform::Random& random);

}  // namespace tvk::season

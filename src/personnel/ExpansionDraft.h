// The expansion draft: the teams added to the league take players that the other teams expose
// (neither protected nor rookies), at most one of each position group from a team and fewer in
// all than there are expansion teams; and the page of the exposed players.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/LeagueState.h"
#include "personnel/MoveSteps.h"
#include "platform/Ui.h"

namespace tvk::personnel {

// "Begin Expansion Draft": asks to continue a draft begun before, or to begin one (which sets
// ExpansionDraftStarted and clears every team's losses). True when the draft window is to open
// in mode 3.
[[nodiscard]] bool BeginExpansionDraft(core::LeagueState& state, platform::Ui& ui);

// The expansion teams (ExpansionTeam 1), in index order.
std::vector<std::uint8_t> ExpansionTeams(const core::LeagueState& state);

// ListUnprotected's players, with E expansion teams: each other team's named players who are
// neither rookies nor protected, of a position group the team has lost nobody of, from teams that
// have lost fewer than E. Each team is read into roster slot 0.
std::vector<PlayerAt> ListUnprotected(core::LeagueState& state, std::size_t expansionTeams);

// ExpansionPick: `player` moves from his team to the first empty place of expansion team
// `gaining`, and his team's losses count him. True when he moved; a full roster or a working copy
// that cannot be written change nothing (after a message).
bool ExpansionPick(core::LeagueState& state, platform::Ui& ui, const PlayerAt& player,
                   std::uint8_t gaining);

// The lines of ExpansionDraft.html with E expansion teams (each team read into roster slot 0),
// and OutputUnprotected.
std::vector<std::string> UnprotectedPage(core::LeagueState& state, std::size_t expansionTeams);
void OutputUnprotected(core::LeagueState& state, platform::Ui& ui, std::size_t expansionTeams);

}  // namespace tvk::personnel

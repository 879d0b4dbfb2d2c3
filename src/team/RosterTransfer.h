// The working roster levels of a roster slot: ResetFlags builds them, the roster TransferBuffer
// writes them back with the releases and the waiver placements, and saves the team.
#pragma once

#include <cstdint>

#include "core/LeagueCodes.h"
#include "core/LeagueState.h"
#include "platform/Clock.h"
#include "platform/Ui.h"
#include "team/TeamState.h"

namespace tvk::team {

// The working status ResetFlags gives a player of stored status `status`: an injured player is
// held scratched with his injury class, any other keeps his status.
constexpr std::uint8_t OpeningWorkingStatus(std::uint8_t status) {
    return core::IsInjured(status) ? core::WithRosterLevel(status, core::kScratched) : status;
}

// Fills WorkingStatus and OriginalStatus from roster slot Tm. An injured player is held scratched
// (kScratched) with his injury class; an injured farm player joins the pro roster in the slot at
// once, and an injured player whose condition is below 10 gets condition 100.
void ResetFlags(core::LeagueState& state, TeamState& team, std::uint8_t Tm);

namespace roster {

// Writes WorkingStatus into the players of roster slot Tm. A player whose release is pending goes
// back to the player database and his place is emptied; a pro player sent to the farm passes
// through CheckWaivers. Then sets LeagueChanged and saves the slot as CurrentTeam, which must be
// the team in slot Tm. False when the save fails, or when a release could not be written to the
// player database (that player then stays on the roster, his release still pending, and the user
// is told).
[[nodiscard]] bool TransferBuffer(core::LeagueState& state, const TeamState& team, platform::Ui& ui,
                                  const platform::Clock& clock, std::uint8_t Tm);

}  // namespace roster
}  // namespace tvk::team

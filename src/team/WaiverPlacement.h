// Waiver placement: whether a pro player sent to the farm must pass through waivers, and his
// placement on the waiver file when the user agrees.
#pragma once

#include <cstdint>

#include "core/LeagueState.h"
#include "platform/Clock.h"
#include "platform/Ui.h"

namespace tvk::team {

// Called when place Pl of roster slot Tm is sent from the pro roster to the farm. CurrentTeam must
// be the team in slot Tm; RT names the team of the question and of the transaction line, 99 for
// CurrentTeam.
//
// True: no waivers apply, and the caller completes the move itself. False: the player's status is
// already set, on the farm with his injury digit when he was placed on waivers (a record appended
// to the waiver working copy, the placement line added to both transaction logs), otherwise on the
// pro roster undressed. Neither sets LeagueChanged nor saves the team.
[[nodiscard]] bool CheckWaivers(core::LeagueState& state, platform::Ui& ui,
                                const platform::Clock& clock, std::uint8_t Tm, std::uint8_t Pl,
                                std::uint8_t RT);

}  // namespace tvk::team

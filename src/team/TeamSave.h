// Saving a team from a team window, with a word to the user when the working copies refuse it.
#pragma once

#include <cstdint>

#include "core/LeagueState.h"
#include "platform/Ui.h"

namespace tvk::team {

// Tells the user that team Tm could not be saved.
void TellTeamNotSaved(const core::LeagueState& state, platform::Ui& ui, std::uint8_t Tm);

// SaveTeam(Tm, T); when it fails the user is told. False then.
bool SaveTeamOrTell(core::LeagueState& state, platform::Ui& ui, std::uint8_t Tm, std::uint8_t T);

}  // namespace tvk::team

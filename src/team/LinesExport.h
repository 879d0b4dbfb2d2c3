// Save Lines: a team's lines, game roster, farm assignments and protection exported as a lines
// file under a typed password.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/LeagueState.h"
#include "platform/Ui.h"
#include "team/TeamState.h"

namespace tvk::team {

// Asks for the password of an export (the TeamPassword window): the typed text, or nullopt when
// the user cancelled. The prompt keeps nothing once it has answered.
class PasswordPrompt {
public:
    virtual ~PasswordPrompt() = default;
    virtual std::optional<std::string> AskPassword() = 0;
};

// Asks for the password and the file (proposing the team's lines file name in the program folder)
// and writes LineBuffer with the statuses and protection flags of roster slot `slot` as
// CurrentTeam's lines file; ".lns" is added to a chosen name that does not contain it. False when
// cancelled or when the file could not be written (the user is told which file, and an existing
// file is left as it was).
bool SaveLinesFile(const core::LeagueState& state, const TeamState& team, platform::Ui& ui,
                   PasswordPrompt& prompt, std::uint8_t slot);

}  // namespace tvk::team

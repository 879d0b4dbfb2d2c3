// Steps that every personnel move shares: saving the teams it changed, the line in the transaction
// logs, and the lines of a team that loses a player from its pro roster.
#pragma once

#include <cstdint>
#include <string>

#include "core/LeagueState.h"
#include "core/records/PlayerRec.h"
#include "platform/Ui.h"

namespace tvk::personnel {

// A player listed in the draft window by where he stands: team and roster place.
struct PlayerAt {
    std::string text;  // his name as stored
    std::uint8_t team = 0;
    std::uint8_t place = 0;
};

// SaveTeam(Tm, T), saying so when a working copy cannot be written. False then.
[[nodiscard]] bool SaveTeamOrSay(core::LeagueState& state, platform::Ui& ui, std::uint8_t Tm,
                                 std::uint8_t T);

// Appends the line to the pending and the season's transaction logs, saying so when one of them
// cannot be written.
void LogMove(const core::LeagueState& state, platform::Ui& ui, const std::string& line);

// A team that loses `player`: when he was on its pro roster its lines may name his place, so they
// are no longer valid and the game set-up builds new ones.
void LoseFromLines(core::TeamRec& team, const core::PlayerRec& player);

}  // namespace tvk::personnel

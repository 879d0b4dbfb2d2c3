// Automatic lines: all thirteen line units of a roster slot's team built from its dressed players.
#pragma once

#include <array>
#include <cstdint>

#include "core/LeagueState.h"
#include "team/TeamState.h"

namespace tvk::team {

// The rating by which BestPlayer ranks the players for one line slot.
enum Playstyle : std::uint8_t {
    kOffence = 0,   // OffenseRating
    kDefence = 1,   // DefenseRating
    kOverall = 2,   // Overall
    kShooting = 3,  // SniperRating
};

// Working state of one AutoLines run: the players already placed in the unit being filled and in
// any unit of the group being filled.
struct LineFlags {
    std::array<bool, core::kTeamPlaces> UsedInUnit{};
    std::array<bool, core::kTeamPlaces> UsedInGroup{};

    void ClearUnit() { UsedInUnit.fill(false); }
    void ClearAll() {
        UsedInUnit.fill(false);
        UsedInGroup.fill(false);
    }
};

// The roster place of slot Tm chosen for one line slot of position Pos (0-4, or 5 for any skater)
// by `style`, marked in both flag sets; 255, with nothing marked, when nobody can be found. Ties
// go to the lower place, and a value of 0 never wins.
std::uint8_t BestPlayer(const core::LeagueState& state, LineFlags& flags, std::uint8_t Tm,
                        std::uint8_t Pos, std::uint8_t style);

// Fills LineBuffer from the players of roster slot Tm. With Condition 1 the buffer is then written
// to Teams(CurrentTeam) and the team saved (lines::TransferBuffer); CurrentTeam must be the team in
// slot Tm. False only when that save fails.
[[nodiscard]] bool AutoLines(core::LeagueState& state, TeamState& team, std::uint8_t Tm,
                             std::uint8_t Condition);

}  // namespace tvk::team

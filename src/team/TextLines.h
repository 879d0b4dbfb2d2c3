// The text lines file: a game roster and lines handed in as 76 jersey numbers, read for the team
// in roster slot 0 of the Lines window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/LeagueState.h"
#include "platform/Ui.h"
#include "team/TeamState.h"

namespace tvk::team {

// What a text lines file gives a roster slot: every status with the 20 listed players dressed and
// every other healthy dressed player undressed, and the line block; or the message of the first
// fault, with nothing else. Statuses that are not a complete game roster (the game roster
// window's rule: a number listed twice, three goalies) are a fault: "Errors in File" and why.
struct TextLines {
    std::string error;  // empty on success
    StatusBlock statuses{};
    LineBlock lines{};
};

// Reads the items of `text` (jersey numbers separated by commas or line ends, "***" for a missing
// player) against the players of a roster slot. Numbers are looked for among the filled places
// only.
TextLines ParseTextLines(const std::string& text, const core::RosterSlot& players);

// The Text Lines button: asks for a file and reads it for roster slot Tm. A fault is shown in its
// message box and changes nothing. On success the statuses of slot Tm and LineBuffer take the
// file's, and the statuses the slot held before are returned, so that a window whose line changes
// are then declined can put them back.
std::optional<StatusBlock> ImportTextLines(core::LeagueState& state, TeamState& team,
                                           platform::Ui& ui, std::uint8_t Tm);

// Puts statuses returned by ImportTextLines back into roster slot Tm.
void RestoreStatuses(core::LeagueState& state, std::uint8_t Tm, const StatusBlock& statuses);

}  // namespace tvk::team

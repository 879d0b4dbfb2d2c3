// Unassigned players: the player database's records on no roster, assigned to a team's roster or
// deleted from the database, and the page that lists them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/LeagueState.h"
#include "platform/Ui.h"

namespace tvk::personnel {

// AssignUnused: database record `record` onto the first empty place of team `team` (read into
// roster slot 0; CurrentTeam becomes it), the record marked as in the league, the move logged.
// With `announce` a box says so. The player's condensed name when he was assigned; nullopt when
// the roster is full or a file cannot be written (after a message; nothing changes then).
std::optional<std::string> AssignUnused(core::LeagueState& state, platform::Ui& ui,
                                        std::size_t record, std::uint8_t team, bool announce);

// DeleteUnassigned: asks whether to delete the player listed as `text`, and on Yes removes
// database record `record` (the later records move one number down). True when it was deleted.
bool DeleteUnassigned(core::LeagueState& state, platform::Ui& ui, std::size_t record,
                      const std::string& text);

// The lines of Unassigned.html, and OutputUnassigned: the page written into TRANSFER.
std::vector<std::string> UnassignedPage(const core::LeagueState& state);
void OutputUnassigned(const core::LeagueState& state, platform::Ui& ui);

}  // namespace tvk::personnel

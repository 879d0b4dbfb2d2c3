// The waiver and draft priority order in the priority working copy (one byte a record: record k
// holds the team at place k - 1) and in each team's TeamRec::Priority.
#pragma once

#include "core/LeagueState.h"

namespace tvk::core {

// Resets the order to team order: record t + 1 = t and Teams(t).Priority = t for every team.
// Records after the last team are left as they are; with no teams the file is only created.
// False when the working copy cannot be written.
[[nodiscard]] bool MakePriority(LeagueState& state);

// Writes the working copy from the teams' Priority places: record k + 1 = the team at place k.
// Places are expected to be 0 to NumTeams - 1, each once; a place outside that range is ignored,
// and a place no team holds keeps its record as it was. False when the file cannot be written.
[[nodiscard]] bool MakeNewPriority(LeagueState& state);

}  // namespace tvk::core

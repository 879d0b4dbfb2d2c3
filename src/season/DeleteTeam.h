// Deleting an unassigned team from the league: every later team moves down one number in memory
// and in the working copies that are kept per team (rosters, prospects, draft picks, priority
// order, e-mail list, coaches), and the deleted team's players return to the player database.
#pragma once

#include <cstdint>
#include <string>

#include "core/FileResult.h"
#include "core/LeagueState.h"

namespace tvk::season {

// Why no team can be deleted now, as the lines of a message; empty when a deletion may go ahead.
// Records that name teams by number and that the deletion does not renumber refuse it while they
// are in use: the playoffs, players on waivers, split statistics and free-agent offers.
std::string DeleteTeamRefusal(const core::LeagueState& state);

// Deletes team e (0 to NumTeams - 1). First the new contents of the working copies are built and
// written all at once: the rosters, prospect lists and team records after e move down one team
// (the last team's places written empty); in every pick table the picks first owned by e are
// dropped, team numbers above e lowered and the table put in canonical order, the tables after e
// move down one record and the last one is written blank; the priority order closes e's place and
// renumbers; the e-mail addresses after e move down one team; e's coach becomes free and coaches
// of later teams follow their team; the player database marks e's players (matched by their whole
// 22-byte name) as not in the league. Then the team and farm tables move down in memory, the
// priorities after e's close up, NumTeams drops by one, CurrentTeam follows its team (0 when it
// was e) and LeagueChanged is set. When a working copy cannot be read or written the result names
// it and, unless the failure came while the files were being replaced, nothing has changed.
core::FileResult DeleteTeam(core::LeagueState& state, std::uint8_t e);

}  // namespace tvk::season

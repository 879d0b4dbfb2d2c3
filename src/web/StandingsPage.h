// The standings page: the teams by conference (clinch marks, legend, playoff line) and by
// division, one fixed-column line each in one of three layouts chosen by the point system; then
// the farm standings when the farm league plays.
#pragma once

#include <string>
#include <vector>

#include "season/Standings.h"
#include "web/PageContext.h"
#include "web/PageFrame.h"

namespace tvk::web {

// A: Classic, American and Swedish; B: Modern with the shoot-out; C: Modern without.
enum class StandingsLayout { A, B, C };
StandingsLayout LayoutOf(const core::LeagueRec& league);

// Writes the layout's two column-head lines to the page; the first opens the <PRE> block.
void StandingsHeader(const core::LeagueRec& league, Page& page);

// Which section a team line stands in: the conference section shows the clinch mark and, in
// layout A, counts games as W + L + T.
enum class StandingsSection { Conference, Division };

// One team's line: mark letter (or none), link to its rosters section, blanks to 11 visible
// characters, then the layout's number columns.
std::string StandingsLine(const core::LeagueState& state, const season::Standings& standings,
                          const season::StandingsEntry& entry, StandingsSection section);

// Computes the standings (which refills LeagueState::HeadToHead), writes Standings.html and then,
// when the farm league plays, FarmStandings.html. It reads the schedule working copy only.
void OutputStandings(PageContext& context);

}  // namespace tvk::web

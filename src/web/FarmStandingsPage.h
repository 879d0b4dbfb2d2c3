// The farm clubs' standings page, written after the standings page when the farm league plays.
#pragma once

#include <cstdint>
#include <vector>

#include "web/PageContext.h"

namespace tvk::web {

// One club's place in the farm standings.
struct FarmStanding {
    int team = 0;
    std::int64_t points = 0;  // 2 a win, 1 a tie, whatever the league's point system
    std::int64_t games = 0;
    std::int64_t wins = 0;
    std::int64_t goalDifference = 0;
    std::int64_t goalsFor = 0;
};

// The clubs of the league's teams in standings order: by points, then fewer games, more wins,
// better goal difference, more goals; a club without games goes before the clubs without games
// that are there already (so at the start they stand in reverse team order).
std::vector<FarmStanding> FarmStandingsList(const core::LeagueState& state);

// The club as listed: its name with the parent's abbreviation, "Hershey(WSH)", or the team's
// name for a club without one.
std::string ClubText(const core::LeagueState& state, int team);

// Writes FarmStandings.html, always with its own heading and closing (no header or footer file).
void OutputFarmStandings(PageContext& context);

}  // namespace tvk::web

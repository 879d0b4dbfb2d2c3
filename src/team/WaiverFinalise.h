// The end of the waiver period: a waiver record two or more days old becomes final (the player
// stays with the team that holds him), and that team moves three places down the priority order.
// The waiver window, the game-day runner and the waivers page all finalise through here.
#pragma once

#include <cstdint>
#include <vector>

#include "core/FileResult.h"
#include "core/LeagueState.h"
#include "core/records/WaiverRec.h"
#include "platform/Clock.h"

namespace tvk::team {

// A claim becomes final at this age; a record older than kWaiverListDays is dropped unlisted.
inline constexpr double kWaiverFinalDays = 2;
inline constexpr double kWaiverListDays = 5;

// The record's age in days at `now` (a stored date), counted to the nearest second so that a
// record placed exactly two days ago is two days old whatever the time of day.
double WaiverAge(const core::WaiverRec& rec, double now);

// True when the record holds a waived player (its name's first byte is not 0).
bool HoldsWaiver(const core::WaiverRec& rec);

enum class PriorityMove {
    HolderMovesDown,  // the waiver window and the game-day runner
    Unchanged,        // the waivers page
};

// Finalises every waiver record placed two or more days before the clock's now: the holding
// team's ClaimPending is cleared, with HolderMovesDown that team moves three places down the
// priority file (UpdatePriority), and the record is overwritten with zero bytes. A holding team
// outside the league only loses its record. Without a waiver working copy nothing happens. The
// result names a file that could not be written; the records before it are final.
core::FileResult FinaliseWaivers(core::LeagueState& state, const platform::Clock& clock,
                                 PriorityMove move);

// UpdateWaivers: the finalising with the priority move.
inline core::FileResult UpdateWaivers(core::LeagueState& state, const platform::Clock& clock) {
    return FinaliseWaivers(state, clock, PriorityMove::HolderMovesDown);
}

// The priority order of the league's teams as the priority working copy holds it: element k is
// record k + 1 (League.NumTeams records; a missing file or record reads 0).
std::vector<std::uint8_t> ReadPriorityOrder(const core::LeagueState& state);
// Writes the order as records 1 to order.size() of the priority working copy.
core::FileResult WritePriorityOrder(const core::LeagueState& state,
                                    const std::vector<std::uint8_t>& order);
// True when the order holds every team of the league exactly once.
bool IsWholeOrder(const std::vector<std::uint8_t>& order, std::size_t numTeams);
// Rewrites the priority working copy in team order (record t + 1 = t). TeamRec::Priority, the
// draft order, is left as it is.
core::FileResult RebuildPriorityFile(const core::LeagueState& state);

// UpdatePriority(Tm): moves team Tm three places down the priority file, or to the last place
// when fewer places follow it. A file in which more than one place holds 0, or that lacks Tm,
// is rebuilt in team order first. A team outside the league changes nothing.
core::FileResult UpdatePriority(const core::LeagueState& state, std::uint8_t Tm);

}  // namespace tvk::team

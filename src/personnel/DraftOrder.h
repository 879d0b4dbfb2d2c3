// The order of the entry draft on the teams' pick tables: whose pick comes next, who holds it, its
// overall number, and the yearly turn of the tables when a draft ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/LeagueState.h"
#include "core/records/PickTableRec.h"

namespace tvk::personnel {

// Every league team's pick table, index = team.
using PickTables = std::vector<core::PickTableRec>;

// The overall number (from 1) of the current pick: NumTeams x DraftRound + PickInRound + 1.
int OverallPick(const core::LeagueRec& league);

// The team whose pick is pick `pick` of round `round` (both from 0): the team whose DraftPosition
// (round 0) or Priority (later rounds) is `pick`; the highest team index when several are.
// nullopt when no league team carries it.
std::optional<std::uint8_t> TeamOfPick(const core::LeagueState& state, int round, int pick);

// Where a pick of the coming draft is held.
struct HeldPick {
    std::uint8_t team = 0;    // whose pick it is
    std::uint8_t holder = 0;  // the team whose table holds it
    std::size_t entry = 0;    // its entry in the holder's table
};

// Pick `pick` of round `round`: its team by the order, and the first entry, scanning the tables in
// team order and each from entry 0 on, of that team's pick of the round in the coming draft.
// nullopt when no team carries the place in the order or no table holds the pick.
std::optional<HeldPick> FindHeldPick(const core::LeagueState& state, const PickTables& tables,
                                     int round, int pick);

// The league teams' tables from the draft-pick working copy, and written back to it, each table
// then sorted into its canonical order. False when a table cannot be written.
PickTables ReadPickTables(const core::LeagueState& state);
[[nodiscard]] bool WritePickTables(const core::LeagueState& state, const PickTables& tables);

// A team's new picks that its table had no room for.
struct MissedPicks {
    std::uint8_t team = 0;
    std::vector<std::uint8_t> rounds;  // from 0
};

// The tables a year on: every pick of the coming draft, used or not, leaves its table, every
// other pick comes a year closer, and every team gets its own picks of rounds 0 to 8 five years
// ahead, each in its first free entry from entry 1 on, as long as it holds fewer than the most
// picks a team may hold. CurrentYear grows by 1 unless x is 255. Gives the picks not added.
std::vector<MissedPicks> UpdatePicks(core::LeagueState& state, PickTables& tables, int x);

}  // namespace tvk::personnel

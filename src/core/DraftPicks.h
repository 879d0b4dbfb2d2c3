// The teams' draft-pick tables (the draft-pick file, one 1536-byte record per team): a team's own
// full table, the tables a new team or a new league starts with, and a table's canonical order.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/LeagueState.h"
#include "core/records/PickTableRec.h"

namespace tvk::core {

inline constexpr std::uint8_t kPickYears = 6;   // YearsAhead 0-5
inline constexpr std::uint8_t kPickRounds = 9;  // Round 0-8
inline constexpr std::size_t kOwnPicks = kPickYears * kPickRounds;
// The most picks a team may hold; the writers that give picks to a team keep to it.
inline constexpr std::size_t kMaxPicksHeld = 120;

// Team t's own picks of the coming six drafts in entries 1 to 54, year by year, round by round;
// every other entry zero.
PickTableRec OwnFullTable(std::uint8_t team);

// The table in canonical order: its picks (entries 1-255 with Valid not 0, YearsAhead 0-5 and
// Round 0-8) in entries 1 to n sorted by year and round, picks of one year and round in their
// former entry order, copied byte for byte; every other entry zero.
PickTableRec CanonicalPickTable(const PickTableRec& table);

// The number of entries 1-255 that hold a pick.
std::size_t PicksHeld(const PickTableRec& table);
// The first free entry from entry 1 on; 0 when the table is full.
std::size_t FirstFreePickEntry(const PickTableRec& table);

// Team Tm's table in the working copy (all zero beyond the end of the file).
PickTableRec ReadPickTable(const LeagueState& state, std::size_t Tm);
// Writes team Tm's table into the working copy. False when it cannot be written.
[[nodiscard]] bool WritePickTable(const LeagueState& state, std::size_t Tm,
                                  const PickTableRec& table);

// A newly added team (its name already set): its abbreviation becomes the first three bytes of its
// name as stored, and its own full table is written into the working copy. False when the table
// cannot be written (the abbreviation is set).
[[nodiscard]] bool TeamDefaultFiles(LeagueState& state, std::size_t Tm);

// Writes every league team's own full table into the league's own file (LastLeague + ".dpk"),
// keeping the records after the last team, then copies that file over the working copy. False
// when either cannot be written.
[[nodiscard]] bool MakeDraftPicks(const LeagueState& state);

// Rewrites team Tm's table in the working copy in canonical order. False when it cannot be
// written.
[[nodiscard]] bool SortDraftPicks(const LeagueState& state, std::size_t Tm);

}  // namespace tvk::core

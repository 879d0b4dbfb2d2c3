// A player's overall and role ratings, computed from his thirteen stored ratings.
#pragma once

#include <cstddef>

#include "core/LeagueState.h"
#include "core/records/PlayerRec.h"

namespace tvk::core {

// Each result is a whole number capped at 99 with no lower limit. A position code above 4 has no
// overall rating; Overall gives 0 for it, which is what "no rating" amounts to in every sum and
// comparison its callers make.
int Overall(const PlayerRec& player);
int OffenseRating(const PlayerRec& player);
int DefenseRating(const PlayerRec& player);
int SniperRating(const PlayerRec& player);

// The same for place `Ply` of roster slot `Tm`. Overall takes the slot first, the other three the
// place first.
int Overall(const LeagueState& state, std::size_t Tm, std::size_t Ply);
int OffenseRating(const LeagueState& state, std::size_t Ply, std::size_t Tm);
int DefenseRating(const LeagueState& state, std::size_t Ply, std::size_t Tm);
int SniperRating(const LeagueState& state, std::size_t Ply, std::size_t Tm);

}  // namespace tvk::core

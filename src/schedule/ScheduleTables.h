// The working tables that the allotment fills and the game-day placement counts down.
#pragma once

#include <array>
#include <cstdint>

#include "core/LeagueCodes.h"

namespace tvk::schedule {

template <class T>
using TeamTable = std::array<T, core::kMaxTeams>;
template <class T>
using PairTable = std::array<std::array<T, core::kMaxTeams>, core::kMaxTeams>;

// One run's tables, indexed by team number unless a name says position. A run starts from a
// value-initialised object (every element 0 or false).
struct ScheduleTables {
    int N = 0;  // League.NumTeams; every team loop runs 0 .. N - 1

    // Allotment (the counts of games and home games per pair are counted down by the placement).
    TeamTable<std::uint8_t> TeamOrder{};
    PairTable<std::uint8_t> PairGames{};
    PairTable<std::int16_t> PairHomeGames{};
    TeamTable<std::int16_t> TeamGames{};
    TeamTable<std::int16_t> TeamHomeGames{};
    PairTable<bool> ToppedUp{};

    // Placement.
    TeamTable<std::uint8_t> PlaysToday{};
    std::uint8_t FewestGames = 0, MostGames = 0, FewestHomeGames = 0, MostHomeGames = 0;
    TeamTable<std::uint8_t> GamesOrder{};
    TeamTable<std::uint8_t> HomeGamesOrder{};
};

// |x - 1|: 1 for 0 and 0 for 1.
constexpr std::uint8_t Toggle(std::uint8_t x) {
    return static_cast<std::uint8_t>(x == 0 ? 1 : x - 1);
}

}  // namespace tvk::schedule

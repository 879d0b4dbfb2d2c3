// The playoff bracket and series state: the 388-byte record of the playoff file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/LeagueCodes.h"
#include "core/records/RecordCodec.h"

namespace tvk::core {

struct PlayoffRec {
    static constexpr std::size_t kLength = 388;
    static constexpr std::size_t kRounds = 5;  // round index 0-4
    static constexpr std::size_t kSeries = 8;  // series 0-7
    // Standings places: a league of 50 teams has 50 in memory, the record stores places 0-48.
    static constexpr std::size_t kPlaces = kMaxTeams;
    static constexpr std::size_t kStoredPlaces = 49;

    template <class T>
    using Table = std::array<std::array<T, kSeries>, kRounds>;  // [round index][series]

    // Each table is stored round-fastest: cell (r, s) is element r + 5s.
    Table<std::uint8_t> HighSeed{};
    Table<std::uint8_t> LowSeed{};
    Table<std::uint8_t> HighWins{};
    Table<std::uint8_t> LowWins{};
    std::uint8_t Round = 0;  // current round, 1-based; 0 before the playoffs start
    Table<Bool16> SeriesOver{};
    std::array<std::uint8_t, kPlaces> Seeds{};
    std::array<Bool16, kPlaces> SeedFlags{};

    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        for (std::size_t round = 0; round < kRounds; ++round)
            for (std::size_t s = 0; s < kSeries; ++s) {
                const std::size_t cell = round + kRounds * s;
                io.Byte(0 + cell, r.HighSeed[round][s]);
                io.Byte(40 + cell, r.LowSeed[round][s]);
                io.Byte(80 + cell, r.HighWins[round][s]);
                io.Byte(120 + cell, r.LowWins[round][s]);
                io.Bool16(161 + 2 * cell, r.SeriesOver[round][s]);
            }
        io.Byte(160, r.Round);
        for (std::size_t i = 0; i < kStoredPlaces; ++i) {
            io.Byte(241 + i, r.Seeds[i]);
            io.Bool16(290 + 2 * i, r.SeedFlags[i]);
        }
    }
};
static_assert(LayoutIsExact<PlayoffRec>());

}  // namespace tvk::core

// The two record forms of an old schedule file (.scd), 6 or 13 bytes a game, told apart by size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/records/RecordCodec.h"

namespace tvk::core {

// LegacyScheduleRec<6> or LegacyScheduleRec<13>. The 6-byte form has only the teams, the scores
// and the played flag; its other members stay 0 and are not stored.
template <std::size_t Length>
struct LegacyScheduleRec {
    static_assert(Length == 6 || Length == 13, "an old schedule file has 6- or 13-byte records");
    static constexpr std::size_t kLength = Length;

    std::uint8_t HomeTeam = 0;
    std::uint8_t HomeScore = 0;
    std::uint8_t AwayTeam = 0;
    std::uint8_t AwayScore = 0;
    std::int16_t GameNumber = 0;
    Bool16 Played = kFalse16;
    std::int16_t SpareDay = 0;
    std::int16_t Day = 0;
    std::uint8_t OvertimeCode = 0;

    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        io.Byte(0, r.HomeTeam);
        io.Byte(1, r.HomeScore);
        io.Byte(2, r.AwayTeam);
        io.Byte(3, r.AwayScore);
        if constexpr (Length == 6) {
            io.Bool16(4, r.Played);
        } else {
            io.Int16(4, r.GameNumber);
            io.Bool16(6, r.Played);
            io.Int16(8, r.SpareDay);
            io.Int16(10, r.Day);
            io.Byte(12, r.OvertimeCode);
        }
    }
};
static_assert(LayoutIsExact<LegacyScheduleRec<6>>());
static_assert(LayoutIsExact<LegacyScheduleRec<13>>());

// The form of an old schedule file, numbered as the conversion takes it (1 = 6-byte records,
// 2 = 13-byte records).
enum class LegacyScheduleForm : std::uint8_t { SixByte = 1, ThirteenByte = 2 };

// The form whose records fill exactly `fileSize` bytes for `totalGames` games; nullopt for a size
// that fits neither. The 6-byte form wins a tie, so no games and an empty file are the 6-byte form.
constexpr std::optional<LegacyScheduleForm> LegacyScheduleFormOf(std::uintmax_t fileSize,
                                                                 std::int16_t totalGames) {
    if (totalGames < 0) return std::nullopt;
    const auto games = static_cast<std::uintmax_t>(totalGames);
    if (fileSize == games * LegacyScheduleRec<6>::kLength) return LegacyScheduleForm::SixByte;
    if (fileSize == games * LegacyScheduleRec<13>::kLength) return LegacyScheduleForm::ThirteenByte;
    return std::nullopt;
}

}  // namespace tvk::core

// One team of a ZEB2 league-file set (.pr pro rosters, .fm farm rosters): 934 bytes, read whole.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "core/records/RecordCodec.h"

namespace tvk::core {

struct Zeb2TeamRec {
    static constexpr std::size_t kLength = 934;
    static constexpr std::size_t kSlots = 25;
    static constexpr std::size_t kRatings = 12;  // 0 to 10 in use; 255 = no value

    // Texts are kept as stored: a ZEB2 file pads them with blanks or zero bytes.
    std::string Name = ZeroText(10);  // first byte 0 = an empty record
    std::array<std::uint8_t, 2> Reserved10{};
    std::string CoachName = ZeroText(22);
    std::array<std::string, kSlots> PlayerName =
        ZeroNames(std::make_index_sequence<kSlots>{});  // first byte 0 = an empty slot
    std::array<std::uint8_t, kSlots> Jersey{};
    std::array<std::uint8_t, kSlots> Position{};  // position code, plus 16 for a right hand
    // Ratings[k][i]: rating k of slot i, at byte 634 + k + 12i.
    std::array<std::array<std::uint8_t, kSlots>, kRatings> Ratings{};

    template <std::size_t... I>
    static constexpr std::array<std::string, kSlots> ZeroNames(std::index_sequence<I...>) {
        return {((void)I, ZeroText(22))...};
    }

    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        io.Text(0, 10, r.Name);
        io.Reserved(10, r.Reserved10);
        io.Text(12, 22, r.CoachName);
        for (std::size_t i = 0; i < kSlots; ++i) io.Text(34 + 22 * i, 22, r.PlayerName[i]);
        for (std::size_t i = 0; i < kSlots; ++i) io.Byte(584 + i, r.Jersey[i]);
        for (std::size_t i = 0; i < kSlots; ++i) io.Byte(609 + i, r.Position[i]);
        for (std::size_t k = 0; k < kRatings; ++k)
            for (std::size_t i = 0; i < kSlots; ++i)
                io.Byte(634 + k + kRatings * i, r.Ratings[k][i]);
    }
};
static_assert(LayoutIsExact<Zeb2TeamRec>());

}  // namespace tvk::core

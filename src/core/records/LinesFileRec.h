// A team's lines file: one 226-byte record of game roster, line units and protection flags.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/LeagueCodes.h"
#include "core/records/RecordCodec.h"
#include "core/records/TeamRec.h"

namespace tvk::core {

struct LinesFileRec {
    static constexpr std::size_t kLength = 226;
    static constexpr std::size_t kUnits = TeamRec::kLineUnits;
    static constexpr std::size_t kSlots = TeamRec::kLineSlots;
    static constexpr std::size_t kPlaces = kTeamPlaces;

    std::uint8_t TeamIndex = 0;           // the exporting team; no import reads it
    std::string Password = ZeroText(10);  // compared with the team's password, all ten bytes
    // Lines[u][s]: unit u, slot s, at byte 11 + u + 13s, as in the team record's line block.
    decltype(TeamRec::Lines) Lines{};
    std::array<std::uint8_t, kPlaces> Status{};  // each roster place's status at export
    std::array<Bool16, kPlaces> Protected{};

    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        io.Byte(0, r.TeamIndex);
        io.Text(1, 10, r.Password);
        for (std::size_t u = 0; u < kUnits; ++u)
            for (std::size_t s = 0; s < kSlots; ++s) io.Byte(11 + u + kUnits * s, r.Lines[u][s]);
        for (std::size_t p = 0; p < kPlaces; ++p) io.Byte(76 + p, r.Status[p]);
        for (std::size_t p = 0; p < kPlaces; ++p) io.Bool16(126 + 2 * p, r.Protected[p]);
    }
};
static_assert(LayoutIsExact<LinesFileRec>());

}  // namespace tvk::core

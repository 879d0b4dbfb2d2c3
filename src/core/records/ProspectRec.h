// One team's prospect list: the 2700-byte record of the prospect file, five parallel arrays.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/records/RecordCodec.h"

namespace tvk::core {

struct ProspectRec {
    static constexpr std::size_t kLength = 2700;
    static constexpr std::size_t kEntries = 100;
    static constexpr std::size_t kNameLength = 22;

    constexpr ProspectRec() {
        for (auto& name : Name) name = ZeroText(kNameLength);
    }

    std::array<std::string, kEntries> Name;  // first byte 0 = free entry
    std::array<std::uint8_t, kEntries> Position{};
    std::array<std::int16_t, kEntries> Salary{};  // as a rule hundreds of dollars
    std::array<std::uint8_t, kEntries> Age{};
    std::array<std::uint8_t, kEntries> Contract{};

    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        for (std::size_t k = 0; k < kEntries; ++k) {
            io.Text(kNameLength * k, kNameLength, r.Name[k]);
            io.Byte(2200 + k, r.Position[k]);
            io.Int16(2300 + 2 * k, r.Salary[k]);
            io.Byte(2500 + k, r.Age[k]);
            io.Byte(2600 + k, r.Contract[k]);
        }
    }
};
static_assert(LayoutIsExact<ProspectRec>());

}  // namespace tvk::core

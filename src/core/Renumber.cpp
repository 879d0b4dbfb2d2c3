// Renumber.
#include "core/Renumber.h"

#include <array>

namespace tvk::core {

void Renumber(LeagueState& state, std::uint8_t Tm) {
    if (Tm >= kRosterSlots) return;
    RosterSlot& slot = state.RosterBuffer[Tm];
    std::array<bool, 256> taken{};
    for (std::size_t i = 0; i < kTeamPlaces; ++i) taken[slot[i].Number] = true;
    std::array<bool, 256> seen{};
    for (std::size_t i = 0; i < kTeamPlaces; ++i) {
        std::uint8_t number = slot[i].Number;
        if (!seen[number]) {
            seen[number] = true;
            continue;
        }
        int candidate = number;
        // At most 50 of the 99 numbers can be taken, so a free one is always found.
        for (int step = 0; step < 99; ++step) {
            candidate = candidate >= 99 ? 1 : candidate + 1;
            if (!taken[candidate]) break;
        }
        taken[candidate] = true;
        slot[i].Number = static_cast<std::uint8_t>(candidate);
    }
}

}  // namespace tvk::core

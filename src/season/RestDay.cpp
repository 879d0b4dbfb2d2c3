// The rest day of one team.
#include "season/RestDay.h"

#include "sim/Injuries.h"

namespace tvk::season {

void RestDay(core::LeagueState& state, platform::Random& random, std::uint8_t Tm,
             std::vector<std::string>* failedFiles) {
    // Changes to slot 0 stay in the buffer; the caller writes them back.
    core::RosterSlot& slot = state.RosterBuffer[0];
    for (std::uint8_t place = 0; place < core::kTeamPlaces; ++place) {
        core::PlayerRec& player = slot[place];
        if (!core::HoldsPlayer(player)) continue;
        if (core::IsInjured(player.Status)) {
            sim::InjuryRecoveryStep(state, random, 0, place, Tm, failedFiles);
        } else if (player.Condition < 100 && random.Rand(100) < player.Endurance) {
            ++player.Condition;
        }
    }
}

}  // namespace tvk::season

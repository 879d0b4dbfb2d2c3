// A rest day: injured players take one step of recovery, the others may regain a point of
// condition.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/LeagueState.h"
#include "platform/Random.h"

namespace tvk::season {

// One rest day for team `Tm`, whose players the caller has loaded into roster slot 0 (and saves
// afterwards). For every named player of places 0..49: an injured one takes one step of injury
// recovery; a healthy one below condition 100 gains 1 when Rand(100) is below his Endurance. A news
// log that cannot be written is named in `failedFiles` when given (sim::PostGameNews).
void RestDay(core::LeagueState& state, platform::Random& random, std::uint8_t Tm,
             std::vector<std::string>* failedFiles = nullptr);

}  // namespace tvk::season

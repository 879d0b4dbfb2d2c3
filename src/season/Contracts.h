// Random contracts: every player of the league gets a new contract of one to four years.
#pragma once

#include "core/LeagueState.h"
#include "platform/Random.h"
#include "platform/Ui.h"

namespace tvk::season {

// After the commissioner agrees: every named place of every team, through roster slot 0, gets a
// contract of Int(4R) + 1 years (also a player who had none); empty places stay as they are.
// Sets LeagueChanged. A team that cannot be saved is named in one message.
void RandomContracts(core::LeagueState& state, platform::Ui& ui, platform::Random& random);

}  // namespace tvk::season

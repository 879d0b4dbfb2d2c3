// The injury types of the program folder's inj.dtf, as the game's injuries and the pages read them.
#pragma once

#include <optional>
#include <vector>

#include "core/LeagueState.h"
#include "core/records/InjuryTypeRec.h"

namespace tvk::core {

// The whole records of inj.dtf in file order (type n is element n - 1); nullopt when the file is
// missing, none when it cannot be read. A run reads the file once (OpenRecordFiles::ReadOnce).
std::optional<std::vector<InjuryTypeRec>> ReadInjuryTypes(const LeagueState& state);

}  // namespace tvk::core

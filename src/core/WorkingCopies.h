// The paths of the twenty working copies in the program folder, kept in the league state under
// their own names (SwapTms, SwapRos, ...).
#pragma once

#include <filesystem>

#include "core/LeagueFiles.h"
#include "core/LeagueState.h"

namespace tvk::core {

// Sets every SwapXxx path of the state from its AppDir.
void SetWorkingCopyPaths(LeagueState& state);

// The state's path of the working copy of `file`.
const std::filesystem::path& SwapPath(const LeagueState& state, LeagueFile file);

}  // namespace tvk::core

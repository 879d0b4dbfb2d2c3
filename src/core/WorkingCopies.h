// The paths of the twenty working copies in the program folder, kept in the league state under
// their own names (SwapTms, SwapRos, ...).
#pragma once

#include <filesystem>

#include "core/FileResult.h"
#include "core/LeagueFiles.h"
#include "core/LeagueState.h"

namespace tvk::core {

// Sets every SwapXxx path of the state from its AppDir.
void SetWorkingCopyPaths(LeagueState& state);

// The state's path of the working copy of `file`.
const std::filesystem::path& SwapPath(const LeagueState& state, LeagueFile file);

// Copies the league file `leagueFile` over the working copy `workingCopy`. The working copy can
// always be read and written by its owner, whatever the league file's permissions. A failure
// names the file that failed: the league file when it cannot be read, the working copy when it
// cannot be written.
FileResult CopyToWorkingCopy(const std::filesystem::path& leagueFile,
                             const std::filesystem::path& workingCopy);

}  // namespace tvk::core

// Start-up and shut-down of the program in its editions: the edition's menus, the program
// folder's HEADERS and TRANSFER folders and option template, finding and loading the league of
// the last run, and the question whether to save at the end.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/LeagueLoad.h"
#include "core/LeagueState.h"
#include "core/MenuState.h"
#include "platform/FileLock.h"
#include "platform/Ui.h"

namespace tvk::core {

enum class StartUpResult {
    Loaded,       // the league of LastLeague is loaded
    NoLeague,     // the window opens without a league
    ExitProgram,  // a second copy, an instance lock that failed, or a load that failed: the
                  // program ends
};

// Runs start-up for the state's AppTitle and AppDir (both set by the caller). `instance` is the
// outcome of the instance lock on the program folder: held by another copy of the program, the
// start-up says so; failed, it names the lock file and what went wrong; either way the program
// ends.
[[nodiscard]] StartUpResult StartUp(LeagueState& state, platform::Ui& ui, LoadServices& services,
                                    const platform::LockResult& instance);

// Step 5: hides, shows and disables the menus that the edition of `title` calls for.
void ApplyEdition(MenuState& menus, const std::string& title);

// The option template written as default.lge when it is missing, for program folder `appDir`.
LeagueRec DefaultOptions(const std::filesystem::path& appDir);

// The league record of the option template default.lge in program folder `appDir`, whose options
// a league made from nothing takes. A file shorter than a record reads as zeros past its end.
LeagueRec ReadOptionTemplate(const std::filesystem::path& appDir);

// Step 9: the base path of the league to open, after the messages that lead to it; nullopt when
// the program folder holds no league. Throws on an unreadable tvk.def.
std::optional<std::filesystem::path> FindLeagueToOpen(const LeagueState& state, platform::Ui& ui);

// Shut-down: asks "Save League Changes?" where the edition and LeagueChanged call for it and saves
// on Yes. Returns true when the program may close: after No, after a save, or when the league
// cannot be stored at all; false when a Save As was cancelled or a save failed, so that nothing
// unsaved is lost.
[[nodiscard]] bool ShutDown(LeagueState& state, platform::Ui& ui);

}  // namespace tvk::core

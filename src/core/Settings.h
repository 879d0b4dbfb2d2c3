// The settings file tvk.def in the program folder: one line, the base path of the league loaded or
// saved last. A league inside the program folder is named relative to it, so that a copy of the
// folder opens its own copy of the league.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Ui.h"

namespace tvk::core {

inline constexpr const char* kSettingsFile = "tvk.def";

// The league named in tvk.def: its first delimited field (leading blanks skipped, ended by a comma
// or the line end, or a quoted field), taken against the program folder when it is a relative
// path. nullopt when the file does not exist; throws std::runtime_error when it exists but cannot
// be read.
std::optional<std::filesystem::path> ReadLastLeague(const std::filesystem::path& appDir);

// Creates or overwrites tvk.def with the one line `base`, relative to `appDir` when the league
// lies inside it (quoted when it holds a comma or a double quote would otherwise be misread).
// False when it cannot be written, with the reason in `reason` when given.
bool WriteLastLeague(const std::filesystem::path& appDir, const std::filesystem::path& base,
                     std::string* reason = nullptr);

// Names the league `base` in tvk.def after a load or a save. A settings file that cannot be written
// leaves the league as it is: the user is told (a box titled `title`), and the next start may open
// another league.
void NoteLastLeague(const std::filesystem::path& appDir, const std::filesystem::path& base,
                    platform::Ui& ui, const std::string& title);

// Deletes tvk.def when it exists.
void DeleteSettings(const std::filesystem::path& appDir);

}  // namespace tvk::core

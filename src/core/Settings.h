// The settings file tvk.def in the program folder: one line, the base path of the league loaded
// last.
#pragma once

#include <filesystem>
#include <optional>

namespace tvk::core {

inline constexpr const char* kSettingsFile = "tvk.def";

// The league named in tvk.def: its first delimited field (leading blanks skipped, ended by a comma
// or the line end, or a quoted field). nullopt when the file does not exist; throws
// std::runtime_error when it exists but cannot be read.
std::optional<std::filesystem::path> ReadLastLeague(const std::filesystem::path& appDir);

// Creates or overwrites tvk.def with the one line `base` (quoted when it holds a comma or a double
// quote would otherwise be misread). False when it cannot be written.
bool WriteLastLeague(const std::filesystem::path& appDir, const std::filesystem::path& base);

// Deletes tvk.def when it exists.
void DeleteSettings(const std::filesystem::path& appDir);

}  // namespace tvk::core

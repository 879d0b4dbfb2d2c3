// The program folder: where it is (the --home option, else $TVK_HOME, else $XDG_DATA_HOME/tvk,
// else ~/.local/share/tvk), and its preparation at start: the shipped templates copied in when
// missing, and on the very first start the demo league, named in tvk.def.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tvk::core {

// The program folder from the --home option and the environment values (each may be absent).
std::filesystem::path ResolveProgramFolder(const std::optional<std::string>& homeOption,
                                           const char* tvkHome, const char* xdgDataHome,
                                           const char* home);

// True when the folder does not exist or holds nothing: the program's very first start there.
bool IsFirstStart(const std::filesystem::path& folder);

// Creates the folder when missing and copies every file of `dataDir` (its top level) that the
// folder lacks. On a first start it also copies the demo league of `dataDir`/demo and writes
// tvk.def naming it; a demo league deleted later is not brought back. False, with `error` naming
// the file, when something cannot be created or copied.
bool PrepareProgramFolder(const std::filesystem::path& folder, const std::filesystem::path& dataDir,
                          bool firstStart, std::string& error);

}  // namespace tvk::core

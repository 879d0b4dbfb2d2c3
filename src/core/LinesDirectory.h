// LinesDirectory.txt in the program folder: one line naming the folder of the teams' lines files.
// The Options window edits it; the batch load of the lines files reads it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/FileResult.h"

namespace tvk::core {

inline constexpr const char* kLinesDirectoryFile = "LinesDirectory.txt";

// The folder as the file holds it: the first delimited field of its first line (leading blanks
// skipped, ended by a comma or the line end, a quoted field taken whole without its quotes).
// nullopt when the file does not exist; `error` names the file when it exists but cannot be read.
struct LinesDirectoryRead {
    std::optional<std::string> folder;
    std::string error;  // empty unless the file exists and cannot be read
};
LinesDirectoryRead ReadLinesDirectory(const std::filesystem::path& appDir);

// The folder to show or use: the file's folder when it exists; otherwise the program folder, and
// the file is created holding it. `error` tells why the file could not be read or created (the
// folder is then the program folder when the file is missing, empty when it is unreadable).
LinesDirectoryRead OpenLinesDirectory(const std::filesystem::path& appDir);

// A typed folder as it is stored: blanks cut at both ends, then one trailing "\" or "/" dropped
// (except from a lone "/", the root folder) with the blanks before it, so that the stored folder
// reads back as it was stored.
std::string StoredLinesFolder(const std::string& typed);

// Rewrites the file whole with the one line `folder` (quoted when a comma, a leading blank or a
// leading double quote would otherwise not read back).
FileResult WriteLinesDirectory(const std::filesystem::path& appDir, const std::string& folder);

// The folder in which the lines files are looked for: an empty folder means the program folder,
// and a relative one lies in the program folder.
std::filesystem::path LinesFolderPath(const std::filesystem::path& appDir,
                                      const std::string& folder);

}  // namespace tvk::core

// Existence tests for files and folders; they answer false rather than fail.
#pragma once

#include <filesystem>

namespace tvk::core {

// True when `path` names an ordinary file (a folder gives false).
bool FileExists(const std::filesystem::path& path);

// True when anything exists at `Fname`, a folder or a file.
bool DirExists(const std::filesystem::path& Fname);

}  // namespace tvk::core

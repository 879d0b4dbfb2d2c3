// Existence tests for files and folders; they answer false rather than fail.
#include "core/FileHelpers.h"

#include <system_error>

namespace tvk::core {

bool FileExists(const std::filesystem::path& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool DirExists(const std::filesystem::path& Fname) {
    std::error_code ec;
    return !Fname.empty() && std::filesystem::exists(Fname, ec);
}

}  // namespace tvk::core

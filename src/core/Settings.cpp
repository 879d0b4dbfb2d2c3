// Reading and writing tvk.def.
#include "core/Settings.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include "core/FileTransaction.h"
#include "platform/TextFile.h"

namespace tvk::core {

namespace fs = std::filesystem;

std::optional<fs::path> ReadLastLeague(const fs::path& appDir) {
    fs::path file = appDir / kSettingsFile;
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::nullopt;
    std::optional<std::string> text = platform::ReadFileText(file);
    if (!text) throw std::runtime_error(file.string() + ": the file cannot be read");
    platform::DelimitedReader reader(*text);
    return fs::path(reader.Next().value_or(""));
}

bool WriteLastLeague(const fs::path& appDir, const fs::path& base) {
    // The reader ends an unquoted field at a comma and skips leading blanks.
    std::string content = platform::JoinLines({platform::DelimitedField(base.string())});
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(content.data()),
                                        content.size());
    return ReplaceFileWithBytes(appDir / kSettingsFile, bytes);
}

void DeleteSettings(const fs::path& appDir) {
    std::error_code ec;
    fs::remove(appDir / kSettingsFile, ec);
}

}  // namespace tvk::core

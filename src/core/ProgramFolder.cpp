// Finding and preparing the program folder.
#include "core/ProgramFolder.h"

#include <system_error>

#include "core/LeagueFiles.h"
#include "core/Settings.h"

namespace tvk::core {

namespace fs = std::filesystem;

namespace {

// A file already in the target folder is kept as it is. When a copy fails, `error` gets the target
// path and the system message.
bool CopyMissing(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    if (fs::exists(to, ec)) return true;
    fs::copy_file(from, to, ec);
    if (ec) error = to.string() + ": " + ec.message();
    return !ec;
}

// A null pointer and an empty string both count as absent, so an empty variable falls through to
// the next choice.
bool Present(const char* value) {
    return value != nullptr && *value != '\0';
}

// The demo league's base name: the name of its league record file.
std::optional<std::string> DemoName(const fs::path& demoDir) {
    std::error_code ec;
    // The first entry whose name ends in .lge, in any letter case, gives the name without those
    // four characters. Which entry is first follows the folder's listing order. A missing or
    // unreadable folder yields no name.
    for (const fs::directory_entry& entry : fs::directory_iterator(demoDir, ec)) {
        std::string name = entry.path().filename().string();
        if (name.size() > 4 && EqualsIgnoringCase(name.substr(name.size() - 4), ".lge"))
            return name.substr(0, name.size() - 4);
    }
    return std::nullopt;
}

}  // namespace

fs::path ResolveProgramFolder(const std::optional<std::string>& homeOption, const char* tvkHome,
                              const char* xdgDataHome, const char* home) {
    // An empty --home value is treated as not given.
    if (homeOption && !homeOption->empty()) return fs::absolute(*homeOption);
    if (Present(tvkHome)) return fs::absolute(tvkHome);
    if (Present(xdgDataHome)) return fs::absolute(fs::path(xdgDataHome) / "tvk");
    // This last fallback is not made absolute. With HOME unset, it is relative to the current
    // folder.
    return fs::path(Present(home) ? home : ".") / ".local/share/tvk";
}

bool IsFirstStart(const fs::path& folder) {
    std::error_code ec;
    return !fs::exists(folder, ec) || fs::is_empty(folder, ec);
}

bool PrepareProgramFolder(const fs::path& folder, const fs::path& dataDir, bool firstStart,
                          std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = folder.string() + ": " + ec.message();
        return false;
    }
    // Only regular files at the top level of dataDir are copied here. The demo subfolder is
    // handled below, and only on a first start.
    for (const fs::directory_entry& entry : fs::directory_iterator(dataDir, ec))
        if (entry.is_regular_file() &&
            !CopyMissing(entry.path(), folder / entry.path().filename(), error))
            return false;
    if (!firstStart) return true;
    fs::path demoDir = dataDir / "demo";
    std::optional<std::string> demo = DemoName(demoDir);
    // Finding no demo league is not a failure; the folder is ready without one.
    if (!demo) return true;
    for (const fs::directory_entry& entry : fs::directory_iterator(demoDir, ec))
        if (entry.is_regular_file() &&
            !CopyMissing(entry.path(), folder / entry.path().filename(), error))
            return false;
    // tvk.def records the demo's base path, the league file name without .lge, inside the program
    // folder.
    if (!WriteLastLeague(folder, folder / *demo)) {
        error = (folder / kSettingsFile).string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace tvk::core

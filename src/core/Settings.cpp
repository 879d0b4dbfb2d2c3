// Reading and writing tvk.def.
#include "core/Settings.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include "core/FileTransaction.h"
#include "platform/TextFile.h"

namespace tvk::core {

namespace fs = std::filesystem;

namespace {

// `base` relative to `appDir` when it lies inside it, else as it is.
fs::path StoredForm(const fs::path& appDir, const fs::path& base) {
    // Both paths are made absolute and canonical as far as they exist, so links and . or .. parts
    // do not hide that the league lies inside the folder. Any error keeps base as given.
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(fs::absolute(appDir, ec), ec);
    if (ec) return base;
    const fs::path league = fs::weakly_canonical(fs::absolute(base, ec), ec);
    if (ec) return base;
    const fs::path relative = league.lexically_relative(folder);
    // An empty result (no relative path can be formed), "." (base is the folder itself) or a
    // leading ".." (base is outside) keeps base as given. For example, folder /x/tvk and base
    // /x/tvk/nhl store nhl.
    if (relative.empty() || relative == "." || *relative.begin() == "..") return base;
    return relative;
}

}  // namespace

std::optional<fs::path> ReadLastLeague(const fs::path& appDir) {
    fs::path file = appDir / kSettingsFile;
    std::error_code ec;
    // No settings file means no last league. A file that exists but cannot be read throws instead.
    if (!fs::exists(file, ec)) return std::nullopt;
    std::optional<std::string> text = platform::ReadFileText(file);
    if (!text) throw std::runtime_error(file.string() + ": the file cannot be read");
    platform::DelimitedReader reader(*text);
    // Only the first field counts. A file with no field gives an empty path, returned as a value
    // and not as "no league".
    fs::path named(reader.Next().value_or(""));
    // A stored relative path is resolved against the program folder, the reverse of the relative
    // form StoredForm writes.
    if (!named.empty() && named.is_relative()) named = appDir / named;
    return named;
}

bool WriteLastLeague(const fs::path& appDir, const fs::path& base, std::string* reason) {
    // The reader ends an unquoted field at a comma and skips leading blanks.
    std::string content =
        platform::JoinLines({platform::DelimitedField(StoredForm(appDir, base).string())});
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(content.data()),
                                        content.size());
    return ReplaceFileWithBytes(appDir / kSettingsFile, bytes, reason);
}

void NoteLastLeague(const fs::path& appDir, const fs::path& base, platform::Ui& ui,
                    const std::string& title) {
    std::string reason;
    // Nothing is shown on success. Only a failure is reported, with its reason when one was given.
    if (WriteLastLeague(appDir, base, &reason)) return;
    ui.MessageBox("The settings file " + (appDir / kSettingsFile).string() +
                      " could not be written" + (reason.empty() ? "" : ": " + reason) + "." +
                      "\rThe league " + base.string() +
                      " is not affected, but the next start of TVK may not open it.",
                  title, platform::MsgIcon::Exclamation, platform::MsgButtons::OK);
}

void DeleteSettings(const fs::path& appDir) {
    std::error_code ec;
    // The error code is ignored, so a settings file that is already missing is not an error.
    fs::remove(appDir / kSettingsFile, ec);
}

}  // namespace tvk::core

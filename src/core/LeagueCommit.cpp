// Finishing or clearing away a league's interrupted save.
#include "core/LeagueCommit.h"

#include <string>
#include <string_view>
#include <system_error>

#include "core/CommitRecord.h"
#include "core/FileTransaction.h"
#include "core/LeagueFiles.h"

namespace tvk::core {

namespace fs = std::filesystem;

namespace {

// IsLeagueTempName also takes a temporary copy of the record itself, "<stem>.tvk-commit" plus
// kTempFileSuffix.
constexpr std::string_view kRecordExtension = "tvk-commit";

// True when `name` is "<stem>.<ext>" for one of the extensions of the league file set.
bool IsLeagueFileName(std::string_view name, std::string_view stem) {
    // The stem is compared with its case kept and at least one character must follow the dot; only
    // the extension is compared ignoring case, so for stem "lg" the name "lg.TMS" passes and
    // "LG.tms" does not.
    if (name.size() <= stem.size() + 1 || !name.starts_with(stem) || name[stem.size()] != '.')
        return false;
    std::string_view ext = name.substr(stem.size() + 1);
    for (const LeagueFileInfo& info : AllLeagueFiles())
        if (EqualsIgnoringCase(ext, info.extension)) return true;
    return false;
}

// True for the temporary files of the league's save: a league file's or the record's.
bool IsLeagueTempName(std::string_view name, std::string_view stem) {
    const std::string_view suffix = kTempFileSuffix;
    if (!name.ends_with(suffix)) return false;
    // Strips the suffix and tests what is left: "lg.ros.tvk-new" leaves "lg.ros", a league file
    // name.
    std::string_view file = name.substr(0, name.size() - suffix.size());
    return IsLeagueFileName(file, stem) ||
           file == std::string(stem) + "." + std::string(kRecordExtension);
}

}  // namespace

fs::path CommitRecordPath(const fs::path& base) {
    return WithExtension(base, kRecordExtension);
}

FileResult FinishInterruptedSave(const fs::path& base) {
    const std::string stem = base.filename().string();
    // The filter FinishCommit gets: a step qualifies only when its target is a league file name
    // and, for a replacement, its temporary file is exactly the target plus kTempFileSuffix.
    auto allowed = [&](const CommitStep& step) {
        if (!IsLeagueFileName(step.target, stem)) return false;
        return step.kind == CommitStep::Kind::Delete || step.temp == step.target + kTempFileSuffix;
    };
    FileResult finished = FinishCommit(CommitRecordPath(base), allowed);
    // Temporary files are swept only after the record's renames are finished, so none that the
    // record still names is removed first.
    if (!finished) return finished;
    const fs::path folder = base.has_parent_path() ? base.parent_path() : fs::path(".");
    std::error_code ec;
    // A folder that cannot be listed sets ec and leaves the loop empty, so nothing is swept and
    // the result is still Ok.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        std::error_code typeError;
        // Only regular files are removed; a folder that bears a temporary name is left as it is.
        if (!IsLeagueTempName(name, stem) || !entry.is_regular_file(typeError)) continue;
        std::error_code removeError;
        fs::remove(entry.path(), removeError);
        // Stops at the first file that cannot be removed; the ones removed before it stay removed.
        if (removeError) return FileResult::Failed(entry.path(), removeError.message());
    }
    return FileResult::Ok();
}

}  // namespace tvk::core

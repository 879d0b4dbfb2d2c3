// The loaded league's lock.
#include "core/LeagueLock.h"

#include <cerrno>
#include <system_error>

#include "core/LeagueFiles.h"

namespace tvk::core {

namespace fs = std::filesystem;
using platform::FileLock;
using platform::LockResult;

namespace {

// Errors that mean the lock file cannot be made in the league's folder.
bool CannotCreateHere(int error) {
    // Only these errors send Acquire to the league record fallback; any other failure except
    // ENOENT is returned to the caller as it came.
    return error == EACCES || error == EPERM || error == EROFS;
}

}  // namespace

// Release comes first, so the lock of the league held before is gone even when this attempt fails,
// and base_ then stays empty.
LockResult LeagueLock::Acquire(const fs::path& base) {
    Release();
    const fs::path lockFile = WithExtension(base, kLeagueLockExtension);
    LockResult result = lock_.Acquire(lockFile, FileLock::Mode::CreateAndRemove);
    if (result.outcome == LockResult::Outcome::Failed && CannotCreateHere(result.error)) {
        const fs::path record = FindLeagueFile(base, LeagueFile::Lge);
        result = lock_.Acquire(record, FileLock::Mode::ExistingFile);
        // When neither the lock file nor the league record can be had, Acquired is returned while
        // nothing is held and base_ stays empty, so Holds stays false.
        if (result.outcome == LockResult::Outcome::Failed && result.error == ENOENT)
            return {LockResult::Outcome::Acquired, record, {}, 0};
    } else if (result.outcome == LockResult::Outcome::Failed && result.error == ENOENT) {
        // The league's folder does not exist: there is nothing to protect.
        return {LockResult::Outcome::Acquired, lockFile, {}, 0};
    }
    if (result.Acquired()) base_ = base;
    return result;
}

void LeagueLock::Release() {
    lock_.Release();
    base_.clear();
}

bool LeagueLock::Holds(const fs::path& base) const {
    if (!Held()) return false;
    // Another spelling of the same base still counts when its lock file or its league record is
    // the very file locked; an error, such as a missing file, makes equivalent false.
    if (base == base_) return true;
    std::error_code ec;
    const fs::path lockFile = WithExtension(base, kLeagueLockExtension);
    if (fs::equivalent(lockFile, lock_.Path(), ec)) return true;
    return fs::equivalent(FindLeagueFile(base, LeagueFile::Lge), lock_.Path(), ec);
}

std::string OpenElsewhereText(const fs::path& base, const std::string& action) {
    return "The league " + base.string() + " is open in another copy of TVK.\r" + "It cannot be " +
           action + " here until that copy loads another league or closes.";
}

}  // namespace tvk::core

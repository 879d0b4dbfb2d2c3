// The instance lock: a file lock on tvk.lock that stays in the program folder.
#include "platform/InstanceLock.h"

namespace tvk::platform {

LockResult InstanceLock::Acquire(const std::filesystem::path& folder) {
    if (Held()) return {LockResult::Outcome::Acquired, lock_.Path(), {}, 0};
    return lock_.Acquire(folder / kFileName, FileLock::Mode::CreateAndKeep);
}

}  // namespace tvk::platform

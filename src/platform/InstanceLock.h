// The single-instance test: a lock file in the program folder, held for as long as the program
// runs, so that a second copy does not work on the same working copies.
#pragma once

#include <filesystem>

#include "platform/FileLock.h"

namespace tvk::platform {

class InstanceLock {
public:
    static constexpr const char* kFileName = "tvk.lock";

    // Creates the lock file in `folder` when missing and takes it. HeldElsewhere when another
    // process, or another InstanceLock of this one, holds it; Failed, naming the file and the
    // reason, when the file cannot be opened or locked (a folder that cannot be written, a folder
    // or a link of that name).
    LockResult Acquire(const std::filesystem::path& folder);
    // Lets go of the lock (also done when the object goes). The file stays.
    void Release() { lock_.Release(); }
    bool Held() const { return lock_.Held(); }

private:
    FileLock lock_;
};

}  // namespace tvk::platform

// The single-instance test: a lock file in the program folder, held for as long as the program
// runs, so that a second copy does not work on the same working copies.
#pragma once

#include <filesystem>

namespace tvk::platform {

class InstanceLock {
public:
    static constexpr const char* kFileName = "tvk.lock";

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Creates the lock file in `folder` when missing and takes it. False when another process, or
    // another InstanceLock of this one, holds it, or when the file cannot be opened.
    bool Acquire(const std::filesystem::path& folder);
    // Lets go of the lock (also done when the object goes). The file stays.
    void Release();
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace tvk::platform

// Flushes to the disk, and the watch that lists them.
#include "core/DiskFlush.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace tvk::core {

namespace {

// Each thread sees only its own innermost watch, and the pointer is null while no watch exists.
thread_local FlushWatch* watching = nullptr;

}  // namespace

// Each new watch saves the one it hides and becomes the innermost. The destructor restores it, so
// watches must end in the reverse order of their creation.
FlushWatch::FlushWatch() : outer_(watching) {
    watching = this;
}

FlushWatch::~FlushWatch() {
    watching = outer_;
}

bool FlushWatch::Failing(const Failures& failures, const std::filesystem::path& path) {
    for (const auto& [failing, error] : failures)
        if (failing == path) {
            // The first entry whose path compares equal decides the errno.
            errno = error;
            return true;
        }
    return false;
}

int OpenToFlush(const std::filesystem::path& path, int flags) {
    // A listed failure returns -1 without calling open(2).
    if (watching != nullptr && FlushWatch::Failing(watching->failingOpens_, path)) return -1;
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | flags);
}

int LookUpToFlush(const std::filesystem::path& path, struct stat& info) {
    if (watching != nullptr && FlushWatch::Failing(watching->failingLookUps_, path)) return -1;
    return ::lstat(path.c_str(), &info);
}

bool FlushToDisk(int fd, const std::filesystem::path& path) {
    if (watching != nullptr) {
        // The path is listed before the failure check, so failed flushes also appear in
        // `Flushed()`.
        watching->flushed_.push_back(path);
        if (FlushWatch::Failing(watching->failing_, path)) return false;
    }
    return ::fsync(fd) == 0;
}

bool FlushFileSystemToDisk(int fd, const std::filesystem::path& path) {
    if (watching != nullptr) {
        watching->fileSystems_.push_back(path);
        if (FlushWatch::Failing(watching->failing_, path)) return false;
    }
    return ::syncfs(fd) == 0;
}

}  // namespace tvk::core

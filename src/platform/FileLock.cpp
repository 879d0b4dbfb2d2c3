// Exclusive flock on a file, with the check that a lock file deleted by its last holder is not
// the one taken.
#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace tvk::platform {

namespace {

constexpr int kAttempts = 100;

LockResult Failure(const std::filesystem::path& path, int error) {
    return {LockResult::Outcome::Failed, path, std::strerror(error), error};
}

// The failure of an open refused because a link stands at the name.
LockResult LinkRefused(const std::filesystem::path& path) {
    return {LockResult::Outcome::Failed, path,
            "A link stands at that name, and TVK takes its lock only on a file of its own.", ELOOP};
}

bool IsLink(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// True when `fd` is still the file that stands under `path`.
bool StillNamed(int fd, const std::filesystem::path& path) {
    struct stat open {};
    struct stat named {};
    if (::fstat(fd, &open) != 0 || ::stat(path.c_str(), &named) != 0) return false;
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

}  // namespace

FileLock::~FileLock() {
    Release();
}

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), remove_(other.remove_), path_(std::move(other.path_)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        remove_ = other.remove_;
        path_ = std::move(other.path_);
    }
    return *this;
}

LockResult FileLock::Acquire(const std::filesystem::path& path, Mode mode) {
    Release();
    // A lock file that may be created is never opened through a link: a link planted at its name
    // would have the open create (or lock) whatever file it names.
    const int flags = mode == Mode::ExistingFile ? O_RDONLY | O_CLOEXEC
                                                 : O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int fd = ::open(path.c_str(), flags, 0644);
        if (fd < 0) {
            const int error = errno;
            if (error == ELOOP && IsLink(path)) return LinkRefused(path);
            return Failure(path, error);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) return {LockResult::Outcome::HeldElsewhere, path, {}, 0};
            return Failure(path, error);
        }
        // A holder that deletes its lock file does so before letting go: a file no longer under
        // the name was taken too late, and the one under the name now is tried instead.
        if (mode != Mode::CreateAndRemove || StillNamed(fd, path)) {
            fd_ = fd;
            remove_ = mode == Mode::CreateAndRemove;
            path_ = path;
            return {LockResult::Outcome::Acquired, path, {}, 0};
        }
        ::close(fd);
    }
    return {LockResult::Outcome::HeldElsewhere, path, {}, 0};
}

void FileLock::Release() {
    if (fd_ < 0) return;
    // Deleted while still held, so that whoever takes the name next makes a new file; a file put
    // under the name by someone else is not ours to delete.
    if (remove_ && StillNamed(fd_, path_)) ::unlink(path_.c_str());
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

}  // namespace tvk::platform

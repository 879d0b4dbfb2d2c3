// An exclusive advisory lock on a file (flock), taken without waiting. The lock belongs to the
// open file, so two holders in one process exclude each other as two processes do, and the
// system lets go of it when the process ends, however it ends.
#pragma once

#include <filesystem>
#include <string>

namespace tvk::platform {

struct LockResult {
    enum class Outcome {
        Acquired,
        HeldElsewhere,  // another holder has the lock
        Failed,         // the file could not be opened or locked: see `file` and `reason`
    };
    Outcome outcome = Outcome::Acquired;
    std::filesystem::path file;
    std::string reason;
    int error = 0;  // the system's error number of a failure

    bool Acquired() const { return outcome == Outcome::Acquired; }
};

class FileLock {
public:
    // How the lock file is opened, and what happens to it when the lock is let go.
    enum class Mode {
        CreateAndKeep,    // created when missing; stays
        CreateAndRemove,  // created when missing; deleted by the holder when it lets go
        ExistingFile,     // an existing file, opened for reading only; stays
    };

    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock of `path` (letting go of one held before). A file of CreateAndRemove that
    // its holder deletes while this one waits for it is not taken: the lock is taken on the file
    // that stands under the name. In the modes that create the file, a link at `path` (to a file
    // or to nothing) is refused, Failed with a reason that says so: nothing is opened or created
    // where it points.
    LockResult Acquire(const std::filesystem::path& path, Mode mode);
    // Lets go of the lock (also done when the object goes).
    void Release();

    bool Held() const { return fd_ >= 0; }
    const std::filesystem::path& Path() const { return path_; }

private:
    int fd_ = -1;
    bool remove_ = false;
    std::filesystem::path path_;
};

}  // namespace tvk::platform

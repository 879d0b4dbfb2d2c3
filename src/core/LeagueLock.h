// The lock on the loaded league: held from its load until another league is loaded or the program
// ends, so that a second program, whatever its program folder, does not load the same league and
// save over its games. The lock is on a file beside the league's files (<base>.lck) that no save
// renames; in a folder where that file cannot be made, on the league record file itself, which
// no save can replace there either.
#pragma once

#include <filesystem>
#include <string>

#include "platform/FileLock.h"

namespace tvk::core {

inline constexpr const char* kLeagueLockExtension = "lck";

class LeagueLock {
public:
    LeagueLock() = default;
    LeagueLock(LeagueLock&&) noexcept = default;
    LeagueLock& operator=(LeagueLock&&) noexcept = default;
    // The lock belongs to its holder, not to the league state's value: a copy of a state holds no
    // lock, and a state given another's value keeps the lock it holds.
    LeagueLock(const LeagueLock&) {}
    LeagueLock& operator=(const LeagueLock&) { return *this; }

    // Takes the lock of the league of base path `base`. HeldElsewhere when another program (or
    // another LeagueLock) holds it. When the league has no league record file and the lock file
    // cannot be made, nothing is locked and the result is Acquired: the load then reports the
    // missing files. A link at the lock file's name is refused (Failed, naming the lock file).
    platform::LockResult Acquire(const std::filesystem::path& base);
    // Lets go of the lock (also done when the object goes).
    void Release();

    bool Held() const { return lock_.Held(); }
    // True when this object holds the lock of the league of base path `base`.
    bool Holds(const std::filesystem::path& base) const;
    const std::filesystem::path& Base() const { return base_; }

private:
    platform::FileLock lock_;
    std::filesystem::path base_;
};

// The message of a league that another program has open.
std::string OpenElsewhereText(const std::filesystem::path& base, const std::string& action);

}  // namespace tvk::core

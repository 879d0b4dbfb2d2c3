// The single-instance lock file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/InstanceLock.h"
#include "support/TempDir.h"

namespace tvk::platform {
namespace {

// Whether a child process can take the lock of `folder`.
bool OtherProcessAcquires(const std::filesystem::path& folder) {
    const pid_t pid = fork();
    if (pid == 0) {
        InstanceLock lock;
        _exit(lock.Acquire(folder).Acquired() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(InstanceLock, OnlyOneHolderAtATime) {
    testing::TempDir dir;
    InstanceLock first;
    ASSERT_TRUE(first.Acquire(dir.Path()).Acquired());
    EXPECT_TRUE(std::filesystem::exists(dir / InstanceLock::kFileName));

    InstanceLock second;
    EXPECT_EQ(second.Acquire(dir.Path()).outcome, LockResult::Outcome::HeldElsewhere);
    EXPECT_FALSE(second.Held());
    EXPECT_FALSE(OtherProcessAcquires(dir.Path()));

    first.Release();
    EXPECT_TRUE(OtherProcessAcquires(dir.Path()));
    EXPECT_TRUE(second.Acquire(dir.Path()).Acquired());
    EXPECT_TRUE(std::filesystem::exists(dir / InstanceLock::kFileName));
}

// A lock file that cannot be opened is a failure naming the file and the reason, never "held by
// another copy".
TEST(InstanceLock, GoesWithItsObjectAndFailsOnAFileItCannotOpen) {
    testing::TempDir dir;
    {
        InstanceLock lock;
        ASSERT_TRUE(lock.Acquire(dir.Path()).Acquired());
    }
    InstanceLock again;
    EXPECT_TRUE(again.Acquire(dir.Path()).Acquired());

    // A link at the lock file's name is refused whether it names a file or nothing: the file it
    // names is neither written nor created.
    const char* const kLink =
        "A link stands at that name, and TVK takes its lock only on a file of its own.";
    const std::filesystem::path someFile = dir / "some file", nothing = dir / "nothing";
    testing::WriteFileBytes(someFile, "kept");
    struct Case {
        std::filesystem::path folder;
        const char* reason;
        std::filesystem::path linkTo;  // the lock file is a link to this, unless empty
    };
    std::filesystem::create_directories(dir / "taken" / InstanceLock::kFileName);
    for (const Case& c :
         {Case{dir / "missing", "No such file or directory", {}},
          Case{dir / "taken", "Is a directory", {}}, Case{dir / "linked", kLink, someFile},
          Case{dir / "dangling", kLink, nothing}}) {
        if (!c.linkTo.empty()) {
            std::filesystem::create_directories(c.folder);
            std::filesystem::create_symlink(c.linkTo, c.folder / InstanceLock::kFileName);
        }
        InstanceLock lock;
        const LockResult result = lock.Acquire(c.folder);
        EXPECT_EQ(result.outcome, LockResult::Outcome::Failed) << c.folder;
        EXPECT_EQ(result.file, c.folder / InstanceLock::kFileName);
        EXPECT_EQ(result.reason, c.reason);
        EXPECT_FALSE(lock.Held());
    }
    EXPECT_EQ(testing::ReadFileBytes(someFile), "kept");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(nothing)));
}

}  // namespace
}  // namespace tvk::platform

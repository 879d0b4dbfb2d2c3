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
        _exit(lock.Acquire(folder) ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(InstanceLock, OnlyOneHolderAtATime) {
    testing::TempDir dir;
    InstanceLock first;
    ASSERT_TRUE(first.Acquire(dir.Path()));
    EXPECT_TRUE(std::filesystem::exists(dir / InstanceLock::kFileName));

    InstanceLock second;
    EXPECT_FALSE(second.Acquire(dir.Path()));
    EXPECT_FALSE(second.Held());
    EXPECT_FALSE(OtherProcessAcquires(dir.Path()));

    first.Release();
    EXPECT_TRUE(OtherProcessAcquires(dir.Path()));
    EXPECT_TRUE(second.Acquire(dir.Path()));
}

TEST(InstanceLock, GoesWithItsObjectAndFailsOnAMissingFolder) {
    testing::TempDir dir;
    {
        InstanceLock lock;
        ASSERT_TRUE(lock.Acquire(dir.Path()));
    }
    InstanceLock again;
    EXPECT_TRUE(again.Acquire(dir.Path()));

    InstanceLock nowhere;
    EXPECT_FALSE(nowhere.Acquire(dir / "missing"));
}

}  // namespace
}  // namespace tvk::platform

// Flushing a file or a folder to the disk, the one place where core's file code does it, and a
// watch that lets a test see every flush made on its thread.
#pragma once

#include <filesystem>
#include <vector>

namespace tvk::core {

// Flushes the open file or folder `fd` (named `path`) to the disk (fsync). False on failure,
// with errno set.
bool FlushToDisk(int fd, const std::filesystem::path& path);

// While a watch lasts, every FlushToDisk on its thread is listed in it, in order, whether it
// succeeded or not. Watches nest: the innermost one is told. Tests use it to show which files a
// step flushes, and that a step flushes none.
class FlushWatch {
public:
    FlushWatch();
    ~FlushWatch();
    FlushWatch(const FlushWatch&) = delete;
    FlushWatch& operator=(const FlushWatch&) = delete;

    const std::vector<std::filesystem::path>& Flushed() const { return flushed_; }

private:
    friend bool FlushToDisk(int fd, const std::filesystem::path& path);
    FlushWatch* outer_;
    std::vector<std::filesystem::path> flushed_;
};

}  // namespace tvk::core

// Flushing a file, a folder or a whole file system to the disk, the one place where core's file
// code does it, and a watch that lets a test see every flush made on its thread.
#pragma once

#include <filesystem>
#include <vector>

namespace tvk::core {

// Flushes the open file or folder `fd` (named `path`) to the disk (fsync). False on failure,
// with errno set.
bool FlushToDisk(int fd, const std::filesystem::path& path);
// Flushes everything of the file system that holds the open file or folder `fd` (named `path`)
// to the disk (syncfs). False on failure, with errno set.
bool FlushFileSystemToDisk(int fd, const std::filesystem::path& path);

// While a watch lasts, every flush on its thread is listed in it, in order, whether it succeeded
// or not. Watches nest: the innermost one is told. Tests use it to show which files a step
// flushes, and that a step flushes none, and to make the flush of one file fail as a failing disk
// would (EIO).
class FlushWatch {
public:
    FlushWatch();
    ~FlushWatch();
    FlushWatch(const FlushWatch&) = delete;
    FlushWatch& operator=(const FlushWatch&) = delete;

    // The files and folders flushed (FlushToDisk).
    const std::vector<std::filesystem::path>& Flushed() const { return flushed_; }
    // The file systems flushed whole (FlushFileSystemToDisk), each named as it was given.
    const std::vector<std::filesystem::path>& FileSystems() const { return fileSystems_; }
    // Every later flush of `path` fails, and so does every flush of a whole file system made
    // through `path`.
    void Fail(const std::filesystem::path& path) { failing_.push_back(path); }

private:
    friend bool FlushToDisk(int fd, const std::filesystem::path& path);
    friend bool FlushFileSystemToDisk(int fd, const std::filesystem::path& path);
    bool Failing(const std::filesystem::path& path) const;
    FlushWatch* outer_;
    std::vector<std::filesystem::path> flushed_;
    std::vector<std::filesystem::path> fileSystems_;
    std::vector<std::filesystem::path> failing_;
};

}  // namespace tvk::core

// Flushing a file, a folder or a whole file system to the disk, the one place where core's file
// code does it, and a watch that lets a test see every flush made on its thread.
#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <utility>
#include <vector>

namespace tvk::core {

// Flushes the open file or folder `fd` (named `path`) to the disk (fsync). False on failure,
// with errno set.
bool FlushToDisk(int fd, const std::filesystem::path& path);
// Flushes everything of the file system that holds the open file or folder `fd` (named `path`)
// to the disk (syncfs). False on failure, with errno set.
bool FlushFileSystemToDisk(int fd, const std::filesystem::path& path);

// Opens the file or folder `path` to flush it: open(2) with O_RDONLY | O_CLOEXEC | O_NONBLOCK and
// `flags`. The descriptor, or -1 with errno set.
int OpenToFlush(const std::filesystem::path& path, int flags);
// What stands at `path` (lstat(2)) before a flush decides whether it is the file to flush. 0, or
// -1 with errno set.
int LookUpToFlush(const std::filesystem::path& path, struct stat& info);

// While a watch lasts, every flush on its thread is listed in it, in order, whether it succeeded
// or not. Watches nest: the innermost one is told. Tests use it to show which files a step
// flushes, and that a step flushes none, and to make the flush of one file fail as a failing disk
// would (EIO), or its opening and look-up fail with an error of their choice.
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
    void Fail(const std::filesystem::path& path) { failing_.emplace_back(path, EIO); }
    // Every later OpenToFlush of `path` fails with errno `error`.
    void FailOpen(const std::filesystem::path& path, int error) {
        failingOpens_.emplace_back(path, error);
    }
    // Every later LookUpToFlush of `path` fails with errno `error`.
    void FailLookUp(const std::filesystem::path& path, int error) {
        failingLookUps_.emplace_back(path, error);
    }

private:
    using Failures = std::vector<std::pair<std::filesystem::path, int>>;
    friend bool FlushToDisk(int fd, const std::filesystem::path& path);
    friend bool FlushFileSystemToDisk(int fd, const std::filesystem::path& path);
    friend int OpenToFlush(const std::filesystem::path& path, int flags);
    friend int LookUpToFlush(const std::filesystem::path& path, struct stat& info);
    // True, with errno set to its error, when `failures` names `path`.
    static bool Failing(const Failures& failures, const std::filesystem::path& path);
    FlushWatch* outer_;
    std::vector<std::filesystem::path> flushed_;
    std::vector<std::filesystem::path> fileSystems_;
    Failures failing_;  // flushes, as a failing disk fails them
    Failures failingOpens_;
    Failures failingLookUps_;
};

}  // namespace tvk::core

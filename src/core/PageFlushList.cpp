// The list of pages written since the last save, flushed by the save.
#include "core/PageFlushList.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <unordered_set>

#include "core/DiskFlush.h"

namespace tvk::core {

namespace {

namespace fs = std::filesystem;

fs::path FolderOf(const fs::path& page) {
    return page.has_parent_path() ? page.parent_path() : fs::path(".");
}

// True when nothing stands at a path any more: the error of an open or look-up that found no
// file there, or found a file where a folder of the path was.
bool NothingThere(int error) {
    return error == ENOENT || error == ENOTDIR;
}

// Opens the file or folder at `path` for a flush; -1 with `gone` set when nothing is there, -1
// with `reason` set when it cannot be opened.
int OpenForFlush(const fs::path& path, int extraFlags, bool& gone, std::string& reason) {
    const int fd = OpenToFlush(path, extraFlags);
    gone = fd < 0 && NothingThere(errno);
    if (fd < 0 && !gone) reason = std::strerror(errno);
    return fd;
}

// Flushes the folder at `path`; true when done or when nothing is there any more.
bool FlushFolderIfThere(const fs::path& path, std::string& reason) {
    bool gone = false;
    const int fd = OpenForFlush(path, O_DIRECTORY, gone, reason);
    if (fd < 0) return gone;
    const bool flushed = FlushToDisk(fd, path);
    if (!flushed) reason = std::strerror(errno);
    ::close(fd);
    return flushed;
}

// True when `info` is the page the program wrote as `written`.
bool IsWrittenPage(const struct stat& info, FileId written) {
    return S_ISREG(info.st_mode) && FileIdOf(info) == written;
}

// Flushes the page at `path`, written as the file `written`; true when done, and when the page
// there is no longer that file (deleted, or replaced by another file, a link or a folder).
bool FlushPageIfThere(const fs::path& path, FileId written, std::string& reason) {
    const int fd = OpenToFlush(path, O_NOFOLLOW);
    if (fd < 0) {
        const int error = errno;
        if (NothingThere(error)) return true;
        // A page that cannot be opened is passed over only when what stands at its name is seen
        // to be another file (a link refused by O_NOFOLLOW among them); any other failure, of the
        // open or of the look-up, fails the save.
        struct stat info {};
        if (LookUpToFlush(path, info) == 0 ? !IsWrittenPage(info, written) : NothingThere(errno))
            return true;
        reason = std::strerror(error);
        return false;
    }
    struct stat info {};
    bool flushed = ::fstat(fd, &info) == 0;
    if (flushed && IsWrittenPage(info, written)) flushed = FlushToDisk(fd, path);
    if (!flushed) reason = std::strerror(errno);
    ::close(fd);
    return flushed;
}

}  // namespace

PageFlushList& PageFlushList::operator=(const PageFlushList& other) {
    if (this != &other)
        for (const fs::path& page : other.pages_)
            if (files_.emplace(page.native(), other.files_.at(page.native())).second)
                pages_.push_back(page);
    return *this;
}

void PageFlushList::Add(const fs::path& page, FileId written) {
    if (files_.insert_or_assign(page.native(), written).second) pages_.push_back(page);
}

FileResult PageFlushList::Flush() {
    FileResult flushed = pages_.size() > kOneByOne ? FlushFileSystems() : FlushOneByOne();
    if (flushed) {
        pages_.clear();
        files_.clear();
    }
    return flushed;
}

FileResult PageFlushList::FlushOneByOne() const {
    std::vector<fs::path> folders;
    std::unordered_set<std::string> seen;
    std::string reason;
    for (const fs::path& page : pages_) {
        if (!FlushPageIfThere(page, files_.at(page.native()), reason))
            return FileResult::Failed(page, "the page cannot be flushed to the disk: " + reason);
        fs::path folder = FolderOf(page);
        if (seen.insert(folder.native()).second) folders.push_back(std::move(folder));
    }
    for (const fs::path& folder : folders)
        if (!FlushFolderIfThere(folder, reason))
            return FileResult::Failed(folder,
                                      "the folder cannot be flushed to the disk: " + reason);
    return FileResult::Ok();
}

FileResult PageFlushList::FlushFileSystems() const {
    std::unordered_set<std::string> folders;
    std::unordered_set<dev_t> devices;
    for (const fs::path& page : pages_) {
        const fs::path folder = FolderOf(page);
        if (!folders.insert(folder.native()).second) continue;
        bool gone = false;
        std::string reason;
        const int fd = OpenForFlush(folder, O_DIRECTORY, gone, reason);
        if (fd < 0) {
            if (gone) continue;
            return FileResult::Failed(folder,
                                      "the folder cannot be flushed to the disk: " + reason);
        }
        struct stat info {};
        bool flushed = ::fstat(fd, &info) == 0;
        if (flushed && devices.insert(info.st_dev).second)
            flushed = FlushFileSystemToDisk(fd, folder);
        if (!flushed) reason = std::strerror(errno);
        ::close(fd);
        if (!flushed)
            return FileResult::Failed(folder, "the pages cannot be flushed to the disk: " + reason);
    }
    return FileResult::Ok();
}

}  // namespace tvk::core

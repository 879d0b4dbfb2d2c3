// The list of pages written since the last save, flushed by the save.
#include "core/PageFlushList.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/DiskFlush.h"

namespace tvk::core {

namespace {

namespace fs = std::filesystem;

// Flushes the file or folder at `path`; true when done or when nothing is there any more.
bool FlushIfThere(const fs::path& path, int extraFlags, std::string& reason) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | extraFlags);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return true;
        reason = std::strerror(errno);
        return false;
    }
    const bool flushed = FlushToDisk(fd, path);
    if (!flushed) reason = std::strerror(errno);
    ::close(fd);
    return flushed;
}

}  // namespace

PageFlushList& PageFlushList::operator=(const PageFlushList& other) {
    if (this != &other)
        for (const fs::path& page : other.pages_) Add(page);
    return *this;
}

void PageFlushList::Add(const fs::path& page) {
    if (listed_.insert(page.native()).second) pages_.push_back(page);
}

FileResult PageFlushList::Flush() {
    std::vector<fs::path> folders;
    std::unordered_set<std::string> seen;
    std::string reason;
    for (const fs::path& page : pages_) {
        if (!FlushIfThere(page, 0, reason))
            return FileResult::Failed(page, "the page cannot be flushed to the disk: " + reason);
        fs::path folder = page.has_parent_path() ? page.parent_path() : fs::path(".");
        if (seen.insert(folder.native()).second) folders.push_back(std::move(folder));
    }
    for (const fs::path& folder : folders)
        if (!FlushIfThere(folder, O_DIRECTORY, reason))
            return FileResult::Failed(folder,
                                      "the folder cannot be flushed to the disk: " + reason);
    pages_.clear();
    listed_.clear();
    return FileResult::Ok();
}

}  // namespace tvk::core

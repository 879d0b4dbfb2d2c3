// Record files kept open during a run.
#include "core/records/OpenRecordFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tvk::core {

namespace {

// Writes all of `bytes` at `offset`; false on an error.
bool WriteAllAt(int fd, const std::uint8_t* bytes, std::size_t count, std::uintmax_t offset) {
    while (count > 0) {
        const ssize_t done = ::pwrite(fd, bytes, count, static_cast<off_t>(offset));
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        bytes += done;
        count -= static_cast<std::size_t>(done);
        offset += static_cast<std::uintmax_t>(done);
    }
    return true;
}

}  // namespace

std::unique_ptr<HeldFile> HeldFile::Open(const std::filesystem::path& path) {
    // A link at the name is not followed: the run writes no file but the working copy itself.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    std::vector<std::uint8_t> bytes;
    bool read = ::fstat(fd, &info) == 0;
    if (read) {
        bytes.resize(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)));
        std::size_t got = 0;
        while (read && got < bytes.size()) {
            const ssize_t n =
                ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) read = false;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        bytes.resize(got);  // a file that shrank meanwhile ends where the reading ended
    }
    if (!read) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<HeldFile>(new HeldFile(fd, std::move(bytes)));
}

HeldFile::~HeldFile() {
    ::close(fd_);
}

void HeldFile::Read(std::uintmax_t offset, std::span<std::uint8_t> out) const {
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    if (offset >= bytes_.size()) return;
    const std::size_t n = std::min<std::uintmax_t>(out.size(), bytes_.size() - offset);
    std::memcpy(out.data(), bytes_.data() + offset, n);
}

bool HeldFile::Write(std::uintmax_t offset, std::span<const std::uint8_t> bytes,
                     std::size_t recordLength) {
    const std::uintmax_t size = bytes_.size();
    const std::uintmax_t end = offset + bytes.size();
    const std::size_t unit = std::max<std::size_t>(recordLength, 1);
    // The span [from, to) to write.
    std::uintmax_t from = end, to = offset;
    if (offset > size) {
        from = size;  // the records between the old end and this one, as zero bytes
        to = end;
    } else {
        for (std::uintmax_t at = offset; at < end; at += unit) {
            const std::uintmax_t n = std::min<std::uintmax_t>(unit, end - at);
            const bool same =
                at + n <= size && std::memcmp(bytes_.data() + at, bytes.data() + (at - offset),
                                              static_cast<std::size_t>(n)) == 0;
            if (same) continue;
            from = std::min(from, at);
            to = at + n;
        }
    }
    if (from >= to) return true;

    bool written = false;
    if (from >= offset) {
        written = WriteAllAt(fd_, bytes.data() + (from - offset),
                             static_cast<std::size_t>(to - from), from);
    } else {
        std::vector<std::uint8_t> gap(static_cast<std::size_t>(offset - from), 0);
        gap.insert(gap.end(), bytes.begin(), bytes.end());
        written = WriteAllAt(fd_, gap.data(), gap.size(), from);
    }
    if (!written) return false;
    if (end > size) bytes_.resize(static_cast<std::size_t>(end), 0);
    std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
    return true;
}

HeldFile* OpenRecordFiles::Find(const std::filesystem::path& path) {
    if (!Active()) return nullptr;
    auto it = files_.find(path.native());
    if (it != files_.end()) return it->second.get();
    std::unique_ptr<HeldFile> file = HeldFile::Open(path);
    if (!file) return nullptr;
    return files_.emplace(path.native(), std::move(file)).first->second.get();
}

void OpenRecordFiles::Close(const std::filesystem::path& path) {
    files_.erase(path.native());
}

}  // namespace tvk::core

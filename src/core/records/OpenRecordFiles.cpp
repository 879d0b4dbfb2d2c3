// Record files kept open during a run, the logs it appends to and the files it reads once.
#include "core/records/OpenRecordFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/TextFile.h"

namespace tvk::core {

namespace {

// Writes all of `bytes` at `offset`; false on an error.
bool WriteAllAt(int fd, const std::uint8_t* bytes, std::size_t count, std::uintmax_t offset) {
    // pwrite may write fewer bytes than asked, so the pointer, the count and the file offset all
    // advance by what was written, and the next call carries on from there. An interrupted call is
    // retried. A return of 0 counts as failure, so the loop cannot spin forever on a write that
    // makes no progress.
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

// The whole content of a regular file; nullopt when there is none or it cannot be read.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path) {
    // O_NONBLOCK keeps the open from waiting on a FIFO or other special file at the name. The
    // fstat check below then turns down anything that is not a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> text;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // The buffer starts at the size fstat reported, with a negative size taken as 0. For a
        // 100-byte file, the first read fills it. The buffer then grows to 4196 and the next read
        // returns 0. The break ends the loop, and the text is cut back to 100.
        text.emplace(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)), '\0');
        std::size_t got = 0;
        for (;;) {
            if (got == text->size()) text->resize(got + 4096);  // a file that grew meanwhile
            const ssize_t n = ::read(fd, text->data() + got, text->size() - got);
            if (n < 0 && errno == EINTR) continue;
            // A read error drops everything read so far, so the caller gets nullopt and never a
            // partial file.
            if (n < 0) text.reset();
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (text) text->resize(got);
    }
    ::close(fd);
    return text;
}

}  // namespace

std::unique_ptr<HeldFile> HeldFile::Open(const std::filesystem::path& path) {
    // A link at the name is not followed: the run writes no file but the working copy itself.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    // A missing file, a link, or a file that cannot be opened for writing gives null. Find then
    // returns null, and the caller opens the file the ordinary way.
    if (fd < 0) return nullptr;
    struct stat info {};
    std::vector<std::uint8_t> bytes;
    // pread reads at the explicit offset `got`, so the descriptor's file position is never relied
    // on or moved.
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
    // The constructor is private, so the object is built with new here rather than through
    // make_unique.
    return std::unique_ptr<HeldFile>(new HeldFile(fd, std::move(bytes)));
}

HeldFile::~HeldFile() {
    ::close(fd_);
}

void HeldFile::Read(std::uintmax_t offset, std::span<std::uint8_t> out) const {
    // n is what the copy actually holds from offset on. For 10 held bytes, offset 8 and a 6-byte
    // out, n is 2, and the other 4 bytes of out become zero. An offset at or past the end gives
    // all zeros.
    const std::size_t n =
        offset >= bytes_.size() ? 0 : std::min<std::uintmax_t>(out.size(), bytes_.size() - offset);
    if (n > 0) std::memcpy(out.data(), bytes_.data() + offset, n);
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end(), std::uint8_t{0});
}

bool HeldFile::Write(std::uintmax_t offset, std::span<const std::uint8_t> bytes,
                     std::size_t recordLength) {
    const std::uintmax_t size = bytes_.size();
    const std::uintmax_t end = offset + bytes.size();
    // A record length of 0 is taken as 1, so the loop below always advances.
    const std::size_t unit = std::max<std::size_t>(recordLength, 1);
    // The span [from, to) to write.
    std::uintmax_t from = end, to = offset;
    // Past the old end, everything from the old end to the new end is written: the gap first as
    // zeros, then the new bytes.
    if (offset > size) {
        from = size;  // the records between the old end and this one, as zero bytes
        to = end;
    } else {
        // Each record is compared with the held copy, and a record reaching past the old end
        // always counts as differing. With unit 13, offset 26 and 39 bytes, where only the middle
        // record differs, from is 39 and to is 52. Unchanged records between the first and last
        // differing ones are rewritten too.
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
    // from is below offset only in the past-the-end case, where the zero gap has to go before the
    // new bytes in one write.
    if (from >= offset) {
        written = WriteAllAt(fd_, bytes.data() + (from - offset),
                             static_cast<std::size_t>(to - from), from);
    } else {
        std::vector<std::uint8_t> gap(static_cast<std::size_t>(offset - from), 0);
        gap.insert(gap.end(), bytes.begin(), bytes.end());
        written = WriteAllAt(fd_, gap.data(), gap.size(), from);
    }
    // On failure the held copy is left as it was.
    if (!written) return false;
    // The held copy grows with zeros, which matches the zero gap written to the file, before the
    // new bytes are copied in.
    if (end > size) bytes_.resize(static_cast<std::size_t>(end), 0);
    std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
    return true;
}

HeldFile* OpenRecordFiles::Find(const std::filesystem::path& path) {
    // An inactive table holds no files at all, so every caller falls back to one open per access.
    if (!Active()) return nullptr;
    // Entries are keyed by the path's native string, so two spellings of one file get separate
    // entries.
    auto it = files_.find(path.native());
    if (it != files_.end()) return it->second.get();
    std::unique_ptr<HeldFile> file = HeldFile::Open(path);
    // A failed open is not remembered, so the next Find for this path tries again.
    if (!file) return nullptr;
    return files_.emplace(path.native(), std::move(file)).first->second.get();
}

void OpenRecordFiles::Close(const std::filesystem::path& path) {
    // Record files and logs share one key, so closing a path closes both kinds of entry.
    files_.erase(path.native());
    logs_.erase(path.native());
}

void OpenRecordFiles::CloseAll() {
    files_.clear();
    logs_.clear();
}

// This is reached from the outermost KeepRecordFilesOpen destructor. readOnce_ is cleared only
// here, never by a RecordFilesClosed scope.
void OpenRecordFiles::EndRuns() {
    CloseAll();
    readOnce_.clear();
}

OpenRecordFiles::OpenLog::~OpenLog() {
    ::close(fd);
}

bool OpenRecordFiles::Append(const std::filesystem::path& path, std::string_view text) {
    // Outside an active table, a failed write or a failed close both give false.
    if (!Active()) {
        const int fd = platform::OpenForAppend(path);
        if (fd < 0) return false;
        const bool written = platform::WriteAll(fd, text);
        return ::close(fd) == 0 && written;
    }
    auto it = logs_.find(path.native());
    if (it == logs_.end()) {
        const int fd = platform::OpenForAppend(path);
        if (fd < 0) return false;
        // The log stays open until it is erased or the table is cleared; the OpenLog destructor
        // closes its descriptor.
        it = logs_.emplace(path.native(), std::make_unique<OpenLog>(fd)).first;
    }
    if (platform::WriteAll(it->second->fd, text)) return true;
    logs_.erase(it);  // its next use opens it afresh
    return false;
}

std::optional<std::string> OpenRecordFiles::ReadOnce(const std::filesystem::path& path) {
    // The test is on runs_ and not Active(), so answers are kept inside RecordFilesClosed scopes
    // too. A nullopt is kept as well, so a file that is missing at its first use stays missing for
    // the rest of the run.
    if (runs_ == 0) return ReadRegularFile(path);
    auto it = readOnce_.find(path.native());
    if (it == readOnce_.end()) it = readOnce_.emplace(path.native(), ReadRegularFile(path)).first;
    return it->second;
}

}  // namespace tvk::core

// Fixed-length record files.
#include "core/records/RecordFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <system_error>

namespace tvk::core {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

std::uintmax_t SizeOf(const std::filesystem::path& path) {
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    return ec ? 0 : size;
}

}  // namespace

std::size_t RecordFile::RecordCount() const {
    if (length_ == 0) return 0;
    const HeldFile* held = Held();
    return (held ? held->Size() : SizeOf(path_)) / length_;
}

bool RecordFile::EndsInsidePartialRecord() const {
    if (length_ == 0) return false;
    const HeldFile* held = Held();
    return (held ? held->Size() : SizeOf(path_)) % length_ != 0;
}

std::vector<std::uint8_t> RecordFile::ReadBytes(std::size_t first, std::size_t count) const {
    std::vector<std::uint8_t> bytes(count * length_, 0);
    if (first == 0 || bytes.empty()) return bytes;
    if (const HeldFile* held = Held()) {
        held->Read((first - 1) * length_, bytes);
        return bytes;
    }
    FilePtr f(std::fopen(path_.c_str(), "rb"));
    if (!f) return bytes;
    long offset = static_cast<long>((first - 1) * length_);
    if (std::fseek(f.get(), offset, SEEK_SET) != 0) return bytes;
    std::size_t got = std::fread(bytes.data(), 1, bytes.size(), f.get());
    (void)got;  // the rest stays zero
    return bytes;
}

bool RecordFile::WriteBytes(std::size_t first, std::span<const std::uint8_t> bytes) const {
    if (first == 0) return false;
    if (HeldFile* held = Held()) {
        if (held->Write((first - 1) * length_, bytes, length_)) return true;
        open_->Close(path_);  // what the file holds is no longer known
        return false;
    }
    // Written in place, created when missing; a link at the name is refused, never followed.
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    FilePtr f(::fdopen(fd, "r+b"));
    if (!f) {
        ::close(fd);
        return false;
    }
    std::uintmax_t offset = (first - 1) * length_;
    std::uintmax_t size = SizeOf(path_);
    if (size < offset) {
        // Records between the old end and this one are written as zero bytes.
        if (std::fseek(f.get(), 0, SEEK_END) != 0) return false;
        std::vector<std::uint8_t> zeros(offset - size, 0);
        if (std::fwrite(zeros.data(), 1, zeros.size(), f.get()) != zeros.size()) return false;
    }
    if (std::fseek(f.get(), static_cast<long>(offset), SEEK_SET) != 0) return false;
    // An empty write only makes sure the file exists: no bytes are handed to fwrite.
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size())
        return false;
    return std::fflush(f.get()) == 0;
}

}  // namespace tvk::core

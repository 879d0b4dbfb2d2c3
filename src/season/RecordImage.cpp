// Record files held whole in memory.
#include "season/RecordImage.h"

#include <algorithm>
#include <system_error>

#include "core/FileTransaction.h"

namespace tvk::season {

// The exists check takes an error_code so a failed check counts as a missing file instead of
// throwing. Only an existing file is read, and only its read result can clear readable_, so a
// missing file stays readable and empty.
RecordImage::RecordImage(std::filesystem::path path, std::size_t recordLength)
    : path_(std::move(path)), length_(recordLength) {
    std::error_code ec;
    exists_ = std::filesystem::exists(path_, ec);
    if (exists_) readable_ = core::ReadWholeFile(path_, bytes_);
}

void RecordImage::Reach(std::size_t records) {
    // Grows only, with zero bytes, until record `records` (counted from 1) ends inside the image:
    // with length 10, reaching record 3 needs 30 bytes.
    if (bytes_.size() < records * length_) bytes_.resize(records * length_, 0);
}

std::span<std::uint8_t> RecordImage::Bytes(std::size_t n) {
    Reach(n);
    // Record n starts at (n - 1) x length: record 3 of length 10 is bytes 20 to 29.
    return std::span<std::uint8_t>(bytes_).subspan((n - 1) * length_, length_);
}

void RecordImage::MoveDown(std::size_t to, std::size_t from, std::size_t count) {
    if (count == 0) return;
    // Only the source range is reached. Because `to` is below `from`, the target ends before the
    // source does and already lies inside the image. std::copy runs front to back, so an
    // overlapping range still moves down correctly.
    Reach(from + count - 1);
    const auto start = bytes_.begin() + static_cast<std::ptrdiff_t>((from - 1) * length_);
    std::copy(start, start + static_cast<std::ptrdiff_t>(count * length_),
              bytes_.begin() + static_cast<std::ptrdiff_t>((to - 1) * length_));
}

void RecordImage::Zero(std::size_t first, std::size_t count) {
    if (count == 0) return;
    Reach(first + count - 1);
    const auto start = bytes_.begin() + static_cast<std::ptrdiff_t>((first - 1) * length_);
    std::fill(start, start + static_cast<std::ptrdiff_t>(count * length_), 0);
}

}  // namespace tvk::season

// A record file read whole into memory, changed record by record and written back in one piece
// (through a file transaction), so that a change across several files can be prepared completely
// before any file is replaced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "core/records/RecordCodec.h"

namespace tvk::season {

class RecordImage {
public:
    // Reads the whole file; a missing file is an empty image.
    RecordImage(std::filesystem::path path, std::size_t recordLength);

    const std::filesystem::path& Path() const { return path_; }
    bool Exists() const { return exists_; }
    // False when the file exists but could not be read.
    bool Readable() const { return readable_; }
    // Whole records in the image.
    std::size_t RecordCount() const { return bytes_.size() / length_; }
    const std::vector<std::uint8_t>& AllBytes() const { return bytes_; }

    // The bytes of record n (from 1); the image grows with zero records to reach it.
    std::span<std::uint8_t> Bytes(std::size_t n);

    template <class Rec>
    Rec Get(std::size_t n) {
        return core::Decode<Rec>(Bytes(n));
    }
    template <class Rec>
    void Put(std::size_t n, const Rec& rec) {
        const std::vector<std::uint8_t> encoded = core::Encode(rec);
        std::span<std::uint8_t> target = Bytes(n);
        std::copy(encoded.begin(), encoded.end(), target.begin());
    }

    // Copies `count` records from record `from` on to record `to` on (to below from).
    void MoveDown(std::size_t to, std::size_t from, std::size_t count);
    // Sets `count` records from record `first` on to zero bytes.
    void Zero(std::size_t first, std::size_t count);

private:
    void Reach(std::size_t records);

    std::filesystem::path path_;
    std::size_t length_;
    std::vector<std::uint8_t> bytes_;
    bool exists_ = false;
    bool readable_ = true;
};

}  // namespace tvk::season

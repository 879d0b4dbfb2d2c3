// A random-access file of fixed-length records: record n (counted from 1) starts at byte
// (n - 1) x length. Reading beyond the end gives zero bytes; writing beyond the end extends the
// file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "core/records/RecordCodec.h"

namespace tvk::core {

class RecordFile {
public:
    RecordFile(std::filesystem::path path, std::size_t recordLength)
        : path_(std::move(path)), length_(recordLength) {}

    const std::filesystem::path& Path() const { return path_; }
    std::size_t RecordLength() const { return length_; }

    // Whole records in the file (0 when it does not exist).
    std::size_t RecordCount() const;
    // True when the file ends inside a record (its size is not a multiple of the length).
    bool EndsInsidePartialRecord() const;

    // Reads `count` records from record `first` on; whatever lies beyond the end is zero.
    // An unreadable or missing file reads as all zero.
    std::vector<std::uint8_t> ReadBytes(std::size_t first, std::size_t count = 1) const;
    // Writes whole records from record `first` on; the file is created or extended as needed.
    // Returns false when the file cannot be written. An empty write writes no bytes; it creates a
    // missing file, empty, and leaves an existing one as it is.
    bool WriteBytes(std::size_t first, std::span<const std::uint8_t> bytes) const;

    template <class Rec>
    Rec Read(std::size_t n) const {
        return Decode<Rec>(ReadBytes(n));
    }
    template <class Rec>
    bool Write(std::size_t n, const Rec& rec) const {
        return WriteBytes(n, Encode(rec));
    }

    // Reads `count` consecutive records into `out` (resized to count).
    template <class Rec>
    void ReadMany(std::size_t first, std::size_t count, std::vector<Rec>& out) const {
        std::vector<std::uint8_t> bytes = ReadBytes(first, count);
        out.resize(count);
        std::span<const std::uint8_t> all(bytes);
        for (std::size_t i = 0; i < count; ++i)
            out[i] = Decode<Rec>(all.subspan(i * Rec::kLength, Rec::kLength));
    }
    // Writes consecutive records in one file operation.
    template <class Rec>
    bool WriteMany(std::size_t first, std::span<const Rec> recs) const {
        std::vector<std::uint8_t> bytes(recs.size() * Rec::kLength);
        for (std::size_t i = 0; i < recs.size(); ++i) {
            RecordWriter writer(
                std::span<std::uint8_t>(bytes).subspan(i * Rec::kLength, Rec::kLength));
            Rec::Fields(writer, recs[i]);
        }
        return WriteBytes(first, bytes);
    }

private:
    std::filesystem::path path_;
    std::size_t length_;
};

}  // namespace tvk::core

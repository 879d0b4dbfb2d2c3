// Writes a whole file of fixed-length records, replacing the file.
#pragma once

#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "core/records/RecordFile.h"

namespace tvk::datagen {

// Returns false and names the file in `error` when it cannot be written. No records give an
// empty file.
template <class Rec>
[[nodiscard]] bool WriteRecords(const std::filesystem::path& path, const std::vector<Rec>& records,
                                std::string& error) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    bool ok;
    if (records.empty()) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ok = f != nullptr;
        if (f) ok = std::fclose(f) == 0;
    } else {
        ok = core::RecordFile(path, Rec::kLength).WriteMany<Rec>(1, std::span<const Rec>(records));
    }
    if (!ok) error = "cannot write " + path.string();
    return ok;
}

}  // namespace tvk::datagen

// The entry-draft list in its working copy (SwapDft): the records read and written, and a new list
// made from the names of a draft names file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/DraftListRec.h"

namespace tvk::personnel {

// Every record of the file in record order (record n at index n - 1); empty when it is missing.
std::vector<core::DraftListRec> ReadDraftList(const std::filesystem::path& dft);

// Record n (from 1); an all-zero record beyond the end.
core::DraftListRec ReadDraftListRecord(const std::filesystem::path& dft, std::size_t n);
// Writes record n (from 1). False when the file cannot be written.
[[nodiscard]] bool WriteDraftListRecord(const std::filesystem::path& dft, std::size_t n,
                                        const core::DraftListRec& rec);

// Replaces the file at once with one fresh record per name, numbered from 1: the first 22
// characters of the name, blank-padded, not drafted. False (with the reason) when it cannot be
// written; the old file is then as it was.
[[nodiscard]] bool ReplaceDraftList(const std::filesystem::path& dft,
                                    const std::vector<std::string>& names, std::string& reason);

}  // namespace tvk::personnel

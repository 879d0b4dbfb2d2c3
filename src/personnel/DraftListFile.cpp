// Reading and writing the entry-draft list.
#include "personnel/DraftListFile.h"

#include <cstdint>

#include "core/FileTransaction.h"
#include "core/NameText.h"
#include "core/records/RecordFile.h"

namespace tvk::personnel {
namespace {

// Each function opens its own RecordFile with the draft-list record length, so no file handle is
// kept between calls.
core::RecordFile ListFile(const std::filesystem::path& dft) {
    return core::RecordFile(dft, core::DraftListRec::kLength);
}

}  // namespace

std::vector<core::DraftListRec> ReadDraftList(const std::filesystem::path& dft) {
    const core::RecordFile file = ListFile(dft);
    std::vector<core::DraftListRec> records;
    // Records are numbered from 1, so reading from 1 through RecordCount gives the whole file in
    // record order.
    file.ReadMany(1, file.RecordCount(), records);
    return records;
}

core::DraftListRec ReadDraftListRecord(const std::filesystem::path& dft, std::size_t n) {
    return ListFile(dft).Read<core::DraftListRec>(n);
}

bool WriteDraftListRecord(const std::filesystem::path& dft, std::size_t n,
                          const core::DraftListRec& rec) {
    return ListFile(dft).Write(n, rec);
}

bool ReplaceDraftList(const std::filesystem::path& dft, const std::vector<std::string>& names,
                      std::string& reason) {
    std::vector<std::uint8_t> bytes;
    // Every name becomes exactly one record, so 3 names reserve 3 × kLength bytes, and the whole
    // file is built in memory so it can be replaced in one step.
    bytes.reserve(names.size() * core::DraftListRec::kLength);
    for (const std::string& name : names) {
        core::DraftListRec rec;
        // Only the name is set; every other field keeps the fresh record's value.
        rec.Name = core::AsStored(name, 22);
        const std::vector<std::uint8_t> one = core::Encode(rec);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return core::ReplaceFileWithBytes(dft, bytes, &reason);
}

}  // namespace tvk::personnel

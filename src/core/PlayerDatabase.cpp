// The player database operations. Changes that rewrite the whole file go through a temporary file
// renamed into place, so a failure leaves the database as it was.
#include "core/PlayerDatabase.h"

#include <span>

#include "core/FileTransaction.h"
#include "core/LeagueCodes.h"
#include "core/NameText.h"
#include "core/records/RecordFile.h"

namespace tvk::core {
namespace {

// Each call opens a RecordFile view of the path with the PlayerDBRec record length, so counts and
// record numbers are in whole 88-byte records.
RecordFile Drs(const std::filesystem::path& drs) {
    return RecordFile(drs, PlayerDBRec::kLength);
}

// Encodes every record in order into one buffer and hands it to ReplaceFileWithBytes, so the file
// is rewritten whole. An empty vector gives a file of no records, which is how ClearDrs empties
// the database.
bool ReplaceWith(const std::filesystem::path& drs, const std::vector<PlayerDBRec>& records) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(records.size() * PlayerDBRec::kLength);
    for (const PlayerDBRec& rec : records) {
        const auto encoded = Encode(rec);
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    }
    return ReplaceFileWithBytes(drs, std::span<const std::uint8_t>(bytes));
}

}  // namespace

std::size_t DrsRecordCount(const std::filesystem::path& drs) {
    return Drs(drs).RecordCount();
}

bool IsWholeDrsFile(const std::filesystem::path& drs) {
    std::error_code ec;
    // A missing path, or one that is not a regular file, fails before the record view is asked
    // whether the file ends inside a record.
    return std::filesystem::is_regular_file(drs, ec) && !Drs(drs).EndsInsidePartialRecord();
}

PlayerDBRec ReadDrsRecord(const std::filesystem::path& drs, std::size_t n) {
    return Drs(drs).Read<PlayerDBRec>(n);
}

std::vector<PlayerDBRec> ReadAllDrsRecords(const std::filesystem::path& drs) {
    const RecordFile file = Drs(drs);
    std::vector<PlayerDBRec> records;
    file.ReadMany(1, file.RecordCount(), records);
    return records;
}

bool WriteDrsRecord(const std::filesystem::path& drs, std::size_t n, const PlayerDBRec& rec) {
    // Record numbers start at 1, so n of 0 is refused before anything is written.
    return n >= 1 && Drs(drs).Write(n, rec);
}

bool IsFreeDrsRecord(const PlayerDBRec& rec) {
    return !HoldsPlayer(rec.Player);
}

std::size_t FindDrsRecord(const std::filesystem::path& drs, const std::string& name) {
    const std::string wanted = AsStored(name, kDrsNameWidth);
    const std::vector<PlayerDBRec> records = ReadAllDrsRecords(drs);
    for (std::size_t i = 0; i < records.size(); ++i)
        if (AsStored(records[i].Player.Name, kDrsNameWidth) == wanted) return i + 1;
    return 0;
}

std::size_t AddDrsRecord(const std::filesystem::path& drs, const PlayerDBRec& rec) {
    const std::vector<PlayerDBRec> records = ReadAllDrsRecords(drs);
    std::size_t n = records.size() + 1;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (IsFreeDrsRecord(records[i])) {
            n = i + 1;
            break;
        }
    return WriteDrsRecord(drs, n, rec) ? n : 0;
}

bool ClearDrsInLeague(const std::filesystem::path& drs) {
    // The whole-file check comes first, so a cut-short file is refused instead of being rewritten
    // from only its whole records.
    if (!IsWholeDrsFile(drs)) return false;
    std::vector<PlayerDBRec> records = ReadAllDrsRecords(drs);
    for (PlayerDBRec& rec : records) rec.InLeague = kFalse16;
    return ReplaceWith(drs, records);
}

bool DeleteDrsRecord(const std::filesystem::path& drs, std::size_t n) {
    std::vector<PlayerDBRec> records = ReadAllDrsRecords(drs);
    // An out-of-range number returns true without writing, as the header promises.
    if (n < 1 || n > records.size()) return true;
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(n - 1));
    return ReplaceWith(drs, records);
}

bool ClearDrs(const std::filesystem::path& drs) {
    return ReplaceWith(drs, {});
}

}  // namespace tvk::core

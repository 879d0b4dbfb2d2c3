// The player database: a file of 88-byte PlayerDBRec records numbered from 1 (the league's working
// copy SwapDrs while a league is open). Players enter the league from it and return to it; its
// InLeague mark is the only link between a record and a roster. Record numbers change when an
// earlier record is deleted, so they identify a player in memory only.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/PlayerDBRec.h"

namespace tvk::core {

inline constexpr std::size_t kDrsNameWidth = 22;

// Whole records in the file (0 when it is missing).
std::size_t DrsRecordCount(const std::filesystem::path& drs);
// True when the file exists and ends on a record boundary (a cut-short file is not a database).
bool IsWholeDrsFile(const std::filesystem::path& drs);

// Record n (an all-zero record beyond the end or when the file cannot be read).
PlayerDBRec ReadDrsRecord(const std::filesystem::path& drs, std::size_t n);
// Every record in file order (record n at index n - 1).
std::vector<PlayerDBRec> ReadAllDrsRecords(const std::filesystem::path& drs);
// Writes rec as record n; n one past the last record extends the file. False when the file
// cannot be written.
[[nodiscard]] bool WriteDrsRecord(const std::filesystem::path& drs, std::size_t n,
                                  const PlayerDBRec& rec);

// A free record: its name's first byte is 0.
bool IsFreeDrsRecord(const PlayerDBRec& rec);

// The first record, from record 1 on, whose whole 22-byte name field equals `name` as stored
// (case, inner and trailing blanks count; a shorter name is compared filled up with blanks); 0
// when none has it.
std::size_t FindDrsRecord(const std::filesystem::path& drs, const std::string& name);

// Writes rec into the first free record or, when none is free, as a new last record. The record
// number written, or 0 when the file cannot be written.
[[nodiscard]] std::size_t AddDrsRecord(const std::filesystem::path& drs, const PlayerDBRec& rec);

// Sets InLeague of every record to 0 and leaves everything else, the record count included, as
// it was. False when the file cannot be read whole or written; it is then unchanged.
[[nodiscard]] bool ClearDrsInLeague(const std::filesystem::path& drs);

// Removes record n: the records after it move up by one, in their order. A number outside the
// file changes nothing. False when the file cannot be replaced; it is then unchanged.
[[nodiscard]] bool DeleteDrsRecord(const std::filesystem::path& drs, std::size_t n);

// Empties the database (a file of no records). False when it cannot be replaced.
[[nodiscard]] bool ClearDrs(const std::filesystem::path& drs);

}  // namespace tvk::core

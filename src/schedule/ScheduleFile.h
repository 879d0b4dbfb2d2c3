// The schedule file (.scx) and its working copy: one ScheduleGameRec per game, the record number
// being the game number; game days follow from the order of the records.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

#include "core/records/ScheduleGameRec.h"

namespace tvk::core {
struct LeagueState;
class RecordFile;
}  // namespace tvk::core

namespace tvk::schedule {

// The schedule working copy (SwapScx; swp.scx in the program folder while the working copies'
// paths are not set).
std::filesystem::path SwapScxPath(const core::LeagueState& state);

// A record whose home team is its visiting team (an all-zero record among them) is not a game.
bool IsGame(const core::ScheduleGameRec& game);

// Record `number` of a new schedule: the two teams and the game number, every other byte 0.
core::ScheduleGameRec NewGameRecord(int number, int home, int away);

// Every whole record of a schedule file; none when it is missing or empty.
std::vector<core::ScheduleGameRec> ReadScheduleFile(const std::filesystem::path& path);
// The same through a record file of schedule records (one a run keeps open, for one).
std::vector<core::ScheduleGameRec> ReadScheduleFile(const core::RecordFile& file);

// Writes `games` as the whole content of `path` (records 1, 2, ...). False when the file cannot
// be written; a part written may then remain.
bool WriteScheduleFile(const std::filesystem::path& path,
                       std::span<const core::ScheduleGameRec> games);

// Index of the first game of each game day: a day is a maximal run of consecutive records in
// which no team occurs twice.
std::vector<std::size_t> GameDayStarts(std::span<const core::ScheduleGameRec> games);

}  // namespace tvk::schedule

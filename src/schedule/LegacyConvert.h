// Conversion of a legacy schedule file (.scd, 6-byte or 13-byte records) into the schedule file,
// offered when a league is loaded.
#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "core/records/LegacyScheduleRec.h"
#include "core/records/ScheduleGameRec.h"

namespace tvk::core {
struct LeagueState;
}
namespace tvk::platform {
class Ui;
}

namespace tvk::schedule {

// How the league load goes on after the check.
enum class ConvertOutcome {
    Continue,    // the load goes on (converted, declined, nothing to convert, or reported)
    EndProgram,  // a message has been shown; the program ends
    LoadError,   // an unexpected file error outside the backed-up case; the load reports it
};

// Offers to convert `scd` into `scx` when `scd` exists, and afterwards makes the schedule working
// copy match `scx`.
ConvertOutcome ConvertSchedCheck(core::LeagueState& state, platform::Ui& ui,
                                 const std::filesystem::path& scd,
                                 const std::filesystem::path& scx);

// Backs up `scx`, picks the record form from the size of `scd`, converts and reports.
ConvertOutcome ConvertSchedSwitch(core::LeagueState& state, platform::Ui& ui,
                                  const std::filesystem::path& scd,
                                  const std::filesystem::path& scx);

// Converts every record of `scd` (ffmt 1: 6-byte form, 2: 13-byte form) into a new `scx`. The new
// file replaces `scx` only when every record converted; false leaves `scx` as it was. A team
// number outside the league is an error.
bool ConvertSCD2SCX(const core::LeagueState& state, platform::Ui& ui,
                    const std::filesystem::path& scd, const std::filesystem::path& scx, int ffmt);

// The records of a legacy file, converted in memory; false on a team outside 0 .. numTeams - 1.
bool ConvertLegacy6(std::span<const core::LegacyScheduleRec<6>> legacy, int numTeams,
                    std::vector<core::ScheduleGameRec>& out);
bool ConvertLegacy13(std::span<const core::LegacyScheduleRec<13>> legacy, int numTeams,
                     std::vector<core::ScheduleGameRec>& out);

}  // namespace tvk::schedule

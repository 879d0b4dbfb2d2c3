// The lines file's name, its checks on reading and its whole-file write.
#include "team/LinesFile.h"

#include <span>
#include <vector>

#include "core/FileTransaction.h"
#include "core/LeagueCodes.h"
#include "core/LinesDirectory.h"
#include "core/NameText.h"
#include "platform/Text.h"
#include "team/GameRoster.h"
#include "team/LineTransfer.h"

namespace tvk::team {

namespace {

// Bytes that stand for control characters in the league's code page, the five without a
// character of their own included.
bool IsControl(unsigned char c) {
    // Covers the bytes below 0x20, DEL, and the five bytes the code page leaves without a
    // character.
    return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

// kNoPlace marks an empty slot. Any other value must be a roster place index below kTeamPlaces
// whose place actually holds a player.
bool SlotHoldsTeamPlayer(std::uint8_t value, const core::RosterSlot& players) {
    return value == kNoPlace || (value < core::kTeamPlaces && core::HoldsPlayer(players[value]));
}

// Changes the record as it checks it. Unused slots are forced to kNoPlace whatever the file holds
// there, so junk in them is never an error. The first used slot that fails refuses the whole file.
bool LinesAreTheTeams(core::LinesFileRec& rec, const core::RosterSlot& players) {
    for (std::size_t u = 0; u < core::LinesFileRec::kUnits; ++u)
        for (std::size_t s = 0; s < core::LinesFileRec::kSlots; ++s) {
            std::uint8_t& slot = rec.Lines[u][s];
            if (IsUnusedLineSlot(u, s))
                slot = kNoPlace;
            else if (!SlotHoldsTeamPlayer(slot, players))
                return false;
        }
    return true;
}

}  // namespace

std::optional<std::string> LinesFileName(const std::string& teamName) {
    std::string name = core::TrimmedName(teamName);
    // The replacement runs on the trimmed league text, byte by byte, before the UTF-8 conversion,
    // so each replaced byte is one character. For example, " A/B " becomes "A_B.lns".
    for (char& c : name)
        if (c == '/' || c == '\\' || IsControl(static_cast<unsigned char>(c))) c = '_';
    // The check comes after trimming and replacement, so a name made only of blanks also gives
    // nullopt.
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    return platform::Cp1252ToUtf8(name) + kLinesExtension;
}

std::optional<core::LinesFileRec> ReadLinesFile(const std::filesystem::path& path,
                                                const core::RosterSlot& players) {
    std::vector<std::uint8_t> bytes;
    // The length is checked before Decode, so Decode only ever sees a buffer of exactly one
    // record's size.
    if (!core::ReadWholeFile(path, bytes) || bytes.size() != core::LinesFileRec::kLength)
        return std::nullopt;
    core::LinesFileRec rec = core::Decode<core::LinesFileRec>(bytes);
    if (!LinesAreTheTeams(rec, players)) return std::nullopt;
    return rec;
}

core::LinesFileRec MakeLinesFileRec(std::uint8_t teamIndex, const std::string& password,
                                    const LineBlock& lines, const core::RosterSlot& players) {
    core::LinesFileRec rec;
    rec.TeamIndex = teamIndex;
    // AsStored fills the password up with blanks or cuts it to kPasswordLength.
    rec.Password = core::AsStored(password, kPasswordLength);
    rec.Lines = lines;
    // Statuses and protection flags are copied for all kTeamPlaces places, including places with
    // no player.
    for (std::size_t p = 0; p < core::kTeamPlaces; ++p) {
        rec.Status[p] = players[p].Status;
        rec.Protected[p] = players[p].Protected;
    }
    return rec;
}

core::FileResult WriteLinesFile(const std::filesystem::path& path, const core::LinesFileRec& rec) {
    const std::vector<std::uint8_t> bytes = core::Encode(rec);
    std::string reason;
    if (core::ReplaceFileWithBytes(path, bytes, &reason)) return core::FileResult::Ok();
    // ReplaceFileWithBytes may fail without a reason, so a general message stands in for it.
    return core::FileResult::Failed(path, reason.empty() ? "the file cannot be written" : reason);
}

core::FileResult DeleteLinesFile(const core::LeagueState& state, std::uint8_t t) {
    // A team index out of range, or a name that gives no file name, means there is nothing to
    // delete, and the result is Ok.
    if (t >= core::kMaxTeams) return core::FileResult::Ok();
    const std::optional<std::string> name = LinesFileName(state.Teams[t].Name);
    if (!name) return core::FileResult::Ok();
    const core::LinesDirectoryRead read = core::ReadLinesDirectory(state.AppDir);
    // An unreadable LinesDirectory.txt is reported under that file's path, not under the lines
    // file's path.
    if (!read.error.empty())
        return core::FileResult::Failed(state.AppDir / core::kLinesDirectoryFile, read.error);
    const std::filesystem::path folder =
        read.folder ? core::LinesFolderPath(state.AppDir, *read.folder) : state.AppDir;
    const std::filesystem::path path = folder / *name;
    std::error_code ec;
    // A lines file that is not there is no failure.
    if (!std::filesystem::exists(path, ec)) return core::FileResult::Ok();
    if (std::filesystem::remove(path, ec)) return core::FileResult::Ok();
    return core::FileResult::Failed(path, ec ? ec.message() : "the file cannot be deleted");
}

bool PasswordMatches(const core::LinesFileRec& rec, const core::TeamRec& team) {
    // Both sides go through AsStored, so a team password stored shorter than ten bytes still
    // matches the blank-filled password of a file.
    return core::AsStored(rec.Password, kPasswordLength) ==
           core::AsStored(team.Password, kPasswordLength);
}

std::optional<std::string> IncompleteRosterReason(const core::RosterSlot& players,
                                                  const StatusBlock& statuses) {
    // The counts come from the slot's players taken with the given statuses, not with the statuses
    // currently stored.
    const GameRosterCounts counts = CountStoredRoster(players, statuses);
    if (counts.Complete()) return std::nullopt;
    return "The file does not dress a complete game roster: " + IncompleteRosterText(counts) + ".";
}

}  // namespace tvk::team

// A team's lines file (.lns): its name, reading and checking one that comes from outside, and
// writing one whole.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/FileResult.h"
#include "core/LeagueState.h"
#include "core/records/LinesFileRec.h"
#include "team/TeamState.h"

namespace tvk::team {

inline constexpr const char* kLinesExtension = ".lns";
inline constexpr std::size_t kPasswordLength = 10;
// The message of a lines or text lines file that cannot be read or holds what it must not.
inline constexpr const char* kErrorsInFile = "Errors in File";

// The one name of a team's lines file, for Save Lines, the batch load and the trades: the team's
// name (a league text) without blanks at either end, in UTF-8, with "/", "\" and control
// characters each replaced by "_", followed by ".lns". nullopt when that leaves nothing, "." or
// "..", so that a name can never lead out of the lines folder.
std::optional<std::string> LinesFileName(const std::string& teamName);

// Reads the lines file at `path` for the team whose players are `players` (a roster slot). nullopt
// when the file cannot be read, is not exactly 226 bytes long, or a used line slot holds anything
// but 255 or a filled place of the team. The slots no unit uses come back as 255.
std::optional<core::LinesFileRec> ReadLinesFile(const std::filesystem::path& path,
                                                const core::RosterSlot& players);

// The record Save Lines writes for team `teamIndex`: the typed password filled up with blanks and
// cut to ten characters, the line block as it stands, and each place's status and protection flag.
core::LinesFileRec MakeLinesFileRec(std::uint8_t teamIndex, const std::string& password,
                                    const LineBlock& lines, const core::RosterSlot& players);

// Writes the record as the whole file, through a temporary file: on failure the file at `path`
// is left as it was and the result names it.
core::FileResult WriteLinesFile(const std::filesystem::path& path, const core::LinesFileRec& rec);

// Deletes team t's lines file, when there is one, from the lines folder (the folder that
// LinesDirectory.txt names, the program folder while that file is missing): a trade has changed
// the roster it was made for. The result names the file that could not be deleted, or
// LinesDirectory.txt when it cannot be read.
core::FileResult DeleteLinesFile(const core::LeagueState& state, std::uint8_t t);

// Why the statuses that a lines or text lines file gives the players of a roster slot (as they
// would be stored) are refused: they do not make a complete game roster by the game roster
// window's rule. The reason follows "Errors in File" in the message; nullopt when complete.
std::optional<std::string> IncompleteRosterReason(const core::RosterSlot& players,
                                                  const StatusBlock& statuses);

// True when the file's password equals the team's, all ten bytes, case counting.
bool PasswordMatches(const core::LinesFileRec& rec, const core::TeamRec& team);

}  // namespace tvk::team

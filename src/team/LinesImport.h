// Applying a lines file: to the team in the Lines window (Load Lines) or to every team at once
// (Auto Load Lines). A file is checked whole before anything changes: one that is refused, carries
// the wrong password, dresses a suspended or injured player or does not dress a complete game
// roster (the game roster window's rule) changes nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/LeagueState.h"
#include "core/records/LinesFileRec.h"
#include "platform/Clock.h"
#include "platform/Ui.h"
#include "team/LinesFile.h"
#include "team/TeamState.h"

namespace tvk::team {

inline constexpr const char* kLoadingSuccessful = "Loading Successful";
inline constexpr const char* kPasswordIncorrect = "Password Incorrect";
inline constexpr const char* kNoLinesFile = "No Lines file found";
inline constexpr const char* kSuspendedDressed = "Trying to use a suspended player";

// Why the file's statuses cannot be applied to the players of roster slot Tm, or nullopt: a
// suspended player whom the file dresses (status exactly kDressed) gives "Trying to use a suspended
// player" wherever he stands; otherwise the first injured player the file dresses gives his name
// and " is being dressed".
std::optional<std::string> LinesStatusError(const core::RosterSlot& players,
                                            const core::LinesFileRec& rec);

// The players the applied statuses moved, in roster-place order, names trimmed of blanks.
struct MovedPlayers {
    std::vector<std::string> promoted;  // from the farm to the pro roster
    std::vector<std::string> assigned;  // from the pro roster to the farm
};

// Applies the file's roster levels to the healthy players of slot Tm (the injured keep theirs).
// A pro player sent to the farm passes through CheckWaivers with RT (99 = CurrentTeam); for
// another RT, CurrentTeam is set to RT first. Call only when LinesStatusError found nothing.
MovedPlayers ApplyLinesStatuses(core::LeagueState& state, platform::Ui& ui,
                                const platform::Clock& clock, std::uint8_t Tm,
                                const core::LinesFileRec& rec, std::uint8_t RT);

// The transaction text of an applied file for the team named `team` (trimmed of blanks): the
// assignment part, then the promotion part, each ended by CR LF, names as page text
// (core::HtmlText); empty when nobody moved.
std::string LinesTransactionText(const std::string& team, const MovedPlayers& moved);

// Load Lines: asks for a file and applies it to slot Tm and CurrentTeam; each refusal is shown in
// its message box. On success the slot's statuses and protection flags take the file's, LineBuffer
// its lines, the team's lines are marked valid and the moves are logged; true then, and the window
// shows the new lines and holds them as changed.
[[nodiscard]] bool ImportLinesSub(core::LeagueState& state, TeamState& team, platform::Ui& ui,
                                  const platform::Clock& clock, std::uint8_t Tm);

struct LinesLoadResult {
    std::string text;      // "Loading Successful" or why the file was not applied
    bool applied = false;  // the team's players and record changed
};

// Applies the file at `path` to slot Tm holding team RT: statuses (not the protection flags),
// the lines into Teams(RT) with the lines marked valid, LeagueChanged, and the moves logged.
LinesLoadResult LoadLinesFile(core::LeagueState& state, platform::Ui& ui,
                              const platform::Clock& clock, std::uint8_t Tm,
                              const std::filesystem::path& path, std::uint8_t RT);

// Auto Load Lines: applies each team's file from the lines folder named in LinesDirectory.txt and
// saves each team it changed; returns the report ("No Error to Report" when every team loaded),
// which it also shows.
std::string LoadAllLines(core::LeagueState& state, platform::Ui& ui, const platform::Clock& clock);

}  // namespace tvk::team

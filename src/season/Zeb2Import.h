// File|Import ZEB2 Teams: a new league built from a ZEB2 league-file set (.pr pro rosters, .fm
// farm rosters), its players matched by name in the player database template, each team given
// its roster and lines by the automatic roster, aligned by the user, saved and loaded.
#pragma once

#include <filesystem>
#include <string>

#include "core/LeagueLoad.h"
#include "core/LeagueState.h"
#include "platform/Clock.h"
#include "platform/Ui.h"
#include "season/LeagueWindows.h"
#include "team/TeamState.h"

namespace tvk::season {

enum class ImportResult {
    Imported,     // the new league is saved and loaded
    Stopped,      // cancelled or refused before anything changed
    Failed,       // a step failed after the open league was given up (reported)
    ExitProgram,  // loading the new league failed: the program ends
};

// What the import needs besides the state.
struct ImportContext {
    core::LeagueState& state;
    team::TeamState& team;
    platform::Ui& ui;
    const platform::Clock& clock;
    core::LoadServices& services;
    LeagueWindows& windows;
};

// Why the ZEB2 files at base path `lpath` (no extension) or the program folder's templates cannot
// make a league, naming the file; empty when they can. Both ZEB2 files must exist and hold whole
// 934-byte records, the farm file at least as many as the pro file, which must name 1 to 50
// teams; default.drs (whole 88-byte records), default.lge and default.coa must exist.
struct Zeb2Refusal {
    std::string text;
    std::string title;
    bool refused() const { return !text.empty(); }
};
Zeb2Refusal CheckZeb2Input(const core::LeagueState& state, const std::filesystem::path& lpath);

// The whole menu item: offers to save unsaved changes, asks for the ZEB2 file and the new
// league's file (confirming an overwrite), checks the input, shows the import options and runs
// ConvertZEB2. Every dialog opens in the program folder.
ImportResult ImportLeague(ImportContext& context);

// Builds the league from the ZEB2 files at `lpath` (checked already) under base path `base`: the
// open league is cleared, the league record comes from default.lge and the coaches from
// default.coa; every named team is read with its players, given its roster and lines; the teams
// start unassigned under "Conference 1"/"Conference 2" and "Division 1" to "Division 3"; the
// league is named, its priority order and season figures set, the alignment window shown, every
// team given its own draft picks, and the league saved with SaveLg and loaded.
ImportResult ConvertZEB2(ImportContext& context, const std::filesystem::path& lpath,
                         const std::filesystem::path& base);

}  // namespace tvk::season

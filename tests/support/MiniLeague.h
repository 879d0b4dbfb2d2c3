// A small, complete league file set for tests of the league core: every file of the set, teams in
// two conferences of two divisions, valid rosters, a coach for each team, with reserved bytes
// that are not zero so that a load and save that drops bytes shows it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/LeagueLoad.h"
#include "core/LeagueState.h"
#include "platform/ui/ScriptedUi.h"
#include "support/TempDir.h"

namespace tvk::testing {

struct MiniLeagueSpec {
    int teams = 4;
    int playersPerTeam = 22;  // 3 C, 3 LW, 3 RW, 6 D, 2 G, then more forwards
    int waivers = 2;          // waiver records, all holding a player
    bool inPlayoffs = false;
    std::string name = "Mini League";
};

// Writes the league files of `spec` under base path `base` (folder and name without extension).
void WriteMiniLeague(const std::filesystem::path& base, const MiniLeagueSpec& spec = {});

// Team t's name in the mini league, as stored (ten characters).
std::string MiniTeamName(int t);

// A league state for program folder `appDir` (created) in the edition `title`, with the working
// copy paths set, as start-up leaves it before a load.
core::LeagueState MiniState(const std::filesystem::path& appDir,
                            const std::string& title = "Tarvona");

// Writes one team's player places straight into a roster file at records t x 50 + 1 onwards.
void WriteRoster(const std::filesystem::path& rosFile, int t,
                 const std::vector<core::PlayerRec>& players);

// A healthy player of the given position with condition 100 and every rating 60.
core::PlayerRec MiniPlayer(const std::string& name, int position, int number);

// The ground of the league core's tests: a temporary folder with the program folder `app` and the
// place of a mini league (`base`), a league state of the program folder in the edition `title`
// (MiniState), a scripted Ui and the load's default services.
struct MiniLeagueFixture {
    explicit MiniLeagueFixture(const std::string& title = "Tarvona");

    // Writes the mini league of `spec` at `base`.
    void WriteLeague(const MiniLeagueSpec& spec = {});
    // Loads the league at `base` with LoadLg, LastLeague set to it first.
    core::LoadResult Load();

    TempDir dir;
    std::filesystem::path base = dir / "lg/mini";
    core::LeagueState state;
    platform::ScriptedUi ui;
    core::LoadServices services;
};

}  // namespace tvk::testing

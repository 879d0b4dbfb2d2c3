// Loading a league: LoadLg copies the league files to their working copies, reads the league,
// farm and team records into memory, fills the main window's lists and, in the full edition, runs
// the checks of the higher subsystems and sets the menus.
#pragma once

#include <filesystem>

#include "core/LeagueState.h"
#include "platform/Ui.h"

namespace tvk::core {

// What the load needs of the subsystems above the core. app/ hands in an object whose overrides
// call them; the defaults read the playoff record and do nothing else.
class LoadServices {
public:
    virtual ~LoadServices() = default;

    // Reads record 1 of the playoff file `plf` into Playoffs (a league in the playoffs).
    virtual void ReadPlayoffs(LeagueState& state, const std::filesystem::path& plf);

    // Offers the conversion of a legacy schedule file `scd` into `scx`. Returns false when the
    // program must end (the check has shown its own message).
    virtual bool ConvertSchedCheck(LeagueState& state, platform::Ui& ui,
                                   const std::filesystem::path& scd,
                                   const std::filesystem::path& scx);

    // Checks the rosters and the team-coach links; enables Play Games exactly when every roster
    // is valid.
    virtual void ValidateLeague(LeagueState& state, platform::Ui& ui);
};

enum class LoadResult {
    Loaded,
    ExitProgram,  // the load failed after its message: the program ends without asking to save
    Refused,      // the league is open in another program (or cannot be locked): after the
                  // message nothing has changed, the league loaded before stays loaded
};

// Loads the league of base path `base` (callers set LastLeague and LeagueName first and show the
// labels afterwards). First takes the league's lock (the lock of the league loaded before goes
// once the load succeeds) and finishes a save of the league that a crash cut short. Names the
// league in tvk.def; a settings file that cannot be written is reported and the load goes on. On
// failure shows the error box naming the file, deletes tvk.def and returns ExitProgram. Exceptions
// thrown by the services count as load errors. While a regular-season or playoff schedule is made,
// a schedule record naming a team outside the league or one team on both sides, or a schedule with
// fewer records than the season or round has games, is a load error.
[[nodiscard]] LoadResult LoadLg(LeagueState& state, platform::Ui& ui, LoadServices& services,
                                const std::filesystem::path& base);

// The menu states after a full-edition load (every item but Play Games, which the validation
// sets), from the league's season flags; the load itself then names a waiting expansion draft
// "Continue Expansion Draft". A new league takes the same states.
void ApplyLoadedMenus(LeagueState& state);

}  // namespace tvk::core

// Start Playoffs.
#include "season/StartPlayoffs.h"

#include <algorithm>

#include "core/LeagueSave.h"
#include "core/SeasonReset.h"
#include "core/TeamTransfer.h"
#include "schedule/ScheduleFile.h"
#include "season/PlayoffRounds.h"
#include "season/PlayoffSeeding.h"

namespace tvk::season {

namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

constexpr const char* kTitle = "Playoffs";

// A league without a name is offered Save As. The playoffs go ahead only if the league has a name
// afterwards, so cancelling the dialog stops them.
bool Named(core::LeagueState& state, platform::Ui& ui) {
    if (state.LastLeague.empty()) (void)core::SaveLeagueAs(state, ui);
    return !state.LastLeague.empty();
}

bool SavedWhenAsked(core::LeagueState& state, platform::Ui& ui) {
    // An unchanged league needs no save, and declining the save also lets the playoffs go ahead.
    // Only a save that is attempted and fails stops them.
    if (!state.LeagueChanged) return true;
    if (ui.MessageBox("Save Current League?", "Save League", MsgIcon::Question,
                      MsgButtons::YesNo) != MsgResult::Yes)
        return true;
    return core::SaveLg(state, ui) == core::SaveResult::Saved;
}

// The playoffs carry the league's name with "PLF" added. Their files exist once they are saved,
// and the save names them in tvk.def for the next start.
void RenameForThePlayoffs(core::LeagueState& state) {
    // "PLF" is appended to the full path string, so a league saved as Hockey becomes HockeyPLF in
    // the same folder.
    state.LastLeague = state.LastLeague.string() + "PLF";
    state.LeagueName += "PLF";
    state.View.Caption = state.LastLeague.string();
    state.View.Changed();
}

bool ClearTradedFlags(core::LeagueState& state) {
    bool ok = true;
    for (int t = 0; t < std::min<int>(state.League.NumTeams, core::kMaxTeams); ++t) {
        const auto Tm = static_cast<std::uint8_t>(t);
        // Each team is loaded into slot 0, its Traded flags are cleared and it is saved. Because
        // SaveTeam is called before `ok` is checked, every team is still saved after one save
        // fails.
        core::loadteam(state, Tm, 0);
        for (std::size_t i = 0; i < core::kTeamPlaces; ++i) state.RosterBuffer[0][i].Traded = 0;
        ok = core::SaveTeam(state, Tm, 0) && ok;
    }
    return ok;
}

void ReportUnwrittenTeams(const core::LeagueState& state, platform::Ui& ui) {
    ui.MessageBox(
        "Some teams could not be written to the league's working files while the playoffs were "
        "set up. Check the folder " +
            state.AppDir.string() + " before you save the league.",
        kTitle, MsgIcon::Critical);
}

}  // namespace

bool StartPlayoffs(core::LeagueState& state, platform::Ui& ui) {
    // A league already in the playoffs is left untouched.
    if (state.League.InPlayoffs != 0) return false;
    if (const auto problem = PlayoffFieldProblem(state)) {
        ui.MessageBox(*problem, kTitle, MsgIcon::Exclamation);
        return false;
    }
    if (ui.MessageBox("Begin Playoffs", kTitle, MsgIcon::Question, MsgButtons::YesNo) !=
        MsgResult::Yes)
        return false;
    // The question, the naming and the save all come before any state is changed, so a refusal at
    // any of these steps leaves the league as it was.
    if (!Named(state, ui) || !SavedWhenAsked(state, ui)) return false;

    // SeedPlayoffs expects a zero-filled Playoffs with Round 1 and Eliminated cleared, and it sets
    // Eliminated again for teams outside the field.
    state.Playoffs = core::PlayoffRec{};
    for (int t = 0; t < std::min<int>(state.League.NumTeams, core::kMaxTeams); ++t)
        state.Teams[t].Eliminated = 0;
    state.Playoffs.Round = 1;
    const core::FileResult coaches =
        SeedPlayoffs(state, schedule::ReadScheduleFile(schedule::SwapScxPath(state)));
    // If the coaches page cannot be written, the user is told, but the playoffs still start.
    if (!coaches) ui.MessageBox(coaches.Message() + ".", kTitle, MsgIcon::Exclamation);
    // The result of the reset is kept and reported later, together with the teams whose Traded
    // flags could not be written.
    const bool reset = core::ResetLeague(state);
    // This failure comes after seeding and the reset have already changed the league in memory.
    // That is why the message tells the user to reload the league instead of continuing.
    if (const core::FileResult written = CreatePlayoffSchedule(state); !written) {
        ui.MessageBox(written.Message() +
                          ". The playoffs have not started; load the league again to return to "
                          "its last saved state.",
                      kTitle, MsgIcon::Critical);
        return false;
    }
    // Renaming and setting InPlayoffs happen only after the playoff schedule has been written
    // successfully.
    RenameForThePlayoffs(state);
    state.League.InPlayoffs = core::kTrue16;
    state.League.ExhibitionSchedule = core::kFalse16;
    state.Menus.Disable("Playoffs");
    // ClearTradedFlags runs before `reset` is checked, so the flags are cleared even when the
    // reset failed. One message covers both failures.
    if (!ClearTradedFlags(state) || !reset) ReportUnwrittenTeams(state, ui);
    state.LeagueChanged = true;
    return true;
}

}  // namespace tvk::season

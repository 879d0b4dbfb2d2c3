// Start New Season and AgePlayers.
#include "season/NewSeason.h"

#include <algorithm>

#include "core/LeagueSave.h"
#include "core/MainCommands.h"
#include "core/Priority.h"
#include "core/SeasonReset.h"
#include "core/TeamTransfer.h"

namespace tvk::season {

namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

// Saturates: a value of 255 stays 255, so a byte age never wraps round to 0.
std::uint8_t OneMore(std::uint8_t value) {
    return value == 255 ? value : static_cast<std::uint8_t>(value + 1);
}

// Stops at 0, so a player or prospect without a contract keeps 0 instead of wrapping round to 255.
std::uint8_t OneLess(std::uint8_t value) {
    return value == 0 ? value : static_cast<std::uint8_t>(value - 1);
}

// True when nothing is unsaved or the user declines to save, so the season goes on. False only
// when a save was tried and did not end as Saved; the caller then stops before changing anything.
bool SaveBeforeStarting(core::LeagueState& state, platform::Ui& ui) {
    if (!state.LeagueChanged) return true;
    if (ui.MessageBox("Save Current League?", "Save League", MsgIcon::Critical,
                      MsgButtons::YesNo) != MsgResult::Yes)
        return true;
    return core::SaveLeague(state, ui) == core::SaveResult::Saved;
}

void ClearSeasonState(core::LeagueState& state) {
    core::LeagueRec& league = state.League;
    // The flags are cleared before the menus are set, so ShowExpansionDraftItem already sees
    // ExpansionPending as 0. NewSeason is disabled here, and PlayoffsComplete enables it again.
    league.SeasonComplete = league.SpareSeasonFlag = league.GamesPlayed = 0;
    league.ScheduleMade = league.SeasonOver = league.InPlayoffs = league.ExpansionPending = 0;
    league.YearPending = core::kTrue16;
    core::MenuState& menus = state.Menus;
    menus.Disable("NewSeason");
    menus.Hide("ReRatePlayers");
    for (const char* item : {"CheckWaivers", "align", "UpdateStats", "Trade"}) menus.Enable(item);
    core::ShowExpansionDraftItem(state);
}

}  // namespace

bool AgePlayers(core::LeagueState& state) {
    bool ok = true;
    // Capped at kMaxTeams so that a NumTeams above the arrays' size cannot index past them.
    const int teams = std::min<int>(state.League.NumTeams, core::kMaxTeams);
    for (int t = 0; t < teams; ++t) {
        const auto Tm = static_cast<std::uint8_t>(t);
        // Each team passes through roster slot 0, so the slot's contents are replaced team by
        // team.
        core::loadteam(state, Tm, 0);
        // Every place is changed, whether or not it holds a player.
        for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
            core::PlayerRec& player = state.RosterBuffer[0][i];
            player.Age = OneMore(player.Age);
            player.Contract = OneLess(player.Contract);
        }
        core::ProspectRec& prospects = state.Prospects[0];
        for (std::size_t k = 0; k < core::ProspectRec::kEntries; ++k) {
            prospects.Contract[k] = OneLess(prospects.Contract[k]);
            // An empty prospect entry (age 0) stays at age 0. Its contract is still lowered, which
            // OneLess keeps at 0.
            if (prospects.Age[k] > 0) prospects.Age[k] = OneMore(prospects.Age[k]);
        }
        // SaveTeam comes first in the expression, so it still runs for every team after an earlier
        // failure.
        ok = core::SaveTeam(state, Tm, 0) && ok;
    }
    return ok;
}

bool StartNewSeason(core::LeagueState& state, platform::Ui& ui) {
    if (ui.MessageBox("Start New Season", "New Season", MsgIcon::Question, MsgButtons::YesNo) !=
        MsgResult::Yes)
        return false;
    if (!SaveBeforeStarting(state, ui)) return false;
    // The priority file is written before any season state changes, so if it fails the league is
    // left as it was.
    if (!core::MakeNewPriority(state)) {
        ui.MessageBox("The priority order could not be written to " + state.SwapPri.string() +
                          ". The new season has not been started.",
                      "New Season", MsgIcon::Critical);
        return false;
    }
    ClearSeasonState(state);
    state.LeagueChanged = true;
    bool written = core::ResetLeague(state);
    // AgePlayers comes first in the expression, so the players are aged even when ResetLeague
    // failed.
    written = AgePlayers(state) && written;
    if (!written)
        ui.MessageBox(
            "Some teams could not be written to the league's working files while the new season "
            "was set up. Check the folder " +
                state.AppDir.string() + " before you save the league.",
            "New Season", MsgIcon::Critical);

    // Clearing LastLeague leaves the league unnamed. An empty name after SaveLeagueAs therefore
    // means that no name was given, and the user is asked once more.
    state.LastLeague.clear();
    state.View.Caption = "Unnamed League File";
    state.View.Changed();
    (void)core::SaveLeagueAs(state, ui);
    if (state.LastLeague.empty() &&
        ui.MessageBox("The new season's league has no file name yet and is not saved. Save it now?",
                      "Save League", MsgIcon::Critical, MsgButtons::YesNo) == MsgResult::Yes)
        (void)core::SaveLeagueAs(state, ui);
    // True even when the league was left unsaved; the started season stays in the working copies.
    return true;
}

}  // namespace tvk::season

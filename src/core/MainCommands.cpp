// The main window's own commands and the checks before other subsystems' windows.
#include "core/MainCommands.h"

#include <string>

#include "core/FileHelpers.h"
#include "core/LeagueFiles.h"
#include "core/LeagueSave.h"
#include "core/MainLists.h"
#include "core/TeamTransfer.h"
#include "platform/Text.h"

namespace tvk::core {

namespace fs = std::filesystem;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

// Make Schedule is refused for fewer than 8 teams.
constexpr int kMinScheduleTeams = 8;
// While an expansion is pending, each expansion team needs at least 20 players on its roster.
constexpr int kMinExpansionPlayers = 20;

platform::FileDialogRequest LoadDialog(const LeagueState& state) {
    platform::FileDialogRequest request;
    request.title = "Load League";
    request.filters = {"All Files (*.*)", "TVK League Files (*.lge)"};
    request.filterIndex = 1;
    request.defaultExtension = Info(LeagueFile::Lge).extension;
    fs::path last(state.View.DialogFileName);
    request.initialName = last.filename().string();
    // Unlike the save dialog, a last name without a folder falls back straight to the program
    // folder, not the loaded league's.
    request.initialDir =
        last.has_parent_path() ? last.parent_path().string() : state.AppDir.string();
    return request;
}

int PlayersOnRoster(const RosterSlot& slot) {
    int count = 0;
    // Only the first kTeamPlaces places are counted, each one whose record HoldsPlayer accepts.
    for (std::size_t i = 0; i < kTeamPlaces; ++i)
        if (HoldsPlayer(slot[i])) ++count;
    return count;
}

}  // namespace

FileLoadResult FileLoad(LeagueState& state, platform::Ui& ui, LoadServices& services) {
    if (state.LeagueChanged &&
        ui.MessageBox("Save Current League?", "Save League", MsgIcon::Question,
                      MsgButtons::YesNo) == MsgResult::Yes) {
        SaveResult saved = SaveLeague(state, ui);
        // A cancelled or failed save cancels the load; Refused (a league without teams) lets the
        // load go on and the league is lost.
        if (saved == SaveResult::Cancelled || saved == SaveResult::Failed)
            return FileLoadResult::Cancelled;
    }
    const std::string answer = ui.OpenFileDialog(LoadDialog(state));
    if (answer.empty()) return FileLoadResult::Cancelled;
    const std::string chosen = WithLeagueExtension(answer);
    // The last four characters are cut as the extension below, so a name this short would leave no
    // base path.
    if (chosen.size() <= 4) return FileLoadResult::Cancelled;
    state.View.DialogFileName = chosen;
    // The chosen file without its extension is the league's base path, whichever file of the
    // set was chosen.
    const fs::path oldBase = state.LastLeague;
    const std::string oldName = state.LeagueName;
    // "leagues/abc.lge" gives the base "leagues/abc" and the name "abc". LoadLg needs them set
    // before it runs.
    state.LastLeague = fs::path(chosen.substr(0, chosen.size() - 4));
    state.LeagueName = state.LastLeague.filename().string();
    const LoadResult loaded = LoadLg(state, ui, services, state.LastLeague);
    if (loaded == LoadResult::ExitProgram) return FileLoadResult::ExitProgram;
    // Only Refused restores the old base and name; a load that went ahead keeps the new ones.
    if (loaded == LoadResult::Refused) {
        state.LastLeague = oldBase;
        state.LeagueName = oldName;
        return FileLoadResult::Cancelled;
    }
    ShowLeagueLabels(state);
    // A league just loaded has nothing unsaved, so Save is disabled.
    state.Menus.Disable("SaveLeague");
    return FileLoadResult::Loaded;
}

void RenameLeague(LeagueState& state, platform::Ui& ui) {
    std::optional<std::string> answer = ui.InputBox("New League Name", "Change League Name", "");
    // A cancelled or empty answer leaves the league unchanged; otherwise the name is stored
    // through AlignLeft at width 25.
    if (!answer || answer->empty()) return;
    const std::string name = platform::AlignLeft(*answer, 25);
    state.League.Name = name;
    state.View.Label3 = name;
    state.LeagueChanged = true;
    state.View.Changed();
}

bool TradeDeadlinePassed(const LeagueRec& league) {
    if (league.ScheduleMade == 0) return false;
    if (league.SeasonOver != 0) return true;
    if (league.TotalGames == 0) return false;
    // Without a schedule the deadline cannot pass; a season over has passed it; TotalGames 0
    // avoids the division. The test is strict: 41 of 82 games with TradeDeadline 50 gives 0.5 >
    // 0.5, which is false.
    return static_cast<double>(league.GamesPlayed) / league.TotalGames >
           static_cast<double>(league.TradeDeadline) / 100.0;
}

bool TradeAllowed(const LeagueState& state, platform::Ui& ui) {
    if (!TradeDeadlinePassed(state.League)) return true;
    ui.MessageBox("Trade Deadline Has Expired", "Deadline Expired", MsgIcon::None, MsgButtons::OK);
    return false;
}

bool MakeScheduleAllowed(LeagueState& state, platform::Ui& ui) {
    if (state.League.NumTeams < kMinScheduleTeams) {
        ui.MessageBox("Not enough teams in league", "Make Schedule", MsgIcon::Critical,
                      MsgButtons::OK);
        return false;
    }
    if (state.League.ExpansionPending == 0) return true;
    bool short_ = false;
    // Each team with ExpansionTeam 1 is loaded through loadteam into slot 0 and counted there. The
    // loop goes on after a short team, so one short team is enough to refuse.
    for (std::uint8_t t = 0; t < state.League.NumTeams && t < kMaxTeams; ++t) {
        if (state.Teams[t].ExpansionTeam != 1) continue;
        loadteam(state, t, 0);
        if (PlayersOnRoster(state.RosterBuffer[0]) < kMinExpansionPlayers) short_ = true;
    }
    if (!short_) return true;
    ui.MessageBox("Must assign players to expansion teams", "Make Schedule", MsgIcon::Critical,
                  MsgButtons::OK);
    return false;
}

bool PlayerDatabaseAvailable(const LeagueState& state, platform::Ui& ui) {
    // A player database counts as assigned when its working copy SwapDrs exists.
    if (FileExists(state.SwapDrs)) return true;
    ui.MessageBox("No database assigned", "Player Database", MsgIcon::Critical, MsgButtons::OK);
    return false;
}

bool ContinueEntryDraft(LeagueState& state, platform::Ui& ui) {
    if (ui.MessageBox("Continue Entry Draft?", "Entry Draft", MsgIcon::Question,
                      MsgButtons::YesNo) != MsgResult::Yes)
        return false;
    // Yes resumes the entry draft by setting DraftMode to 2.
    state.DraftMode = 2;
    return true;
}

void OnMainActivated(LeagueState& state) {
    // Each activation disables both save items; ConEntryDraft is enabled only when
    // EntryDraftInProgress equals kTrue16.
    state.Menus.Disable("SaveLeague");
    state.Menus.Disable("SaveAs");
    state.Menus.Enable("ConEntryDraft", state.League.EntryDraftInProgress == kTrue16);
}

void ShowExpansionDraftItem(LeagueState& state, const std::string& caption) {
    const bool pending = state.League.ExpansionPending != 0;
    // An empty caption keeps the item's current one; the item is shown and enabled only while an
    // expansion is pending.
    if (!caption.empty()) state.Menus.SetCaption("ExpansionDraft", caption);
    state.Menus.Show("ExpansionDraft", pending);
    state.Menus.Enable("ExpansionDraft", pending);
}

void AfterAlignLeague(LeagueState& state) {
    SelectDivision(state, 0, 0);
    SelectDivision(state, 1, 1);
    // The save items are disabled only when the alignment changed the league.
    if (state.LeagueChanged) {
        state.Menus.Disable("SaveLeague");
        state.Menus.Disable("SaveAs");
    }
}

}  // namespace tvk::core

// File|New, ClearLeague and InitLeagueFiles.
#include "season/NewLeague.h"

#include <system_error>
#include <vector>

#include "core/FileHelpers.h"
#include "core/FileTransaction.h"
#include "core/LeagueLoad.h"
#include "core/LeagueSave.h"
#include "core/NameText.h"
#include "core/PlayerDatabase.h"
#include "core/Priority.h"
#include "core/SeasonReset.h"
#include "core/StartUp.h"
#include "core/WorkingCopies.h"
#include "season/AddTeam.h"

namespace tvk::season {

namespace fs = std::filesystem;
using core::FileResult;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

constexpr const char* kCR = "\r";
constexpr const char* kTitle = "Create New League";
constexpr std::size_t kLeagueNameWidth = 25;
constexpr std::size_t kConferenceNameWidth = 12;
constexpr std::size_t kDivisionNameWidth = 10;

void ResetLeagueFields(core::LeagueRec& league) {
    league.NumTeams = 0;
    league.ScheduleMade = league.SeasonOver = core::kFalse16;
    league.SpareSeasonFlag = 0;
    league.GamesPlayed = league.TotalGames = 0;
    league.ExpansionPending = core::kFalse16;
    // A new league starts outside any season state of the league open before.
    league.InPlayoffs = league.SeasonComplete = league.YearPending = core::kFalse16;
    league.ExhibitionSchedule = core::kFalse16;
    league.EntryDraftInProgress = core::kFalse16;
    league.DraftRound = league.PickInRound = 0;
    league.ExpansionDraftStarted = 0;
    league.PlayoffTeams = 0;
    for (core::ConferenceRec& conf : league.Conferences)
        for (core::DivisionRec& div : conf.Divisions) div.TeamCount = 0;
}

// The player database dialog until an existing file is chosen: empty when the user cancelled
// (reported) or gave up.
std::string ChooseDatabase(const core::LeagueState& state, platform::Ui& ui) {
    platform::FileDialogRequest request;
    request.title = "Select an Existing Player Database";
    request.filters = {"All Files (*.*)", "Data Files (*.drs)"};
    request.filterIndex = 1;
    request.initialName = "*.drs";
    request.initialDir = state.AppDir.string();
    for (;;) {
        const std::string chosen = ui.OpenFileDialog(request);
        if (chosen.empty()) {
            ui.MessageBox("Errors in file", kTitle, MsgIcon::Critical, MsgButtons::OK);
            return {};
        }
        if (core::FileExists(chosen)) return chosen;
        if (ui.MessageBox(
                std::string("The player database you have supplied ") + kCR + chosen + kCR +
                    "does not exist. Would you like to try another player database?",
                "Select Player Database", MsgIcon::None, MsgButtons::YesNo) != MsgResult::Yes)
            return {};
    }
}

// The checks before anything changes: the two templates and a database of whole records. On
// success `database` holds the database's bytes.
bool InputsUsable(const core::LeagueState& state, platform::Ui& ui, const fs::path& chosen,
                  std::vector<std::uint8_t>& database) {
    for (const char* name : {"default.coa", "default.lge"}) {
        const fs::path tmpl = state.AppDir / name;
        if (core::FileExists(tmpl)) continue;
        ui.MessageBox("The league template " + tmpl.string() +
                          " is missing; a new league cannot be made without it.",
                      kTitle, MsgIcon::Critical, MsgButtons::OK);
        return false;
    }
    if (!core::IsWholeDrsFile(chosen) || !core::ReadWholeFile(chosen, database)) {
        ui.MessageBox("The player database " + chosen.string() +
                          " cannot be used: it does not hold whole player records of " +
                          std::to_string(core::PlayerDBRec::kLength) + " bytes.",
                      kTitle, MsgIcon::Critical, MsgButtons::OK);
        return false;
    }
    return true;
}

FileResult MakeWorkingCopies(core::LeagueState& state, const std::vector<std::uint8_t>& database) {
    std::string reason;
    if (!core::ReplaceFileWithBytes(state.SwapDrs, database, &reason))
        return FileResult::Failed(state.SwapDrs, reason);
    if (!core::ClearDrsInLeague(state.SwapDrs))
        return FileResult::Failed(state.SwapDrs, "the in-league marks cannot be cleared");
    const std::pair<const char*, const fs::path*> templates[] = {{"default.coa", &state.SwapCoa},
                                                                 {"default.lge", &state.SwapLge}};
    for (const auto& [name, target] : templates)
        if (!core::ReplaceFileWithCopy(*target, state.AppDir / name, &reason))
            return FileResult::Failed(*target, reason);
    return InitLeagueFiles(state);
}

// The new league is open as a loaded league is: every league-wide item usable, the season items
// by the league's (reset) season state, Play Games only when every roster is valid.
void ShowNewLeagueMenus(core::LeagueState& state, platform::Ui& ui, core::LoadServices& services) {
    services.ValidateLeague(state, ui);
    core::ApplyLoadedMenus(state);
}

void NameConferences(core::LeagueState& state) {
    for (int c = 0; c < 2; ++c) {
        core::ConferenceRec& conf = state.League.Conferences[c];
        conf.Name = core::AsStored("CONF " + std::to_string(c + 1), kConferenceNameWidth);
        for (int d = 0; d < 3; ++d)
            conf.Divisions[d].Name =
                core::AsStored("DIV " + std::to_string(d + 1), kDivisionNameWidth);
        conf.NumDivs = 2;
    }
    state.View.Label1 = state.League.Conferences[0].Name;
    state.View.Label2 = state.League.Conferences[1].Name;
    state.View.Changed();
}

}  // namespace

FileResult ClearLeague(core::LeagueState& state) {
    ++state.LeagueGeneration;
    state.Teams.fill(core::TeamRec{});
    state.FarmTeams.fill(core::FarmRec{});
    for (std::size_t i = 0; i < core::kTeamPlaces; ++i)
        state.RosterBuffer[0][i] = core::PlayerRec{};
    state.Playoffs = core::PlayoffRec{};
    ResetLeagueFields(state.League);
    for (const core::LeagueFileInfo& info : core::AllLeagueFiles()) {
        const fs::path& working = core::SwapPath(state, info.file);
        std::error_code ec;
        fs::remove(working, ec);
        if (ec) return FileResult::Failed(working, "it cannot be deleted (" + ec.message() + ")");
    }
    return FileResult::Ok();
}

FileResult InitLeagueFiles(core::LeagueState& state) {
    if (!core::MakePriority(state))
        return FileResult::Failed(state.SwapPri, "it cannot be written");
    if (!core::ResetLeague(state))
        return FileResult::Failed(state.SwapRos, "a team's season figures cannot be reset");
    return FileResult::Ok();
}

NewLeagueResult CreateLeague(core::LeagueState& state, platform::Ui& ui, LeagueWindows& windows,
                             core::LoadServices& services) {
    if (ui.MessageBox("Do you want to create a new league?", "Confirmation", MsgIcon::None,
                      MsgButtons::YesNo) != MsgResult::Yes)
        return NewLeagueResult::Stopped;
    if (state.LeagueChanged &&
        ui.MessageBox("Save Current League?", "Save League", MsgIcon::Question,
                      MsgButtons::YesNo) == MsgResult::Yes) {
        const core::SaveResult saved = core::SaveLeague(state, ui);
        if (saved == core::SaveResult::Cancelled || saved == core::SaveResult::Failed)
            return NewLeagueResult::Stopped;
    }
    const std::string chosen = ChooseDatabase(state, ui);
    if (chosen.empty()) return NewLeagueResult::Stopped;
    std::vector<std::uint8_t> database;
    if (!InputsUsable(state, ui, chosen, database)) return NewLeagueResult::Stopped;
    const std::optional<std::string> name = ui.InputBox("Name of League", "New League", "");
    if (!name || name->empty()) return NewLeagueResult::Stopped;

    // With no league open there are no options to carry over: the template's are taken, as the
    // league's working copy is.
    if (state.LeagueGeneration == 0) state.League = core::ReadOptionTemplate(state.AppDir);
    state.League.Name = core::AsStored(*name, kLeagueNameWidth);
    state.View.Label3 = state.League.Name;
    // Unnamed until Save As names it: its pages and box scores must not take the name of the
    // league open before, nor replace that league's.
    state.View.Caption = state.AppTitle;
    state.View.Changed();
    state.LastLeague.clear();
    state.LeagueName.clear();
    state.PartialFileSet = false;
    FileResult made = ClearLeague(state);
    if (made) made = MakeWorkingCopies(state, database);
    if (!made) {
        ui.MessageBox(std::string("Errors in file") + kCR + made.Message(), kTitle,
                      MsgIcon::Critical, MsgButtons::OK);
        return NewLeagueResult::Failed;
    }
    NameConferences(state);
    windows.ShowAlignment();
    // The alignment brought the teams in through Add Team, which readies an expansion draft, but
    // there is no team they could draw players from: they are the league's founding teams.
    MakeFoundingTeams(state);
    windows.ShowOptions();
    ShowNewLeagueMenus(state, ui, services);
    return NewLeagueResult::Created;
}

}  // namespace tvk::season

// Start-up and shut-down.
#include "core/StartUp.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "core/Edition.h"
#include "core/FileTransaction.h"
#include "core/LeagueFiles.h"
#include "core/LeagueSave.h"
#include "core/MainLists.h"
#include "core/PageFiles.h"
#include "core/Settings.h"
#include "core/WorkingCopies.h"
#include "core/records/RecordFile.h"
#include "platform/Text.h"

namespace tvk::core {

namespace fs = std::filesystem;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

// Every message box of start-up breaks its lines with this carriage return and line feed pair.
constexpr const char* kLineBreak = "\r\n";
// The option template in the program folder. LeagueFilesIn skips this exact name, so the template
// is never offered as a league.
constexpr const char* kDefaultLge = "default.lge";

// Items disabled until a league is loaded, in the full and tools editions.
constexpr const char* kLeagueItems[] = {
    "Trade",        "AutoAll",     "LoadAutoLines",  "EntryDraft",    "DraftUnused",
    "align",        "cmdSchedule", "RevSched",       "Playoffs",      "PlayGames",
    "ViewTeam",     "ViewCoach",   "GotoProspects",  "TradeWorkshop", "FAgents",
    "CheckWaivers", "contracts",   "ViewAllCoaches", "LgOptions",     "OutputHTML",
    "SetRoster",    "SetLines",    "UpdateStats",    "ImportLeague",  "SaveAs",
};

// Items hidden in the team-manager editions (besides whole menus).
constexpr const char* kManagerHidden[] = {
    "SaveLeague",  "SaveAs",        "CreateLeague",  "database", "ImportLeague",
    "UpdateStats", "GotoProspects", "Trade",         "FAgents",  "CheckWaivers",
    "contracts",   "AutoAll",       "LoadAutoLines",
};

// Creates the HEADERS and TRANSFER folders, then writes DefaultOptions as default.lge when the
// template is missing. A folder that cannot be made throws filesystem_error, and a template that
// cannot be written throws runtime_error; StartUp catches both and shows them. The template is
// written before StartUp runs GiveDefaultNames, so its conference and division names stay as
// DefaultOptions leaves them.
void PrepareProgramFolder(LeagueState& state) {
    fs::create_directories(HeadersFolder(state));
    fs::create_directories(TransferFolder(state));
    fs::path options = state.AppDir / kDefaultLge;
    // An existing template is kept byte for byte, and state.League is then left as it was.
    if (fs::exists(options)) return;
    state.League = DefaultOptions(state.AppDir);
    std::string reason;
    if (!ReplaceFileWithBytes(options, Encode(state.League), &reason))
        throw std::runtime_error(options.string() + ": " + reason);
}

// Names only the first three of each conference's four division slots, for example "CONF 1" and
// "DIV 3". Each name is aligned left in the width of its record field: 12 for a conference and 10
// for a division.
void GiveDefaultNames(LeagueRec& league) {
    for (int c = 0; c < 2; ++c) {
        ConferenceRec& conf = league.Conferences[c];
        conf.Name = platform::AlignLeft("CONF " + std::to_string(c + 1), 12);
        for (int d = 0; d < 3; ++d)
            conf.Divisions[d].Name = platform::AlignLeft("DIV " + std::to_string(d + 1), 10);
    }
}

// The error box of a failed start-up; `detail` names the file or folder and what went wrong.
void ShowInitializationError(platform::Ui& ui, const std::string& detail) {
    // The same title is used for every start-up failure; only `detail` differs.
    ui.MessageBox(std::string("An unexpected error occurred in the initialization of TVK.") +
                      kLineBreak + kLineBreak + detail,
                  "Load League", MsgIcon::Critical, MsgButtons::OK);
}

// League files in the program folder other than the option template, in name order.
std::vector<std::string> LeagueFilesIn(const fs::path& folder) {
    // A folder that cannot be listed throws filesystem_error out of directory_iterator, and
    // StartUp reports it.
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        // The suffix is compared without regard to case, so "ALPHA.LGE" counts. The length check
        // keeps substr inside a name shorter than four characters.
        if (name.size() < 4 || !EqualsIgnoringCase(name.substr(name.size() - 4), ".lge")) continue;
        if (name == kDefaultLge || !entry.is_regular_file()) continue;
        names.push_back(name);
    }
    // The names are sorted by their bytes, so upper-case names come before lower-case ones. This
    // makes FindLeagueToOpen's choice repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// Team-manager editions hide items and whole menus and then return, so they never disable
// kLeagueItems. Plus editions show Trade again after kManagerHidden has hidden it, which means the
// Show calls must come after the Hide calls. The other editions disable the league items until a
// league is loaded. The tools edition shows Tools and hides four menus, and the full edition hides
// Tools.
void ApplyEdition(MenuState& menus, const std::string& title) {
    if (IsTeamManagerEdition(title)) {
        for (const char* name : kManagerHidden) menus.Hide(name);
        for (const char* name : {"Lg", "Internet", "Draft", "Tools"}) menus.Hide(name);
        if (IsPlusEdition(title)) {
            menus.Show("TradeWorkshop");
            menus.Show("Trade");
        }
        return;
    }
    for (const char* name : kLeagueItems) menus.Disable(name);
    if (IsToolsEdition(title)) {
        menus.Show("Tools");
        for (const char* name : {"Lg", "Coach", "Internet", "Draft"}) menus.Hide(name);
    } else {
        menus.Hide("Tools");
    }
}

// Reads record 1, which holds the league record; record numbers start at 1.
LeagueRec ReadOptionTemplate(const fs::path& appDir) {
    return RecordFile(appDir / kDefaultLge, LeagueRec::kLength).Read<LeagueRec>(1);
}

// Fills only the options listed below; every other field keeps the record's default. The three
// folders lie inside `appDir`.
LeagueRec DefaultOptions(const fs::path& appDir) {
    LeagueRec lg;
    const std::string folder = appDir.string();
    lg.HTMLDir = platform::AlignLeft(folder + "/TRANSFER", 20);
    lg.BoxscoreDir = platform::AlignLeft(folder + "/BOXSCORES", 20);
    lg.CommandDir = platform::AlignLeft(folder + "/COMMAND", 20);
    lg.PlayerDBFile = platform::AlignLeft("default.drs", 15);
    // These seven switches start on.
    for (Bool16* flag : {&lg.InjuriesOn, &lg.WaiversOn, &lg.AutoOutput, &lg.CoachAffectsPlay,
                         &lg.SuspensionsOn, &lg.StreakSlumpOn, &lg.UseLottery})
        *flag = kTrue16;
    lg.SpareOption = kTrue16;
    // All five level options start at 5.
    for (std::uint8_t* level :
         {&lg.InjuryLevel, &lg.ShotsLevel, &lg.PenaltyLevel, &lg.GoalsLevel, &lg.FinanceLevel})
        *level = 5;
    lg.CurrentYear = 1;
    lg.DraftRounds = 9;
    lg.WaiverMinGP = 25;
    lg.WaiverAgeExempt = 23;
    lg.UnrestrictedAge = 30;
    lg.TwoWayGP = 50;
    lg.TradeDeadline = 80;
    // Turns on the first 16 of the 32 page switches; pages 16 to 31 stay 0.
    for (std::size_t k = 0; k <= 15; ++k) lg.OutputPages[k] = 1;
    return lg;
}

// When tvk.def names a league whose .lge file exists, that league is returned without any message.
// An empty or absent name leads to the "default" message, and a missing league to the "last
// league" message. Both cases then search the program folder.
std::optional<fs::path> FindLeagueToOpen(const LeagueState& state, platform::Ui& ui) {
    std::optional<fs::path> named = ReadLastLeague(state.AppDir);
    fs::path last = named.value_or(fs::path());
    if (named && !last.empty() && LeagueFileExists(last, LeagueFile::Lge)) return last;
    if (!last.empty())
        ui.MessageBox(std::string("The last league files you loaded, ") + kLineBreak +
                          last.string() + kLineBreak + "are not accessible." + kLineBreak +
                          "TVK will search for other league files.",
                      "Load Last League", MsgIcon::Critical, MsgButtons::OK);
    else
        ui.MessageBox(std::string("TVK was unable to find default league files.") + kLineBreak +
                          "TVK will search for league files.",
                      "Load Default League", MsgIcon::Critical, MsgButtons::OK);
    // Only the program folder itself is searched, not its subfolders.
    std::vector<std::string> found = LeagueFilesIn(state.AppDir);
    if (found.empty()) {
        ui.MessageBox("Searching " + state.AppDir.string() + " did not reveal any league files." +
                          kLineBreak + "You must load new league files using the File|Load menu.",
                      "Load Local League Files", MsgIcon::Critical, MsgButtons::OK);
        return std::nullopt;
    }
    const std::string& name = found.front();
    // Cuts the four-character ".lge" to give the base path. For example, if alpha.lge and beta.lge
    // are found, the result is AppDir/alpha.
    return state.AppDir / name.substr(0, name.size() - 4);
}

// The instance lock is checked before any file is touched, so a second copy changes nothing in the
// program folder.
StartUpResult StartUp(LeagueState& state, platform::Ui& ui, LoadServices& services,
                      const platform::LockResult& instance) {
    if (instance.outcome == platform::LockResult::Outcome::HeldElsewhere) {
        ui.MessageBox(
            "There's already a copy of TVK running. To ensure no files will be corrupted, you "
            "cannot start a new instance.",
            "Cannot start a new copy of TVK", MsgIcon::Critical, MsgButtons::OK);
        return StartUpResult::ExitProgram;
    }
    if (!instance.Acquired()) {
        ui.MessageBox(std::string("TVK could not use its lock file") + kLineBreak +
                          instance.file.string() + kLineBreak + instance.reason + kLineBreak +
                          "Without it TVK cannot make sure that no other copy works in its "
                          "program folder, so it will now exit.",
                      "Cannot start TVK", MsgIcon::Critical, MsgButtons::OK);
        return StartUpResult::ExitProgram;
    }
    // The working-copy paths depend only on AppDir. They are set before anything that may load a
    // league.
    SetWorkingCopyPaths(state);
    try {
        state.View.Caption = state.AppTitle;
        state.View.Changed();
        ApplyEdition(state.Menus, state.AppTitle);
        // Team-manager editions neither create the folders nor write the option template.
        if (!IsTeamManagerEdition(state.AppTitle)) PrepareProgramFolder(state);
        GiveDefaultNames(state.League);
        std::optional<fs::path> base = FindLeagueToOpen(state, ui);
        if (!base) return StartUpResult::NoLeague;
        // A base path with no folder part is rejected before it is stored in LastLeague.
        if (!base->has_parent_path())
            throw std::runtime_error(base->string() + ": the league path names no folder");
        state.LastLeague = *base;
        state.LeagueName = base->filename().string();
    } catch (const fs::filesystem_error& e) {
        ShowInitializationError(ui, e.path1().string() + ": " + e.code().message());
        return StartUpResult::NoLeague;
    } catch (const std::exception& e) {
        ShowInitializationError(ui, e.what());
        return StartUpResult::NoLeague;
    }
    // The load runs outside the try block, after LastLeague and LeagueName have been set from the
    // base path.
    const LoadResult loaded = LoadLg(state, ui, services, state.LastLeague);
    if (loaded == LoadResult::ExitProgram) return StartUpResult::ExitProgram;
    if (loaded == LoadResult::Refused) {
        // After a refused load, the window must not show a league that was never loaded, so both
        // names are cleared.
        state.LastLeague.clear();
        state.LeagueName.clear();
        return StartUpResult::NoLeague;
    }
    ShowLeagueLabels(state);
    return StartUpResult::Loaded;
}

bool ShutDown(LeagueState& state, platform::Ui& ui) {
    // A plain manager edition, or a league with no changes, closes without asking.
    if (IsPlainManagerEdition(state.AppTitle) || !state.LeagueChanged) return true;
    if (ui.MessageBox("Save League Changes?", "Keep Changes", MsgIcon::Critical,
                      MsgButtons::YesNo) != MsgResult::Yes)
        return true;
    SaveResult saved = SaveLeague(state, ui);
    // Refused means the league cannot be stored at all, so closing is allowed; any other result
    // except Saved keeps the program open.
    return saved == SaveResult::Saved || saved == SaveResult::Refused;
}

}  // namespace tvk::core

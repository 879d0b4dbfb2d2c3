// LoadLg: copy-in, league, farm and team records, lists, settings file, checks and menus.
#include "core/LeagueLoad.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <system_error>

#include "core/Edition.h"
#include "core/LeagueCommit.h"
#include "core/LeagueFiles.h"
#include "core/MainCommands.h"
#include "core/MainLists.h"
#include "core/Priority.h"
#include "core/ScheduleChecks.h"
#include "core/Settings.h"
#include "core/WorkingCopies.h"
#include "core/records/RecordFile.h"

namespace tvk::core {

namespace fs = std::filesystem;
using platform::LockResult;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

constexpr const char* kCR = "\r";

// A fault of the league files met by the load: the file and what is wrong with it.
class LoadFault : public std::runtime_error {
public:
    LoadFault(const fs::path& file, const std::string& what)
        : std::runtime_error(file.string() + ": " + what) {}
};

void ShowFileNotFound(platform::Ui& ui, const fs::path& missing) {
    ui.MessageBox(std::string("TVK was unable to find the following file ") + kCR +
                      missing.string() + kCR +
                      "Please ensure that you have a complete set of league files.",
                  "File not found", MsgIcon::None, MsgButtons::OK);
}

void ShowSwapSetupError(platform::Ui& ui, const fs::path& base, const std::string& detail) {
    ui.MessageBox(std::string("An unexpected error occurred when ") +
                      "setting up swap files in folder " + kCR + base.string() + kCR + kCR +
                      detail + kCR + kCR + " TVK will now exit.",
                  "Swap File Setup Error", MsgIcon::Critical, MsgButtons::OK);
}

void ShowLoadError(platform::Ui& ui, const fs::path& base, const std::string& detail) {
    ui.MessageBox(std::string("An unexpected error occurred when loading ") +
                      "league files in folder " + kCR + base.string() + kCR + kCR + detail + kCR +
                      kCR + "Time to restore from your backup league files.",
                  "League File Load Error", MsgIcon::Critical, MsgButtons::OK);
}

std::uintmax_t SizeOf(const fs::path& path) {
    std::error_code ec;
    std::uintmax_t size = fs::file_size(path, ec);
    if (ec) throw LoadFault(path, "the file cannot be read (" + ec.message() + ")");
    return size;
}

// A record file must hold whole records; the league file at least its one record.
void CheckRecordFile(const fs::path& path, LeagueFile file) {
    std::size_t length = Info(file).recordLength;
    if (length == 0) return;
    std::uintmax_t size = SizeOf(path);
    if (file == LeagueFile::Lge) {
        if (size < length)
            throw LoadFault(
                path, "the league record is shorter than " + std::to_string(length) + " bytes");
        return;
    }
    if (size % length != 0)
        throw LoadFault(
            path, "the last record is cut short (records of " + std::to_string(length) + " bytes)");
}

struct CopyInResult {
    bool ok = true;
    bool hasWaiverFile = true;
};

// Step 2: every league file of the edition over its working copy.
CopyInResult CopyIn(LeagueState& state, platform::Ui& ui, const fs::path& base, bool full) {
    CopyInResult result;
    for (LeagueFile file : CopyInOrder()) {
        const LeagueFileInfo& info = Info(file);
        if (info.fullEditionOnly && !full) continue;
        const fs::path& working = SwapPath(state, file);
        std::vector<fs::path> found = ExistingSpellings(base, info.extension);
        std::error_code ec;
        if (!found.empty()) {
            FileResult copied = CopyToWorkingCopy(found.front(), working);
            if (!copied) {
                ShowSwapSetupError(ui, base, copied.file.string() + ": " + copied.reason);
                result.ok = false;
                return result;
            }
            continue;
        }
        fs::remove(working, ec);
        if (info.required) {
            ShowFileNotFound(ui, WithExtension(base, info.extension));
            result.ok = false;
            return result;
        }
        if (file == LeagueFile::Wvr) result.hasWaiverFile = false;
    }
    return result;
}

// Step 3 begins by checking every league file that was copied, so that no later step reads a
// broken one.
void CheckCopiedFiles(const fs::path& base, bool full) {
    for (LeagueFile file : CopyInOrder()) {
        const LeagueFileInfo& info = Info(file);
        if (info.fullEditionOnly && !full) continue;
        std::vector<fs::path> found = ExistingSpellings(base, info.extension);
        if (!found.empty()) CheckRecordFile(found.front(), file);
    }
}

void ReadLeagueRecord(LeagueState& state, const fs::path& base) {
    fs::path file = FindLeagueFile(base, LeagueFile::Lge);
    LeagueRec league = RecordFile(file, LeagueRec::kLength).Read<LeagueRec>(1);
    if (league.NumTeams >= kMaxTeams)
        throw LoadFault(file, "the league holds more than " + std::to_string(kMaxTeams) + " teams");
    league.NumTeams += 1;
    for (ConferenceRec& conf : league.Conferences)
        if (conf.NumDivs == 0) conf.NumDivs = 2;
    state.League = league;
}

void ReadFarmRecords(LeagueState& state, const fs::path& base) {
    std::error_code ec;
    std::vector<fs::path> found = ExistingSpellings(base, Info(LeagueFile::Frm).extension);
    // A league without a farm file starts with empty farm records, whatever was loaded before.
    state.FarmTeams.fill(FarmRec{});
    if (found.empty()) {
        fs::remove(state.SwapFrm, ec);
        return;
    }
    CheckRecordFile(found.front(), LeagueFile::Frm);
    FileResult copied = CopyToWorkingCopy(found.front(), state.SwapFrm);
    if (!copied) throw LoadFault(copied.file, copied.reason);
    std::vector<FarmRec> farms;
    RecordFile(found.front(), FarmRec::kLength).ReadMany(1, state.League.NumTeams, farms);
    std::copy(farms.begin(), farms.end(), state.FarmTeams.begin());
}

void ReadTeamRecords(LeagueState& state, const fs::path& base, bool clearClaims) {
    fs::path file = FindLeagueFile(base, LeagueFile::Tms);
    RecordFile teamsFile(file, TeamRec::kLength);
    if (teamsFile.RecordCount() < state.League.NumTeams)
        throw LoadFault(file, "the file holds " + std::to_string(teamsFile.RecordCount()) +
                                  " team records for a league of " +
                                  std::to_string(state.League.NumTeams) + " teams");
    std::vector<TeamRec> teams;
    teamsFile.ReadMany(1, state.League.NumTeams, teams);
    state.Teams.fill(TeamRec{});
    std::copy(teams.begin(), teams.end(), state.Teams.begin());
    if (clearClaims)
        for (std::size_t t = 0; t < state.League.NumTeams; ++t) state.Teams[t].ClaimPending = 0;
}

// Steps 6 and 7: both division lists filled, their first division chosen, then the first team of
// each conference's list chosen where the list holds one.
void FillLists(LeagueState& state) {
    for (int c = 0; c < 2; ++c) SelectDivision(state, c, 0);
    for (int c = 0; c < 2; ++c)
        if (!TeamsOfDivision(state, c, state.View.DivIndex[c]).empty()) SelectTeam(state, c, 0);
}

// While a schedule is made, every record must be a game of two teams of the league and the file
// must hold the season's (or the playoff round's) games, or a game day would play a phantom team
// or end the season early.
void CheckSchedule(const LeagueState& state, const fs::path& base) {
    if (state.League.ScheduleMade == 0) return;
    const fs::path file = FindLeagueFile(base, LeagueFile::Scx);
    const RecordFile schedule(file, ScheduleGameRec::kLength);
    const std::size_t records = schedule.RecordCount();
    const std::size_t required = RequiredScheduleRecords(state.League, state.Playoffs);
    if (records < required)
        throw LoadFault(file, ShortScheduleText(records, required, state.League.InPlayoffs != 0));
    std::vector<ScheduleGameRec> games;
    schedule.ReadMany(1, records, games);
    for (std::size_t i = 0; i < games.size(); ++i) {
        std::string fault =
            ScheduleRecordFault(static_cast<int>(i + 1), games[i], state.League.NumTeams);
        if (!fault.empty()) throw LoadFault(file, fault);
    }
}

// The playoff record stores standings places 0-48; in a league of 50 teams the last place holds
// the one team that none of them names.
void CompleteLastSeedPlace(LeagueState& state) {
    PlayoffRec& playoffs = state.Playoffs;
    const std::size_t last = PlayoffRec::kStoredPlaces;
    playoffs.Seeds[last] = 0;
    playoffs.SeedFlags[last] = kFalse16;
    if (state.League.NumTeams != PlayoffRec::kPlaces) return;
    std::array<bool, kMaxTeams> named{};
    for (std::size_t k = 0; k < last; ++k)
        if (playoffs.Seeds[k] < kMaxTeams) named[playoffs.Seeds[k]] = true;
    if (std::count(named.begin(), named.end(), false) != 1) return;
    playoffs.Seeds[last] =
        static_cast<std::uint8_t>(std::find(named.begin(), named.end(), false) - named.begin());
}

void FullEditionSteps(LeagueState& state, platform::Ui& ui, LoadServices& services,
                      const fs::path& base, bool& exitProgram) {
    if (state.League.InPlayoffs != 0) {
        fs::path plf = FindLeagueFile(base, LeagueFile::Plf);
        std::error_code ec;
        if (fs::exists(plf, ec)) CheckRecordFile(plf, LeagueFile::Plf);
        services.ReadPlayoffs(state, plf);
        CompleteLastSeedPlace(state);
    }
    // Both files as they are spelled on disk, so a legacy file named X.SCD is offered too and the
    // conversion writes to the schedule file that exists.
    if (!services.ConvertSchedCheck(state, ui, FindLeagueFile(base, LeagueFile::Scd),
                                    FindLeagueFile(base, LeagueFile::Scx))) {
        exitProgram = true;
        return;
    }
    CheckSchedule(state, base);
    if (state.League.InPlayoffs == 0 && state.League.PointSystem > 3) state.League.PointSystem = 0;
    services.ValidateLeague(state, ui);
    ApplyLoadedMenus(state);
    if (state.League.ExpansionPending != 0)
        state.Menus.SetCaption("ExpansionDraft", "Continue Expansion Draft");
}

}  // namespace

void LoadServices::ReadPlayoffs(LeagueState& state, const fs::path& plf) {
    state.Playoffs = RecordFile(plf, PlayoffRec::kLength).Read<PlayoffRec>(1);
}

bool LoadServices::ConvertSchedCheck(LeagueState&, platform::Ui&, const fs::path&,
                                     const fs::path&) {
    return true;
}

void LoadServices::ValidateLeague(LeagueState&, platform::Ui&) {}

void ApplyLoadedMenus(LeagueState& state) {
    const LeagueRec& lg = state.League;
    MenuState& menus = state.Menus;
    menus.Enable("Playoffs", lg.SeasonOver != 0 && lg.InPlayoffs == 0 && lg.SeasonComplete == 0);
    menus.Enable("NewSeason", lg.SeasonComplete != 0);
    menus.Show("ReRatePlayers", lg.SeasonComplete == kTrue16);
    menus.SetCaption("EntryDraft",
                     lg.EntryDraftInProgress != 0 ? "Re-Start Entry Draft" : "Begin Entry Draft");
    menus.Enable("EntryDraft", lg.EntryDraftInProgress != kTrue16);
    menus.Enable("ConEntryDraft", lg.EntryDraftInProgress != 0);
    // The expansion item stays out of sight in a league without teams waiting for the draft, also
    // after a league that had some.
    ShowExpansionDraftItem(state);
    for (const char* name : {"Lg",
                             "Internet",
                             "Draft",
                             "Trade",
                             "AutoAll",
                             "LoadAutoLines",
                             "DraftUnused",
                             "align",
                             "cmdSchedule",
                             "RevSched",
                             "ViewTeam",
                             "ViewCoach",
                             "GotoProspects",
                             "TradeWorkshop",
                             "FAgents",
                             "CheckWaivers",
                             "contracts",
                             "ViewAllCoaches",
                             "LgOptions",
                             "OutputHTML",
                             "SetRoster",
                             "SetLines",
                             "UpdateStats",
                             "ImportLeague",
                             "SaveAs"})
        menus.Enable(name);
}

namespace {

// Everything of the load after the lock is taken.
LoadResult LoadLockedLeague(LeagueState& state, platform::Ui& ui, LoadServices& services,
                            const fs::path& base) {
    const bool full = LoadsFullFileSet(state.AppTitle);
    state.View.DivIndex = {-1, -1};
    state.View.TeamIndex = {-1, -1};
    state.View.Changed();

    FileResult finished = FinishInterruptedSave(base);
    if (!finished) {
        ShowLoadError(ui, base, finished.file.string() + ": " + finished.reason);
        DeleteSettings(state.AppDir);
        return LoadResult::ExitProgram;
    }
    CopyInResult copied = CopyIn(state, ui, base, full);
    if (!copied.ok) {
        DeleteSettings(state.AppDir);
        return LoadResult::ExitProgram;
    }

    try {
        CheckCopiedFiles(base, full);
        ReadLeagueRecord(state, base);
        ReadFarmRecords(state, base);
        ReadTeamRecords(state, base, full && !copied.hasWaiverFile);
        FillLists(state);
        // The league files are whole whatever becomes of the settings file (a full disk).
        NoteLastLeague(state.AppDir, base, ui, "Load League");
        state.View.Caption = base.string();
        state.View.Changed();
        state.LeagueChanged = false;
        state.PartialFileSet = !full;
        if (!full) {
            if (!MakePriority(state)) throw LoadFault(state.SwapPri, "the file cannot be written");
            return LoadResult::Loaded;
        }
        bool exitProgram = false;
        FullEditionSteps(state, ui, services, base, exitProgram);
        if (exitProgram) return LoadResult::ExitProgram;
    } catch (const std::exception& e) {
        ShowLoadError(ui, base, e.what());
        DeleteSettings(state.AppDir);
        return LoadResult::ExitProgram;
    }
    return LoadResult::Loaded;
}

}  // namespace

LoadResult LoadLg(LeagueState& state, platform::Ui& ui, LoadServices& services,
                  const fs::path& base) {
    // The load replaces the working copies: none may stay open across it.
    const RecordFilesClosed closed(state.OpenFiles);
    LeagueLock lock;
    const bool newLock = !state.Lock.Holds(base);
    if (newLock) {
        LockResult locked = lock.Acquire(base);
        if (locked.outcome == LockResult::Outcome::HeldElsewhere) {
            ui.MessageBox(OpenElsewhereText(base, "loaded"), "Load League", MsgIcon::Critical,
                          MsgButtons::OK);
            return LoadResult::Refused;
        }
        if (!locked.Acquired()) {
            ui.MessageBox("TVK could not lock the league " + base.string() + kCR +
                              locked.file.string() + ": " + locked.reason,
                          "Load League", MsgIcon::Critical, MsgButtons::OK);
            return LoadResult::Refused;
        }
    }
    LoadResult result = LoadLockedLeague(state, ui, services, base);
    // Whatever became of it, the league in memory is no longer the one before.
    ++state.LeagueGeneration;
    if (result == LoadResult::Loaded && newLock) state.Lock = std::move(lock);
    return result;
}

}  // namespace tvk::core

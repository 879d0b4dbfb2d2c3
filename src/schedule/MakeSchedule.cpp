// The schedule making run. The new schedule is built in memory and stored through a temporary
// file; the league fields, the working copy and the legacy schedule file change only once every
// game is placed and stored, so a failed run leaves the league as it was.
#include "schedule/MakeSchedule.h"

#include <cmath>
#include <system_error>
#include <vector>

#include "core/FileTransaction.h"
#include "core/LeagueFiles.h"
#include "core/LeagueState.h"
#include "core/MainCommands.h"
#include "core/SeasonReset.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "platform/Ui.h"
#include "schedule/Allotment.h"
#include "schedule/Placement.h"
#include "schedule/ScheduleFile.h"

namespace tvk::schedule {

namespace {

namespace fs = std::filesystem;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

constexpr const char* kTitle = "Make Schedule";
// The copy a new schedule keeps of the legacy file it drops: <league>.scdold.
constexpr const char* kKeptLegacyExtension = "scdold";

const char* const kUnbalanced =
    "Your league is currently unbalanced. The variance of teams per conference "
    "or division should not be larger than one. You can correct this "
    "by using the League|Align League option and adding or removing one team.";
const char* const kResetQuestion =
    "This will reset the current league. "
    "All schedule information and accumulated stats will "
    "be lost. Continue?";
const char* const kNotANumber = "Total GP/Team must be a whole number of games from 2 to 254.";
const char* const kOddGames =
    "Total GP/Team must be an even number: every team plays half of its games at home.";
const char* const kResetFailed =
    "The season figures of some teams could not be written back to the program folder, so they "
    "were not reset.";
const char* const kAllotFailed =
    "Attempt to allot a set of games failed. \r"
    "This usually occurs when you have odd-numbered matchups, or asymmetric league alignments.\r"
    "Please try a different set of schedule parameters and/or more symmetric league alignment.";

std::string PlaceFailedText(long placed) {
    return "Scheduler is unable to place game " + platform::SignedNumber(placed) +
           " in a game day without conflict.\r"
           "You must change your schedule parameters and try to make a schedule again.";
}

std::string WriteFailedText(const fs::path& path) {
    return "The new schedule could not be written to " + path.string() +
           ".\rThe league and its schedule are unchanged.";
}

// Refuses, with its message, the inputs that can never give a schedule.
std::optional<RunResult> RefuseInputs(platform::Ui& ui, const Alignment& a,
                                      const std::optional<int>& gamesPerTeam) {
    if (!LeagueBalanced(a)) {
        ui.MessageBox(kUnbalanced, kTitle, MsgIcon::Critical, MsgButtons::OK);
        return RunResult::Unbalanced;
    }
    if (!gamesPerTeam || *gamesPerTeam < 2 || *gamesPerTeam > 254) {
        ui.MessageBox(kNotANumber, kTitle, MsgIcon::Critical, MsgButtons::OK);
        return RunResult::BadGamesPerTeam;
    }
    if (*gamesPerTeam % 2 != 0) {
        ui.MessageBox(kOddGames, kTitle, MsgIcon::Critical, MsgButtons::OK);
        return RunResult::BadGamesPerTeam;
    }
    return std::nullopt;
}

std::vector<core::ScheduleGameRec> ToRecords(const std::vector<PlacedGame>& games) {
    std::vector<core::ScheduleGameRec> records;
    records.reserve(games.size());
    for (const PlacedGame& g : games)
        records.push_back(NewGameRecord(static_cast<int>(records.size()) + 1, g.Home, g.Away));
    return records;
}

// Stores the new schedule as the working copy and moves the legacy schedule file aside (kept as
// ".scdold"). The working copy is replaced by a rename, so it is either the old or the new one.
bool StoreSchedule(const core::LeagueState& state, const std::vector<PlacedGame>& games,
                   fs::path& failedPath) {
    const fs::path swap = SwapScxPath(state);
    fs::path temp = swap;
    temp += ".new";
    std::error_code ec;
    if (!WriteScheduleFile(temp, ToRecords(games))) {
        failedPath = temp;
        fs::remove(temp, ec);
        return false;
    }
    // The legacy file and its kept copy in whatever case they are spelled on disk.
    fs::path scd, scdOld;
    bool hasLegacy = false;
    if (!state.LastLeague.empty()) {
        scd = core::FindLeagueFile(state.LastLeague, core::LeagueFile::Scd);
        scdOld = core::FindLeagueFile(state.LastLeague, kKeptLegacyExtension);
        hasLegacy = core::LeagueFileExists(state.LastLeague, core::LeagueFile::Scd);
    }
    // The kept copy replaces what stands at its name (a new file renamed into place), so a link
    // planted there is never written through.
    if (hasLegacy && !core::ReplaceFileWithCopy(scdOld, scd)) {
        failedPath = scdOld;
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, swap, ec);
    if (ec) {
        failedPath = swap;
        fs::remove(temp, ec);
        return false;
    }
    if (hasLegacy) fs::remove(scd, ec);
    return true;
}

}  // namespace

std::optional<int> ReadGamesPerTeam(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    std::size_t last = text.find_last_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    int value = 0;
    for (std::size_t i = first; i <= last; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > 255) return std::nullopt;
    }
    return value;
}

// The schedule is stored by the time the league is reset; a team whose figures could not be
// written back is told, not hidden.
void LeagueRunServices::ResetLeague(core::LeagueState& state) {
    if (!core::ResetLeague(state))
        ui_.MessageBox(kResetFailed, "Make Schedule Error", MsgIcon::Critical, MsgButtons::OK);
}

void LeagueRunServices::EnablePlayGames(core::LeagueState& state) {
    state.Menus.Enable("PlayGames");
}

RunResult MakeSchedule(const MakerContext& ctx, const MakerSettings& settings,
                       ScheduleTables& tables) {
    core::LeagueState& state = ctx.State;
    platform::Ui& ui = ctx.Ui;
    tables = ScheduleTables{};
    const Alignment a = AlignmentOf(state);
    const std::optional<int> gamesPerTeam = ReadGamesPerTeam(settings.GamesPerTeamText);
    if (std::optional<RunResult> refused = RefuseInputs(ui, a, gamesPerTeam)) return *refused;
    if (state.League.ScheduleMade != 0 &&
        ui.MessageBox(kResetQuestion, kTitle, MsgIcon::None, MsgButtons::YesNo) != MsgResult::Yes)
        return RunResult::Declined;

    const int gp = *gamesPerTeam;
    const long seasonGames = static_cast<long>(a.N) * gp / 2;  // a.N x gp is even
    ui.ShowProgress("Making Schedule", "Alloting Games", static_cast<int>(2 * seasonGames));
    int progress = 0;
    auto addProgress = [&](int add) {
        progress += add;
        ui.UpdateProgress(progress);
    };
    if (!AllotGames(a, settings.Counts, gp, tables, ctx.Log,
                    platform::LongDateText(ctx.Clock.Now()), addProgress)) {
        ui.CloseProgress();
        ui.MessageBox(kAllotFailed, "Game Allotment Failed", MsgIcon::None, MsgButtons::OK);
        return RunResult::AllotFailed;
    }

    tables.TeamGames.fill(0);
    tables.TeamHomeGames.fill(0);
    platform::Random random(ctx.Master.NextSeed());
    ui.UpdateProgress(progress, "Creating Schedule");
    GameDayPlacer placer(tables, random, settings.DayTarget, settings.Variance, seasonGames);
    while (placer.Placed() < seasonGames) {
        if (placer.MakeGameDay() == 0) {
            ui.CloseProgress();
            ui.MessageBox(PlaceFailedText(placer.Placed()), "Make Schedule Error",
                          MsgIcon::Critical, MsgButtons::OK);
            return RunResult::PlaceFailed;
        }
        ui.UpdateProgress(static_cast<int>(seasonGames + placer.Placed()));
    }

    fs::path failedPath;
    if (!StoreSchedule(state, placer.Games(), failedPath)) {
        ui.CloseProgress();
        ui.MessageBox(WriteFailedText(failedPath), "Make Schedule Error", MsgIcon::Critical,
                      MsgButtons::OK);
        return RunResult::WriteFailed;
    }

    core::LeagueRec& league = state.League;
    league.TotalGames = static_cast<std::int16_t>(seasonGames);
    league.SeasonOver = core::kFalse16;
    league.InPlayoffs = core::kFalse16;
    league.GamesPlayed = 0;
    league.SpareSeasonFlag = 0;
    ctx.Services.ResetLeague(state);
    ui.MessageBox("Schedule is complete", {}, MsgIcon::None, MsgButtons::OK);
    league.ScheduleMade = core::kTrue16;
    // The expansion teams are in the schedule: the expansion draft is over.
    league.ExpansionPending = core::kFalse16;
    core::ShowExpansionDraftItem(state);
    state.LeagueChanged = true;
    ctx.Services.EnablePlayGames(state);
    ui.CloseProgress();
    return RunResult::Complete;
}

}  // namespace tvk::schedule

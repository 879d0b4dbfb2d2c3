// Legacy schedule conversion: the offer at load, backups, the choice of record form, the record
// conversion and its reports. The converted schedule is written to a temporary file first and
// replaces the league's schedule file only when every record converted.
#include "schedule/LegacyConvert.h"

#include <array>
#include <system_error>

#include "core/LeagueState.h"
#include "core/NameText.h"
#include "core/WorkingCopies.h"
#include "core/records/RecordFile.h"
#include "platform/Text.h"
#include "platform/Ui.h"
#include "schedule/ScheduleFile.h"

namespace tvk::schedule {

namespace {

namespace fs = std::filesystem;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

constexpr const char* kDetectedTitle = "Legacy Schedule File Detected";
constexpr const char* kBadFileTitle = "Bad Schedule File";

// The texts below break lines with a bare "\r", as the message boxes show them.
std::string InPlayoffsAtLoadText() {
    return "Norvik has detected that you have an old schedule file.\r"
           "You must finish the playoffs with your previous version of TVK\r"
           " before you can continue or convert existing"
           "schedules.";
}

std::string OfferText(const fs::path& scd) {
    return "Norvik has detected an old schedule file loading:\r\r" + scd.string() +
           "\r\rWould you like to convert it to TVKX format?";
}

std::string BackupNoticeText(const fs::path& scx) {
    return "Norvik as detected that you have an old\r"
           " schedule file and a new schedule file.\r\r"
           "TVK will rename the old scx file to \r" +
           scx.string() + ".bak\r\rThis will overwrite the existing backup file!";
}

std::string BackupErrorText(const fs::path& lastLeague) {
    return "An unexpected error when backing up your existing SCX\r\r" + lastLeague.string() +
           "\r\rTVK will now exit.";
}

// ffmt 1 gets a wording that sets the file name on its own lines.
std::string ConvertFailedText(const fs::path& scd, int ffmt) {
    if (ffmt == 1)
        return "TVK was unable to convert the file \r\r" + scd.string() +
               "\r\r to TVKX format. You may have to create a new \r"
               " schedule or revert to an older version of TVK.\r\r"
               " Further changes to your league files with the \r"
               " existing schedule are made at your own risk.";
    return "Unable to convert " + scd.string() +
           "\r to TVKX format. You may have to create a new\r"
           " schedule or revert to an older version of TVK.\r\r"
           " Further changes to your league files with the\r"
           " existing schedule are made at your own risk.";
}

std::string BadSizeText(const core::LeagueRec& league, std::uintmax_t size) {
    // A league in playoffs gets the playoff text whatever the file size.
    if (league.InPlayoffs != 0)
        return "This set of league files is in playoff mode.\r\r"
               "You cannot import league files that are in playoffs\r"
               "at this time. Please continue using your old version \r"
               "of TVK until you have started a new season.";
    return "Your league files say there should be " + platform::SignedNumber(league.TotalGames) +
           " games, but \r the scd file contains" +
           platform::SignedNumber(static_cast<double>(size)) +
           " bytes\r records in the file. This could be truncated, or \r a v1.5BETA .SCD file.";
}

// Appends to the whole name: "league.scx" gives "league.scx.bak"; the extension is not replaced.
fs::path WithSuffix(fs::path path, const char* suffix) {
    path += suffix;
    return path;
}

// Replaces `to` with a copy of `from`; false on any file error.
bool CopyOver(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // Removing a file that does not exist is no error, so a first backup succeeds and the copy
    // then writes a fresh file.
    fs::remove(to, ec);
    if (ec) return false;
    return fs::copy_file(from, to, ec) && !ec;
}

// Fixed-width fields: day 3, game 12 gives "Day:3    Game:12    NextGame:0     ".
std::string ProgressLabel(int day, int game) {
    std::string a = ("Day:" + std::to_string(day) + "     ").substr(0, 9);
    std::string b = (a + "Game:" + std::to_string(game) + "     ").substr(0, 20);
    return b + "NextGame:0     ";
}

bool TeamInLeague(int team, int numTeams) {
    return team < numTeams;
}

// Copies teams and scores only; the other fields stay zero from value-initialisation and are
// filled by the caller.
template <class Legacy>
core::ScheduleGameRec Teams(const Legacy& old) {
    core::ScheduleGameRec game{};
    game.HomeTeam = old.HomeTeam;
    game.HomeScore = old.HomeScore;
    game.AwayTeam = old.AwayTeam;
    game.AwayScore = old.AwayScore;
    return game;
}

template <class Legacy>
std::vector<Legacy> ReadLegacy(const fs::path& scd) {
    core::RecordFile file(scd, Legacy::kLength);
    std::vector<Legacy> records;
    // Reads RecordCount records starting at record 1.
    file.ReadMany(1, file.RecordCount(), records);
    return records;
}

}  // namespace

bool ConvertLegacy6(std::span<const core::LegacyScheduleRec<6>> legacy, int numTeams,
                    std::vector<core::ScheduleGameRec>& out) {
    out.clear();
    // The 6-byte form has no day, so days are inferred: a game opens a new day whenever one of its
    // teams already played on the current one. Games 0-1, 2-3, 1-2 get days 1, 1, 2, and after the
    // reset teams 1 and 2 are flagged for day 2.
    std::array<bool, 256> busy{};
    int day = 1;
    for (const core::LegacyScheduleRec<6>& old : legacy) {
        if (!TeamInLeague(old.HomeTeam, numTeams) || !TeamInLeague(old.AwayTeam, numTeams))
            return false;
        core::ScheduleGameRec game = Teams(old);
        game.Played = old.Played;
        // A tie with a nonzero score gets overtime code 1; 0-0 gets 0.
        game.OvertimeCode = old.HomeScore == old.AwayScore && old.HomeScore != 0 ? 1 : 0;
        if (busy[old.HomeTeam] || busy[old.AwayTeam]) {
            ++day;
            busy.fill(false);
        }
        busy[old.HomeTeam] = busy[old.AwayTeam] = true;
        // Games are numbered 1, 2, ... in file order, and SpareDay repeats the inferred day.
        game.GameNumber = static_cast<std::int16_t>(out.size() + 1);
        game.SpareDay = game.Day = static_cast<std::int16_t>(day);
        out.push_back(game);
    }
    return true;
}

bool ConvertLegacy13(std::span<const core::LegacyScheduleRec<13>> legacy, int numTeams,
                     std::vector<core::ScheduleGameRec>& out) {
    out.clear();
    // The 13-byte form carries its own game number, day and overtime code, which are copied as
    // they stand.
    for (const core::LegacyScheduleRec<13>& old : legacy) {
        if (!TeamInLeague(old.HomeTeam, numTeams) || !TeamInLeague(old.AwayTeam, numTeams))
            return false;
        core::ScheduleGameRec game = Teams(old);
        game.GameNumber = old.GameNumber;
        game.Played = old.Played;
        game.SpareDay = old.SpareDay;
        game.Day = old.Day;
        game.OvertimeCode = old.OvertimeCode;
        out.push_back(game);
    }
    return true;
}

bool ConvertSCD2SCX(const core::LeagueState& state, platform::Ui& ui, const fs::path& scd,
                    const fs::path& scx, int ffmt) {
    const int numTeams = state.League.NumTeams;
    std::vector<core::ScheduleGameRec> games;
    // The whole file is read and converted before any progress is shown, so a bad team number
    // fails without a progress window.
    const bool converted =
        ffmt == 1 ? ConvertLegacy6(ReadLegacy<core::LegacyScheduleRec<6>>(scd), numTeams, games)
                  : ConvertLegacy13(ReadLegacy<core::LegacyScheduleRec<13>>(scd), numTeams, games);
    if (!converted) return false;

    ui.ShowProgress("Converting " + core::Condense(state.League.Name) + " Schedule to TVKX",
                    "Opening files", static_cast<int>(games.size()));
    // Only the 6-byte form counts days; the 13-byte form brings its own.
    for (std::size_t i = 0; i < games.size(); ++i)
        ui.UpdateProgress(static_cast<int>(i + 1),
                          ProgressLabel(ffmt == 1 ? games[i].Day : 1, static_cast<int>(i + 1)));
    // Written to "<scx>.new" and renamed over scx only on success; on a write or rename failure
    // the temporary file is removed and scx is left as it was.
    const fs::path temp = WithSuffix(scx, ".new");
    std::error_code ec;
    bool stored = WriteScheduleFile(temp, games);
    if (stored) fs::rename(temp, scx, ec);
    if (!stored || ec) {
        fs::remove(temp, ec);
        stored = false;
    }
    // The progress window closes on both outcomes.
    ui.CloseProgress();
    return stored;
}

ConvertOutcome ConvertSchedSwitch(core::LeagueState& state, platform::Ui& ui, const fs::path& scd,
                                  const fs::path& scx) {
    std::error_code ec;
    // Checked once before anything changes; it decides whether scx gets a backup and how
    // unexpected errors end.
    const bool hadScx = fs::exists(scx, ec);
    // With a schedule file to back up, an unexpected error ends the program with its own
    // message; without one, the load reports it.
    auto unexpected = [&] {
        if (!hadScx) return ConvertOutcome::LoadError;
        ui.MessageBox(BackupErrorText(state.LastLeague), "Schedule Conversion Exception Error",
                      MsgIcon::Critical, MsgButtons::OK);
        return ConvertOutcome::EndProgram;
    };
    // The size of scd picks the record form below, so a size that cannot be read is an unexpected
    // error.
    const std::uintmax_t size = fs::file_size(scd, ec);
    if (ec) return unexpected();
    if (hadScx) {
        ui.MessageBox(BackupNoticeText(scx), "Pre-1.5 Schedule Detected", MsgIcon::Exclamation,
                      MsgButtons::OK);
        // The backup is made before the conversion can replace scx; it overwrites an existing
        // .bak.
        if (!CopyOver(scx, WithSuffix(scx, ".bak"))) return unexpected();
    }
    const std::optional<core::LegacyScheduleForm> form =
        core::LegacyScheduleFormOf(size, state.League.TotalGames);
    if (!form) {
        ui.MessageBox(BadSizeText(state.League, size), kBadFileTitle, MsgIcon::Critical,
                      MsgButtons::OK);
        return ConvertOutcome::EndProgram;
    }
    // ConvertSCD2SCX reads this number as 1 for the 6-byte and 2 for the 13-byte form.
    const int ffmt = static_cast<int>(*form);
    if (!ConvertSCD2SCX(state, ui, scd, scx, ffmt)) {
        ui.MessageBox(ConvertFailedText(scd, ffmt), "TVKX Schedule Conversion Error",
                      MsgIcon::Exclamation, MsgButtons::OK);
        // A failed conversion still lets the load go on; scd is kept, so the offer comes back at
        // the next load.
        return ConvertOutcome::Continue;
    }
    // Only after a successful conversion is scd copied to .bak and removed, so the offer is not
    // made again.
    if (!CopyOver(scd, WithSuffix(scd, ".bak"))) return unexpected();
    fs::remove(scd, ec);
    if (ec) return unexpected();
    return ConvertOutcome::Continue;
}

ConvertOutcome ConvertSchedCheck(core::LeagueState& state, platform::Ui& ui, const fs::path& scd,
                                 const fs::path& scx) {
    std::error_code ec;
    // No legacy file: nothing to offer, and the working copy is left alone.
    if (!fs::exists(scd, ec)) return ConvertOutcome::Continue;
    if (state.League.InPlayoffs != 0) {
        ui.MessageBox(InPlayoffsAtLoadText(), kDetectedTitle, MsgIcon::Critical, MsgButtons::OK);
        return ConvertOutcome::EndProgram;
    }
    // Any answer but OK declines; scd stays and is offered again at the next load.
    if (ui.MessageBox(OfferText(scd), kDetectedTitle, MsgIcon::Information, MsgButtons::OKCancel) !=
        MsgResult::OK)
        return ConvertOutcome::Continue;
    ConvertOutcome outcome = ConvertSchedSwitch(state, ui, scd, scx);
    if (outcome != ConvertOutcome::Continue) return outcome;
    // Reached after a conversion, failed or not: the working copy gets a fresh copy of scx, or is
    // removed when there is no scx, so it matches scx.
    const fs::path swap = SwapScxPath(state);
    if (fs::exists(scx, ec)) {
        if (!core::CopyToWorkingCopy(scx, swap)) return ConvertOutcome::LoadError;
    } else {
        fs::remove(swap, ec);
        if (ec) return ConvertOutcome::LoadError;
    }
    return ConvertOutcome::Continue;
}

}  // namespace tvk::schedule

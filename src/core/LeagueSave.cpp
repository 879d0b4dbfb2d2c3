// SaveLg, SaveLeagueAs and the compaction of the waiver file.
#include "core/LeagueSave.h"

#include <algorithm>
#include <span>
#include <system_error>

#include "core/FileTransaction.h"
#include "core/LeagueCommit.h"
#include "core/LeagueFiles.h"
#include "core/Settings.h"
#include "core/WorkingCopies.h"
#include "core/records/RecordFile.h"

namespace tvk::core {

namespace fs = std::filesystem;
using platform::LockResult;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

// Waiver records are 134 bytes each, and CompactWaivers steps through the working copy by this
// size. A 300-byte copy holds two whole records (bytes 0-133 and 134-267), and its last 32 bytes
// are dropped.
constexpr std::size_t kWaiverLength = 134;
// Starts a new line in the failure message: the file name, the reason and the closing sentence
// each begin on their own line, with a blank line before the closing sentence.
constexpr const char* kCR = "\r";

// SaveLg and SaveLeagueAs both check for a league of zero teams before anything else and return
// Refused after this message.
void ShowNoTeams(platform::Ui& ui) {
    ui.MessageBox(
        "A league without teams cannot be saved. Add teams with League|Align League first.",
        "Save League", MsgIcon::Critical, MsgButtons::OK);
}

// `filesUntouched` picks the closing sentence. It is true when the failure came before any league
// file was replaced. It is false when an interrupted save could not be finished, or when a commit
// failed after touching files.
void ShowSaveFailure(platform::Ui& ui, const fs::path& file, const std::string& reason,
                     bool filesUntouched) {
    std::string text = std::string("TVK was unable to save the following file ") + kCR +
                       file.string() + kCR + reason + kCR + kCR;
    text += filesUntouched ? "The league files were left as they were."
                           : "Part of the save is made; TVK completes it when the league is "
                             "saved or loaded again.";
    ui.MessageBox(text, "Save League", MsgIcon::Critical, MsgButtons::OK);
}

// The error_code overload reports a failed query (no access, missing folder) as "not a file"
// instead of throwing.
bool FileExists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The whole file with its first record replaced (bytes after it are kept).
template <class Rec>
std::vector<std::uint8_t> WithFirstRecord(const fs::path& file, const Rec& rec) {
    // A missing or unreadable file starts empty, and a file shorter than one record is padded with
    // zero bytes to Rec::kLength. A 0-byte file thus becomes kLength zero bytes before the record
    // is copied over its start.
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(file, bytes)) bytes.clear();
    if (bytes.size() < Rec::kLength) bytes.resize(Rec::kLength, 0);
    std::vector<std::uint8_t> record = Encode(rec);
    std::copy(record.begin(), record.end(), bytes.begin());
    return bytes;
}

// Step 1: the team and farm tables into their working copies.
bool WriteTables(LeagueState& state, fs::path& failed) {
    // Only the first NumTeams entries of Teams and FarmTeams are written, starting at record
    // number 1. The farm copy is not attempted when the team copy fails, and `failed` names
    // whichever copy could not be written.
    std::size_t n = state.League.NumTeams;
    if (!RecordFile(state.SwapTms, TeamRec::kLength)
             .WriteMany<TeamRec>(1, std::span<const TeamRec>(state.Teams.data(), n))) {
        failed = state.SwapTms;
        return false;
    }
    if (!RecordFile(state.SwapFrm, FarmRec::kLength)
             .WriteMany<FarmRec>(1, std::span<const FarmRec>(state.FarmTeams.data(), n))) {
        failed = state.SwapFrm;
        return false;
    }
    return true;
}

bool StageLeagueRecord(const LeagueState& state, FileTransaction& tx) {
    LeagueRec stored = state.League;
    // Memory holds the true team count but the file holds it minus one, so 12 teams are stored as
    // 11. SaveLg has already refused a count of 0, so this never wraps.
    stored.NumTeams = static_cast<std::uint8_t>(stored.NumTeams - 1);
    fs::path target = FindLeagueFile(state.LastLeague, LeagueFile::Lge);
    // Only the first record of the .lge file is replaced; any bytes after it are kept as they were
    // read.
    return tx.StageBytes(target, WithFirstRecord(target, stored));
}

bool StageCopiesBack(const LeagueState& state, FileTransaction& tx) {
    for (LeagueFile file : CopyBackOrder()) {
        const LeagueFileInfo& info = Info(file);
        // After a partial load, full-edition-only files are skipped, so the save writes back only
        // the files that edition reads.
        if (info.fullEditionOnly && state.PartialFileSet) continue;
        const fs::path& working = SwapPath(state, file);
        if (FileExists(working)) {
            if (!tx.StageCopy(FindLeagueFile(state.LastLeague, file), working)) return false;
        } else {
            // A missing working copy means the league has no such file: every existing spelling of
            // that extension is staged for deletion, so a stale file is not read at the next load.
            for (const fs::path& spelling : ExistingSpellings(state.LastLeague, info.extension))
                if (!tx.StageDelete(spelling)) return false;
        }
    }
    return true;
}

bool StageWaivers(const LeagueState& state, FileTransaction& tx) {
    // After a partial load, or when no waiver working copy exists, the league's waiver file is
    // left as it is (not deleted).
    if (state.PartialFileSet || !FileExists(state.SwapWvr)) return true;
    std::vector<std::uint8_t> working;
    // Fail records the working copy and reason in the transaction, which is what SaveLg's message
    // then shows.
    if (!ReadWholeFile(state.SwapWvr, working))
        return tx.Fail(state.SwapWvr, "the working copy cannot be read");
    return tx.StageBytes(FindLeagueFile(state.LastLeague, LeagueFile::Wvr),
                         CompactWaivers(working));
}

bool StagePlayoffs(const LeagueState& state, FileTransaction& tx) {
    // Outside the playoffs (InPlayoffs 0) the .plf file is not touched; inside them only its first
    // record is replaced with Playoffs.
    if (state.PartialFileSet || state.League.InPlayoffs == 0) return true;
    fs::path target = FindLeagueFile(state.LastLeague, LeagueFile::Plf);
    return tx.StageBytes(target, WithFirstRecord(target, state.Playoffs));
}

// The lock of the league saved: the loaded league's, or, for a league saved under another name,
// the lock of that name taken in `newLock`. False after a message when another program has it.
bool LockForSave(const LeagueState& state, platform::Ui& ui, LeagueLock& newLock) {
    // A plain save already holds the lock. For a new name, the lock is taken into newLock, and
    // SaveLg moves it into state.Lock only after the commit succeeds, so a failed save-as keeps
    // the old league's lock.
    if (state.Lock.Holds(state.LastLeague)) return true;
    LockResult locked = newLock.Acquire(state.LastLeague);
    if (locked.Acquired()) return true;
    // Another program holding the lock gets the open-elsewhere text; any other failure names the
    // lock's file and reason, with the league files untouched.
    if (locked.outcome == LockResult::Outcome::HeldElsewhere)
        ui.MessageBox(OpenElsewhereText(state.LastLeague, "saved"), "Save League",
                      MsgIcon::Critical, MsgButtons::OK);
    else
        ShowSaveFailure(ui, locked.file, locked.reason, true);
    return false;
}

// The chosen file name's league file already exists (as chosen, or as its league record).
bool ChosenFileExists(const fs::path& chosen, const fs::path& base) {
    // The overwrite question is asked when either the chosen path or the league record of its base
    // path exists.
    return FileExists(chosen) || LeagueFileExists(base, LeagueFile::Lge);
}

platform::FileDialogRequest SaveDialog(const LeagueState& state, const std::string& title) {
    platform::FileDialogRequest request;
    request.title = title.empty() ? "Save League As" : title;
    request.filters = {"All Files (*.*)", "TVK League Files (*.lge)"};
    request.filterIndex = 1;
    request.defaultExtension = Info(LeagueFile::Lge).extension;
    fs::path last(state.View.DialogFileName);
    request.initialName = last.filename().string();
    // The starting folder is the folder of the last name chosen in a dialog, else the loaded
    // league's folder, else the program folder.
    request.initialDir = last.has_parent_path()      ? last.parent_path().string()
                         : !state.LastLeague.empty() ? state.LastLeague.parent_path().string()
                                                     : state.AppDir.string();
    return request;
}

}  // namespace

std::vector<std::uint8_t> CompactWaivers(const std::vector<std::uint8_t>& workingCopy) {
    std::vector<std::uint8_t> kept;
    // The loop stops once fewer than 134 bytes remain, so a cut-short tail is dropped. A record is
    // kept when its first byte is above 0: first bytes 3, 0, 5 give a 268-byte result holding the
    // first and third records.
    for (std::size_t at = 0; at + kWaiverLength <= workingCopy.size(); at += kWaiverLength)
        if (workingCopy[at] > 0)
            kept.insert(kept.end(), workingCopy.begin() + static_cast<std::ptrdiff_t>(at),
                        workingCopy.begin() + static_cast<std::ptrdiff_t>(at + kWaiverLength));
    return kept;
}

SaveResult SaveLg(LeagueState& state, platform::Ui& ui, const FileTransaction::StopSeam& stop) {
    // The save writes the tables and copies the working copies: they are closed (and complete on
    // disk) first, and none is held open while it runs.
    const RecordFilesClosed closed(state.OpenFiles);
    // A zero check comes first because the stored count is NumTeams minus one.
    if (state.League.NumTeams == 0) {
        ShowNoTeams(ui);
        return SaveResult::Refused;
    }
    if (state.LastLeague.empty()) {
        ui.MessageBox("The league has no file name yet. Save it with File|Save As.", "Save League",
                      MsgIcon::Critical, MsgButtons::OK);
        return SaveResult::Refused;
    }
    // newLock stays empty for a plain save and is used only when LastLeague is not the locked
    // league.
    LeagueLock newLock;
    if (!LockForSave(state, ui, newLock)) return SaveResult::Failed;
    // A save cut short earlier is finished first, so that its new files are not overwritten
    // while its record still names them.
    FileResult finished = FinishInterruptedSave(state.LastLeague);
    if (!finished) {
        ShowSaveFailure(ui, finished.file, finished.reason, false);
        // The interrupted save may have replaced some files already, so the message does not claim
        // they were left alone.
        return SaveResult::Failed;
    }
    fs::path failed;
    // The tables reach their working copies before staging, so the copies staged back include
    // them; a failure here has replaced no league file.
    if (!WriteTables(state, failed)) {
        ShowSaveFailure(ui, failed, "The working copy cannot be written.", true);
        return SaveResult::Failed;
    }
    FileTransaction tx;
    tx.UseCommitRecord(CommitRecordPath(state.LastLeague));
    tx.KeepReadOnlyFiles();
    tx.SetStopSeam(stop);
    // && stops at the first stage that fails. Staging only prepares new files, so a failure here
    // leaves the league files as they were.
    bool staged = StageLeagueRecord(state, tx) && StageCopiesBack(state, tx) &&
                  StageWaivers(state, tx) && StagePlayoffs(state, tx);
    if (!staged) {
        ShowSaveFailure(ui, tx.FailedFile(), tx.FailureReason(), true);
        return SaveResult::Failed;
    }
    // The pages written since the last save (box scores, results, the site) reach the disk
    // before the league that counts their games.
    if (const FileResult flushed = state.PagesToFlush.Flush(); !flushed) {
        ShowSaveFailure(ui, flushed.file, flushed.reason, true);
        return SaveResult::Failed;
    }
    if (!tx.Commit()) {
        // A stop through the test seam is not reported. Otherwise TouchedNothing tells the message
        // whether any league file was already replaced.
        if (!tx.Stopped())
            ShowSaveFailure(ui, tx.FailedFile(), tx.FailureReason(), tx.TouchedNothing());
        return SaveResult::Failed;
    }
    // Only a save under another name leaves newLock holding; that lock then replaces the old
    // league's lock.
    if (newLock.Held()) state.Lock = std::move(newLock);
    state.LeagueChanged = false;
    NoteLastLeague(state.AppDir, state.LastLeague, ui, "Save League");
    return SaveResult::Saved;
}

SaveResult SaveLeagueAs(LeagueState& state, platform::Ui& ui, const std::string& title) {
    if (state.League.NumTeams == 0) {
        ShowNoTeams(ui);
        return SaveResult::Refused;
    }
    const std::string answer = ui.SaveFileDialog(SaveDialog(state, title));
    // An empty answer means the dialog was cancelled.
    if (answer.empty()) return SaveResult::Cancelled;
    const std::string chosen = WithLeagueExtension(answer);
    // The chosen name is kept for the next dialog even when the save is then declined or fails.
    state.View.DialogFileName = chosen;
    fs::path base = BaseOfChosenFile(chosen);
    // Any answer but Yes returns Cancelled before LastLeague changes.
    if (ChosenFileExists(chosen, base) &&
        ui.MessageBox("File Exists! Overwrite?", "Save League", MsgIcon::Critical,
                      MsgButtons::YesNo) != MsgResult::Yes)
        return SaveResult::Cancelled;

    fs::path oldBase = state.LastLeague;
    std::string oldCaption = state.View.Caption;
    // SaveLg writes to, and locks, the files of LastLeague, so the new base is set first; the old
    // base and caption are restored on any result but Saved.
    state.LastLeague = base;
    state.View.Caption = base.string();
    state.View.Changed();
    SaveResult result = SaveLg(state, ui);
    if (result != SaveResult::Saved) {
        state.LastLeague = oldBase;
        state.View.Caption = oldCaption;
        state.View.Changed();
        return result;
    }
    // LeagueName changes only on success, so a failed save-as leaves it naming the old league.
    state.LeagueName = base.filename().string();
    return result;
}

SaveResult SaveLeague(LeagueState& state, platform::Ui& ui) {
    // An unnamed league goes through the dialog with the default title.
    return state.LastLeague.empty() ? SaveLeagueAs(state, ui) : SaveLg(state, ui);
}

}  // namespace tvk::core

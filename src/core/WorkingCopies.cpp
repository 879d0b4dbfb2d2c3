// Working-copy paths of the league state.
#include "core/WorkingCopies.h"

#include <cstdint>
#include <vector>

#include "core/FileTransaction.h"

namespace tvk::core {

namespace {

// The member of the state that holds the path of each file's working copy.
std::filesystem::path LeagueState::*Member(LeagueFile file) {
    // Every enumerator has its case, each returning the pointer to that file's path member.
    switch (file) {
        case LeagueFile::Tms:
            return &LeagueState::SwapTms;
        case LeagueFile::Ros:
            return &LeagueState::SwapRos;
        case LeagueFile::Pct:
            return &LeagueState::SwapPct;
        case LeagueFile::Lge:
            return &LeagueState::SwapLge;
        case LeagueFile::Frm:
            return &LeagueState::SwapFrm;
        case LeagueFile::Drs:
            return &LeagueState::SwapDrs;
        case LeagueFile::Dpk:
            return &LeagueState::SwapDpk;
        case LeagueFile::Coa:
            return &LeagueState::SwapCoa;
        case LeagueFile::Fas:
            return &LeagueState::SwapFas;
        case LeagueFile::Dft:
            return &LeagueState::SwapDft;
        case LeagueFile::Eml:
            return &LeagueState::SwapEml;
        case LeagueFile::Rec:
            return &LeagueState::SwapRec;
        case LeagueFile::Csr:
            return &LeagueState::SwapCsr;
        case LeagueFile::Tra:
            return &LeagueState::SwapTra;
        case LeagueFile::Htr:
            return &LeagueState::SwapHtr;
        case LeagueFile::Wvr:
            return &LeagueState::SwapWvr;
        case LeagueFile::Scd:
            return &LeagueState::SwapScd;
        case LeagueFile::Scx:
            return &LeagueState::SwapScx;
        case LeagueFile::Pri:
            return &LeagueState::SwapPri;
        case LeagueFile::Plf:
            return &LeagueState::SwapPlf;
    }
    // This is reached only by a value outside the enumerators, which then maps to SwapTms.
    return &LeagueState::SwapTms;
}

}  // namespace

// Writes one path for each entry of AllLeagueFiles, taken from AppDir alone. The paths must
// therefore be set again whenever AppDir changes.
void SetWorkingCopyPaths(LeagueState& state) {
    for (const LeagueFileInfo& info : AllLeagueFiles())
        state.*Member(info.file) = WorkingCopyPath(state.AppDir, info.file);
}

// Returns a reference into `state`. It is valid while the state lives and until
// SetWorkingCopyPaths assigns the member again.
const std::filesystem::path& SwapPath(const LeagueState& state, LeagueFile file) {
    return state.*Member(file);
}

FileResult CopyToWorkingCopy(const std::filesystem::path& leagueFile,
                             const std::filesystem::path& workingCopy) {
    // The whole league file is read before anything is written, so a read failure leaves the
    // working copy untouched.
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(leagueFile, bytes))
        return FileResult::Failed(leagueFile, "the league file cannot be read");
    std::string reason;
    // The reason filled in by the write is passed on in parentheses.
    if (!WriteOwnerWritableFile(workingCopy, bytes, reason))
        return FileResult::Failed(workingCopy,
                                  "the working copy cannot be written (" + reason + ")");
    return FileResult::Ok();
}

}  // namespace tvk::core

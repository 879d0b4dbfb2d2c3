// Saving a league: SaveLg writes the league in memory and the working copies to the files of
// LastLeague, all or nothing; SaveLeagueAs asks for a new name first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/FileTransaction.h"
#include "core/LeagueState.h"
#include "platform/Ui.h"

namespace tvk::core {

enum class SaveResult {
    Saved,
    Cancelled,  // the user cancelled the dialog or declined to overwrite: nothing was written
    Refused,    // the league cannot be stored (no teams, no name): nothing was written
    Failed,     // a file could not be written; the user was told which
};

// Writes the team and farm tables into their working copies, then replaces the league files of
// LastLeague at once: the league record (team count stored minus one), the working copies copied
// back (a league file whose working copy does not exist is deleted), the waiver file compacted
// and, in the playoffs, the playoff record. Every new file is written whole and flushed before
// any league file is replaced, so a failure leaves the league files as they were and names the
// file; a read-only league file is not replaced. The pages written since the last save
// (state.PagesToFlush) are flushed before the commit too, so the league saved counts no game
// whose box score is not on the disk; a page that cannot be flushed fails the save likewise. The
// replacement is one commit (a commit record beside the league's files lists it before the first
// rename), so a crash part way leaves a set that the next load completes, never a mix of old and
// new files. After a load that read only part of the file set, only those files are written back.
// Saving under a name whose league another program has open is refused (Failed, after its message);
// the lock of the league saved moves to the new name. Clears LeagueChanged on success and names the
// league in tvk.def (a settings file that cannot be written is reported; the save stands). `stop`
// is the commit's test seam.
[[nodiscard]] SaveResult SaveLg(LeagueState& state, platform::Ui& ui,
                                const FileTransaction::StopSeam& stop = {});

// Asks for the league file in the save dialog (title `title`, or "Save League As" when empty),
// confirms overwriting an existing league, makes the chosen name the league's base path and saves
// with SaveLg, which names it in tvk.def. On anything but Saved, LastLeague and the caption stay as
// they were.
[[nodiscard]] SaveResult SaveLeagueAs(LeagueState& state, platform::Ui& ui,
                                      const std::string& title = {});

// Saves the league under its name, or through SaveLeagueAs when it is unnamed.
[[nodiscard]] SaveResult SaveLeague(LeagueState& state, platform::Ui& ui);

// The waiver records of a waiver file whose name is not free (first byte above 0), in their
// order; a cut-short last record is dropped. The save writes the league's waiver file this way.
std::vector<std::uint8_t> CompactWaivers(const std::vector<std::uint8_t>& workingCopy);

}  // namespace tvk::core

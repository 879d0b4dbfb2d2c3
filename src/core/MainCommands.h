// What the main window's own commands do, as logic: File|Load, renaming the league, the checks
// that come before the windows of other subsystems open, and the states that activating the
// window and closing the alignment window leave in the menus.
#pragma once

#include <string>

#include "core/LeagueLoad.h"
#include "core/LeagueState.h"
#include "platform/Ui.h"

namespace tvk::core {

enum class FileLoadResult {
    Loaded,
    Cancelled,    // the user cancelled the dialog or a save before it, or the league is open
                  // in another program: nothing changed
    ExitProgram,  // the load failed: the program ends without asking to save
};

// File|Load: offers to save unsaved changes (a cancelled or failed save stops the load), asks for
// a league file, loads it and shows its names.
[[nodiscard]] FileLoadResult FileLoad(LeagueState& state, platform::Ui& ui, LoadServices& services);

// A double-click on the league name: asks for a new name; an empty answer changes nothing.
void RenameLeague(LeagueState& state, platform::Ui& ui);

// True when the trade deadline has passed: with a schedule made, more of it played than the
// deadline allows, or the season over. A schedule of no games tests only the season's end.
bool TradeDeadlinePassed(const LeagueRec& league);

// Trade Players before the trade window: false (after its message) when the deadline has passed.
[[nodiscard]] bool TradeAllowed(const LeagueState& state, platform::Ui& ui);

// Make Schedule before the schedule maker: false (after its message) with fewer than 8 teams, or
// while an expansion team waiting for the expansion draft has fewer than 20 players. Uses roster
// slot 0.
[[nodiscard]] bool MakeScheduleAllowed(LeagueState& state, platform::Ui& ui);

// Player Database before the editor: false (after its message) without a database working copy.
[[nodiscard]] bool PlayerDatabaseAvailable(const LeagueState& state, platform::Ui& ui);

// Continue Entry Draft: asks first; on Yes sets DraftMode 2 and returns true.
[[nodiscard]] bool ContinueEntryDraft(LeagueState& state, platform::Ui& ui);

// The main window became the active window: when it is first shown, and when the user returns
// to it from another window of the program (which includes the closing of that window).
void OnMainActivated(LeagueState& state);

// The Draft menu's expansion item follows League.ExpansionPending: while teams added by the
// alignment wait for the expansion draft it is shown and enabled, otherwise hidden and disabled.
// A non-empty `caption` becomes the item's caption.
void ShowExpansionDraftItem(LeagueState& state, const std::string& caption = {});

// After the alignment window: division 0 chosen in the left list and division 1 (the second) in
// the right one, each refilling its team list; Save and Save As disabled when the league changed.
void AfterAlignLeague(LeagueState& state);

}  // namespace tvk::core

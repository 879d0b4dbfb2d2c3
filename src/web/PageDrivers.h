// The two page drivers: the Output window's run of the checked pages, and the automatic run of
// every page whose switch is on, after a game day or a decided playoff round.
#pragma once

#include <array>

#include "platform/Ui.h"
#include "season/SeasonHooks.h"
#include "sim/GameState.h"
#include "web/PageContext.h"
#include "web/PageTable.h"

namespace tvk::web {

// The Output window's boxes: entry i (1..16) for switch i; entry 0 unused.
using PageChecks = std::array<bool, kPageSwitches + 1>;

// The boxes as the window opens: set exactly where the switch holds 1.
PageChecks ChecksFromSwitches(const core::LeagueRec& league);

// Writes the checked pages in the table's order under the progress window (in the playoffs the
// Standings box writes the playoff tree only), showing the pages' warnings as they come, then
// shows "Output complete", or the files that could not be written. Problems stay in
// context.problems too.
void OutputSelected(PageContext& context, platform::Ui& ui, const PageChecks& checks);

// Writes every page whose switch is 1 under the progress window (in the playoffs switch 1 writes
// the playoff tree and then the standings page) and shows nothing: the problems stay in
// context.problems and the pages' warnings in context.notices for the caller's report. When a
// decided round asks for the pages while automatic output is on, the game day's own write follows,
// so this one leaves the pending transactions log for it.
void AutoHTMLOutput(PageContext& context, platform::Ui& ui, season::PagesFor caller);

// The game window's automatic pages: AutoHTMLOutput with its own context, the files it could not
// write joining the session's list of files not written and its warnings the session's held
// messages (each once), which the game window reports after the day or at the end of a run of
// days.
void AutoHTMLOutput(sim::GameSession& session, season::PagesFor caller, core::LeagueState& state,
                    platform::Ui& ui, const platform::Clock& clock, const std::string& version);

// The message after a manual run: "Output complete", or the files that could not be written.
std::string OutputMessage(const std::vector<std::string>& problems);

}  // namespace tvk::web

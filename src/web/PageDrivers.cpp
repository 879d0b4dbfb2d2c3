// OutputSelected and AutoHTMLOutput.
#include "web/PageDrivers.h"

#include <algorithm>

namespace tvk::web {

namespace {

enum class Driver { Manual, Automatic };

// A row whose writer is null is skipped without a word.
void RunWriter(PageContext& context, PageWriter writer) {
    if (writer != nullptr) writer(context);
}

// The page or pages of one switch.
void WriteSwitch(PageContext& context, const PageRow& row, Driver driver) {
    // In the playoffs, switch 1 writes the playoff tree first. A manual run stops there. An
    // automatic run goes on to the row's own writer, the standings page.
    if (row.switchNumber == 1 && context.state.League.InPlayoffs != core::kFalse16) {
        RunWriter(context, Row(PageId::StandingsTree).writer);
        if (driver == Driver::Manual) return;
    }
    RunWriter(context, row.writer);
}

template <class IsOn>
void RunPages(PageContext& context, platform::Ui& ui, Driver driver, IsOn isOn) {
    // The maximum is 16 - 1 = 15, which is the highest value ProgressAfter gives (after switch
    // 16).
    ui.ShowProgress("Output HTML Pages", "", kPageSwitches - 1);
    int value = 0;
    for (const PageRow& row : PageRows()) {
        // Rows without a switch (the playoff tree, the farm pages, the season transactions) are
        // never run from this loop. The tree is reached only through switch 1.
        if (row.switchNumber == 0 || !isOn(row.switchNumber)) continue;
        ui.UpdateProgress(value, std::string(row.progress));
        WriteSwitch(context, row, driver);
        // The bar jumps to the switch's own position rather than counting pages written, so
        // unchecked switches leave no gap.
        value = ProgressAfter(row.switchNumber);
        ui.UpdateProgress(value);
    }
    ui.CloseProgress();
}

}  // namespace

PageChecks ChecksFromSwitches(const core::LeagueRec& league) {
    PageChecks checks{};
    for (int i = 1; i <= kPageSwitches; ++i)
        checks[static_cast<std::size_t>(i)] = SwitchOn(league, i);
    return checks;
}

void OutputSelected(PageContext& context, platform::Ui& ui, const PageChecks& checks) {
    // A manual run never leaves the pending transactions log in place.
    context.keepPendingLog = false;
    // Notices go straight to this window while the pages run. The pointer is cleared before the
    // closing box, so the context holds no window after the run.
    context.ui = &ui;
    RunPages(context, ui, Driver::Manual,
             [&checks](int s) { return checks[static_cast<std::size_t>(s)]; });
    context.ui = nullptr;
    ui.MessageBox(OutputMessage(context.problems), "", platform::MsgIcon::None,
                  platform::MsgButtons::OK);
}

void AutoHTMLOutput(PageContext& context, platform::Ui& ui, season::PagesFor caller) {
    const core::LeagueRec& league = context.state.League;
    // The log is kept only for a decided round while AutoOutput is on, because the game day's own
    // write follows and handles it.
    context.keepPendingLog =
        caller == season::PagesFor::DecidedRound && league.AutoOutput != core::kFalse16;
    context.ui = nullptr;
    RunPages(context, ui, Driver::Automatic, [&league](int s) { return SwitchOn(league, s); });
}

void AutoHTMLOutput(sim::GameSession& session, season::PagesFor caller, core::LeagueState& state,
                    platform::Ui& ui, const platform::Clock& clock, const std::string& version) {
    PageContext context(state, clock, version);
    AutoHTMLOutput(context, ui, caller);
    // Merged by linear search, so a file that fails on several days of a run appears once in the
    // session's list.
    std::vector<std::string>& list = session.FailedFiles;
    for (const std::string& problem : context.problems)
        if (std::find(list.begin(), list.end(), problem) == list.end()) list.push_back(problem);
    auto& held = session.HeldMessages;
    for (const PageContext::Notice& notice : context.notices) {
        // Held messages are compared as whole title/text pairs, so the same text under another
        // title is kept as a second message.
        const std::pair<std::string, std::string> message{notice.title, notice.text};
        if (std::find(held.begin(), held.end(), message) == held.end()) held.push_back(message);
    }
}

std::string OutputMessage(const std::vector<std::string>& problems) {
    // With problems ["a.html: x", "b.html: y"], the text is the "could not be written:" line, then
    // each problem on its own line.
    if (problems.empty()) return "Output complete";
    std::string text = "Output complete, but these files could not be written:";
    for (const std::string& p : problems) text += "\n" + p;
    return text;
}

}  // namespace tvk::web

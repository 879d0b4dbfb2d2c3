// What every page writer works with: the league, the clock for the date line, the program's
// version for the generator comment, and the run's list of problems.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/LeagueState.h"
#include "platform/Clock.h"
#include "platform/Ui.h"

namespace tvk::web {

struct PageContext {
    PageContext(core::LeagueState& league, const platform::Clock& today, std::string versionText)
        : state(league), clock(today), version(std::move(versionText)) {}

    core::LeagueState& state;
    const platform::Clock& clock;
    // The short text of the generator comment, e.g. "Version 1.0.0".
    std::string version;
    // One line for each file not written or log kept ("<file>: <reason>"), in the order met; a
    // run goes on after a failure and reports them all at its end.
    std::vector<std::string> problems;
    // The transactions page copies the pending log but leaves it in place (a write that another
    // write of the same day follows).
    bool keepPendingLog = false;

    // A message for the user that is no failure (a page's warning), with its box's title.
    struct Notice {
        std::string title;
        std::string text;
        bool operator==(const Notice&) const = default;
    };
    // Where a run shows its notices at once (the Output window's run); without it (an automatic
    // run) they are kept in `notices` for the caller, each once.
    platform::Ui* ui = nullptr;
    std::vector<Notice> notices;

    // Adds a problem unless the same line is listed already.
    void Report(const std::string& problem);
    // Shows the notice in a box with an OK button, or keeps it when the run shows nothing.
    void Notify(const std::string& title, const std::string& text);
};

}  // namespace tvk::web

// What every page writer works with: the league, the clock for the date line, the program's
// version for the generator comment, and the run's list of problems.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/LeagueState.h"
#include "platform/Clock.h"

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

    // Adds a problem unless the same line is listed already.
    void Report(const std::string& problem);
};

}  // namespace tvk::web

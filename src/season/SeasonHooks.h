// The work the game-day runner hands to other parts of the program after a game day: the playoff
// round check, the waiver wire and the automatic page output. app/ supplies the implementation;
// each does nothing until its part is built.
#pragma once

#include "sim/GameState.h"

namespace tvk::season {

class SeasonHooks {
public:
    virtual ~SeasonHooks() = default;

    // After every playoff game day: closes decided series, starts the next round or ends the
    // playoffs (which sets session.SeasonEnded).
    virtual void CheckPlayoffRound(sim::GameSession& session) { (void)session; }
    // After every game day: finalises waiver claims two or more days old.
    virtual void UpdateWaivers() {}
    // After a game day when automatic output is on: writes the league pages.
    virtual void AutoHTMLOutput() {}
};

}  // namespace tvk::season

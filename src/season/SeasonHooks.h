// The work the game-day runner hands to other parts of the program after a game day: the playoff
// round check, the waiver wire and the automatic page output. app/ supplies the implementation;
// each does nothing until its part is built.
#pragma once

#include "sim/GameState.h"

namespace tvk::season {

// Who asks for the automatic pages.
enum class PagesFor {
    GameDay,       // the runner, after a game day with automatic output on
    DecidedRound,  // the playoff round check, once every series of the round is decided
};

class SeasonHooks {
public:
    virtual ~SeasonHooks() = default;

    // After every playoff game day: closes decided series, starts the next round or ends the
    // playoffs (which sets session.SeasonEnded).
    virtual void CheckPlayoffRound(sim::GameSession& session) { (void)session; }
    // After every game day: finalises waiver claims two or more days old.
    virtual void UpdateWaivers() {}
    // Writes the league pages whose switch is on. Files it could not write join the session's
    // list of files not written.
    virtual void AutoHTMLOutput(sim::GameSession& session, PagesFor caller) {
        (void)session;
        (void)caller;
    }
};

}  // namespace tvk::season

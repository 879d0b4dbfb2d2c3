// Playing one game of the league: both teams into the roster buffer, the game, and for a counted
// game its recording (farm game, series, standings, statistics, suspensions, box score, saving).
#pragma once

#include <cstdint>
#include <string>

#include "core/LeagueState.h"
#include "core/MenuState.h"
#include "platform/Clock.h"
#include "platform/Ui.h"
#include "sim/GameEngine.h"
#include "sim/GameState.h"
#include "team/TeamState.h"

namespace tvk::sim {

// What a game needs of the program beside the league state.
struct GameServices {
    core::LeagueState& State;
    platform::Ui& Ui;
    const platform::Clock& Clock;
    team::TeamState& Team;  // working buffers of the automatic roster
    GameSession& Session;
    core::MenuState* Menus = nullptr;  // the main window's menus, when there is one
};

// Plays the game of team `visitor` at team `home` (team indices). A team never plays itself: the
// result then says Played false and nothing changes. Unless Session.ExhibitionGame is set, the
// game is recorded and both teams are saved. The finished game stays in Session.LastGame until
// the next one (the exhibition handler writes its box score from there).
GameResult PlayGame(GameServices& services, int visitor, int home);

// Records a finished counted game (its teams still in roster slots 0 and 1), step by step: the
// farm game, the playoff series, standings and statistics, suspensions, the stars' points
// (CreditStarPoints), the crowd, gate and finances (BookGameFinances); then it writes the box score
// and saves both teams.
void RecordGameResults(GameEngine& game, GameServices& services);

// New suspensions of side `side` after the game (ejections that injured, heavy penalty minutes).
void RecordSuspensions(GameEngine& game, core::LeagueState& state, int side);

// The new streak code of team `team` after a result of `kind` (0 loss, 1 tie, 2 win).
int NextStreak(const core::LeagueState& state, int team, int kind);

// Writes the box score of the finished game to the TRANSFER folder; for an exhibition game it then
// shows the final score. It changes no league data: a league game's stars' points, crowd and gate
// are booked before it (RecordGameResults). Returns the file name written, or nothing when the file
// could not be written: its path then joins the session's files not written.
std::optional<std::string> WriteBoxScore(const GameEngine& game, GameServices& services);

// Shows, once, the files that could not be written during a run of several games (box scores,
// team saves), then each message the run held back, and forgets them. Nothing is shown when there
// were none.
void ReportGameFileFailures(GameServices& services);

}  // namespace tvk::sim

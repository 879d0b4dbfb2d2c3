// What the game window needs of the game engine: play one game, write an exhibition's box score,
// and give an injured player one day of recovery.
#pragma once

#include <cstdint>

#include "season/GameWindowState.h"

namespace tvk::season {

// The result the engine leaves after a game.
struct GameOutcome {
    std::uint8_t VisitorGoals = 0;
    std::uint8_t HomeGoals = 0;
    bool BeyondRegulation = false;
    // 1 one overtime period, n that many, 100 + n a shoot-out of n rounds; 0 in regulation.
    std::uint8_t OvertimeCode = 0;
};

class GamePlayer {
public:
    virtual ~GamePlayer() = default;

    // Plays `visitor` at `home`. Unless window.ExhibitionGame is set it records the game
    // (standings, statistics, series wins, both teams saved) and writes its box score, named
    // after window.CurrentGameNumber. Reads window.MultiDayRun.
    virtual GameOutcome PlayGame(const GameWindowState& window, std::uint8_t visitor,
                                 std::uint8_t home) = 0;

    // Writes the box score of the exhibition game just played.
    virtual void WriteBoxScore(const GameWindowState& window) = 0;

    // One day of recovery for the injured player at `place` of roster slot `slot`, of team
    // `team`.
    virtual void InjuryRecoveryStep(std::uint8_t team, std::uint8_t slot, std::uint8_t place) = 0;
};

}  // namespace tvk::season

// The game window's state that the game-day runner, the engine and the window's buttons share.
#pragma once

#include <cstdint>

namespace tvk::season {

struct GameWindowState {
    // The schedule has been played to its end or the playoffs are complete: nothing more is
    // played until the window is opened again.
    bool SeasonEnded = false;
    // The next game is an exhibition game whose result is not recorded.
    bool ExhibitionGame = false;
    // Schedule record number of the game being played; the box score is named after it.
    std::int16_t CurrentGameNumber = 0;
    // A run of several game days or of the full season is under way.
    bool MultiDayRun = false;
    // A key was pressed during a run: it stops after the current game day.
    bool StopRequested = false;
};

}  // namespace tvk::season

// Game-day placement: turns the allotted games into game days, day by day, favouring the teams
// with the fewest games placed so far.
#pragma once

#include <cstdint>
#include <vector>

#include "schedule/ScheduleTables.h"

namespace tvk::platform {
class Random;
}

namespace tvk::schedule {

// One placed game; its game number is its place in the list, counted from 1.
struct PlacedGame {
    std::uint8_t Home = 0;
    std::uint8_t Away = 0;
};

// A target number of games for a day: T less a draw from 1 .. V (none for V = 0), kept within
// 1 .. Int(N / 2), then taken modulo 20.
int GamesToday(int target, int variance, int numTeams, platform::Random& random);

// Places games from the allotment left in `t` (PairGames, PairHomeGames) and counts them in
// TeamGames and TeamHomeGames (which must start at 0). Games are appended to Games().
class GameDayPlacer {
public:
    // `dayTarget` and `variance` are the GP/Day Target and GP/Day Variance settings; `stopAt` is
    // the season's size: no game is placed once that many are placed.
    GameDayPlacer(ScheduleTables& t, platform::Random& random, int dayTarget, int variance,
                  long stopAt);

    // Builds one game day and returns its games; 0 when not a single game could be placed.
    int MakeGameDay();

    const std::vector<PlacedGame>& Games() const { return games_; }
    long Placed() const { return static_cast<long>(games_.size()); }

    // The steps of a day, open for tests.
    void UpdateSpreads();
    int NextHomeTeam(int position) const;
    int NextAwayTeam(int home, int position) const;
    bool CanPlay(int away, int home) const;
    void PlaceGame(int away, int home);

private:
    bool FindPair(int& away, int& home) const;

    ScheduleTables& t_;
    platform::Random& random_;
    int dayTarget_;
    int variance_;
    long stopAt_;
    std::vector<PlacedGame> games_;
};

}  // namespace tvk::schedule

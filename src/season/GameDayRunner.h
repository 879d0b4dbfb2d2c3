// The game-day runner: plays the next game day of the schedule, records each result at once,
// shows the day on the game labels, writes the day's results page and gives the rest days.
#pragma once

#include <vector>

#include "core/LeagueState.h"
#include "core/ScheduleGameRec.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Ui.h"
#include "season/GameDay.h"
#include "season/GamePlayer.h"
#include "season/GameWindowState.h"
#include "season/GameWindowView.h"
#include "season/SeasonHooks.h"

namespace tvk::season {

// What one call of RunGameDay did.
struct DayResult {
    int GamesPlayed = 0;
    // A schedule record could not be written: the day stopped after its message.
    bool Failed = false;
};

class GameDayRunner {
public:
    GameDayRunner(core::LeagueState& state, platform::Ui& ui, platform::Random& random,
                  const platform::Clock& clock, GamePlayer& engine, SeasonHooks& hooks,
                  GameWindowState& window, GameWindowView& view);

    // Shows the games of the next game day on the labels without playing them, or "Season is
    // Over" / "No Schedule". A day of more than twenty games shows its first twenty.
    void ShowTodaysGames();

    // Plays the next game day. Once the season has ended it only says so.
    DayResult RunGameDay();

    // A rest day (loaded, rested, saved) for every team of the league not in the day's table;
    // an empty day rests every team.
    void RestTeamsNotIn(const GameDay& day);

private:
    std::vector<core::ScheduleGameRec> ReadSchedule() const;

    core::LeagueState& state_;
    platform::Ui& ui_;
    platform::Random& random_;
    const platform::Clock& clock_;
    GamePlayer& engine_;
    SeasonHooks& hooks_;
    GameWindowState& window_;
    GameWindowView& view_;
};

// The next-game list of the results page looks at no more than this many records.
inline constexpr std::size_t kNextDayRecords = 31;

}  // namespace tvk::season

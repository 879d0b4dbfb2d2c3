// The game-day runner: plays the next game day of the schedule, records each result at once,
// shows the day on the game labels, writes the day's results page and gives the rest days.
#pragma once

#include <filesystem>
#include <vector>

#include "core/records/ScheduleGameRec.h"
#include "season/GameDay.h"
#include "season/GameWindowView.h"
#include "season/SeasonHooks.h"
#include "sim/PlayGame.h"

namespace tvk::season {

// What one call of RunGameDay did.
struct DayResult {
    int GamesPlayed = 0;
    // A schedule record could not be written, or the schedule cannot be played (a game naming a
    // team outside the league or one team on both sides, or a regular-season schedule of fewer
    // records than the season has games): the day stopped after its message.
    bool Failed = false;
};

class GameDayRunner {
public:
    // The game window's state is services.Session; rest days draw from its generator.
    GameDayRunner(sim::GameServices& services, SeasonHooks& hooks, GameWindowView& view);

    // Shows the games of the next game day on the labels without playing them, or "Season is
    // Over" / "No Schedule". A day of more than twenty games shows its first twenty.
    void ShowTodaysGames();

    // Plays the next game day. Once the season has ended it only says so. Before the first game
    // the day's records are checked; a record that cannot be played stops the day, after a
    // message naming the schedule file and the record, with nothing of the day played.
    DayResult RunGameDay();

    // A rest day (loaded, rested, saved) for every team of the league not in the day's table;
    // an empty day rests every team. A team that cannot be saved joins the session's list of
    // files not written.
    void RestTeamsNotIn(const GameDay& day);

private:
    std::vector<core::ScheduleGameRec> ReadSchedule() const;
    bool IsPlayable(int number, const core::ScheduleGameRec& game) const;
    bool DayCanBePlayed(const std::vector<core::ScheduleGameRec>& schedule, const GameDay& day,
                        const std::filesystem::path& file);
    void PlayGameOfTheDay(int number, core::ScheduleGameRec& rec, int label);

    sim::GameServices& services_;
    core::LeagueState& state_;
    sim::GameSession& session_;
    SeasonHooks& hooks_;
    GameWindowView& view_;
};

// The next-game list of the results page looks at no more than this many records.
inline constexpr std::size_t kNextDayRecords = 31;

}  // namespace tvk::season

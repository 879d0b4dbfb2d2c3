// What the game window's buttons do, as logic: one game day, several days, the full season, an
// exhibition game, a rest day for every team, and the save when the window closes.
#pragma once

#include <string>

#include "season/GameDayRunner.h"
#include "season/GameWindowView.h"
#include "season/SeasonHooks.h"
#include "sim/PlayGame.h"

namespace tvk::season {

class GameWindowCommands {
public:
    // The game window's state is services.Session.
    GameWindowCommands(sim::GameServices& services, SeasonHooks& hooks, GameWindowView& view);

    // The window opens: whether the season has ended, and the next day's games on the labels.
    void Load();
    // The window opens on a league, or shows another league in its place: nothing of the league
    // played before carries over (no run, no stop, no game to write, no report held), then Load.
    void Open();

    // MultipleGames: one game day.
    void OneGameDay();
    // BulkGameButton: `dayCountText` game days, after the two questions. Text that is not a
    // whole number from 1 to 32767 runs nothing.
    void SeveralGameDays(const std::string& dayCountText);
    // Command5: the rest of the schedule, after the two questions.
    void FullSeason();
    // cmdExhibition: `visitor` at `home`, recorded nowhere but in its own box score. A team
    // cannot meet itself, and a team short of the league's roster minimums cannot play: the
    // refusal names each such team and what it lacks, and nothing is played or written.
    void Exhibition(int visitor, int home);
    // cmdHelp: one rest day for every team.
    void RestAllTeams();
    // The window closes: the league is saved, under a name asked for when it has none. A
    // cancelled name keeps the changes in memory, still marked as unsaved.
    void Close();

    // A key press during a run: it stops after the current game day.
    void RequestStop() { services_.Session.StopRequested = true; }

    const sim::GameSession& Session() const { return services_.Session; }
    sim::GameSession& Session() { return services_.Session; }

private:
    bool ScheduleMade();
    bool AskAutoLines();
    bool TeamsCanPlay(int visitor, int home);
    void RunDays(int dayCount, bool autoLines);

    sim::GameServices& services_;
    core::LeagueState& state_;
    platform::Ui& ui_;
    sim::GameSession& session_;
    GameWindowView& view_;
    GameDayRunner runner_;
};

}  // namespace tvk::season

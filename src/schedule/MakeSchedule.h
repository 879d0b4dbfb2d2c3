// The schedule making run: balance test, allotment, placement into a new schedule, and the league
// reset once the schedule is complete.
#pragma once

#include <string>

#include "schedule/Alignment.h"
#include "schedule/AllotLog.h"
#include "schedule/ScheduleTables.h"

namespace tvk::core {
struct LeagueState;
}
namespace tvk::platform {
class Clock;
class Random;
class Ui;
}  // namespace tvk::platform

namespace tvk::schedule {

// The settings of the schedule maker window that a run reads.
struct MakerSettings {
    MatchupCounts Counts;
    std::string GamesPerTeamText;  // the Total GP/Team box as shown (empty without a minimum)
    int DayTarget = 0;             // GP/Day Target
    int Variance = 0;              // GP/Day Variance
};

// What the run needs of other parts of the program; app/ provides it.
class ScheduleRunServices {
public:
    virtual ~ScheduleRunServices() = default;
    // Zeroes the season statistics of every team and player (the season cycle's league reset).
    virtual void ResetLeague(core::LeagueState& state) = 0;
    // Enables the main window's "Play &Games" item.
    virtual void EnablePlayGames(core::LeagueState& state) = 0;
};

// Everything a run works with besides its settings.
struct MakerContext {
    core::LeagueState& State;
    platform::Ui& Ui;
    platform::Random& Master;      // the program's generator: each run takes its seed from it
    const platform::Clock& Clock;  // dates the allotment log
    AllotLog& Log;                 // lives as long as the program
    ScheduleRunServices& Services;
};

enum class RunResult {
    Unbalanced,       // refused: the alignment is unbalanced
    BadGamesPerTeam,  // refused: the games per team is not an even number of at least 2
    Declined,         // the user kept the schedule that exists
    AllotFailed,      // no allotment fits the settings
    PlaceFailed,      // a game day without any game
    WriteFailed,      // the new schedule could not be stored
    Complete,         // a new schedule replaces the old one
};

// Reads the Total GP/Team box: a whole number 1 .. 255, else nullopt.
std::optional<int> ReadGamesPerTeam(const std::string& text);

// Makes a schedule from the settings. Every failure is reported through `ui` and leaves the
// league fields, the schedule working copy and the legacy schedule file as they were; only the
// allotment log and `tables` (the run's working tables) change. The same seed of the master
// generator gives the same schedule.
RunResult MakeSchedule(const MakerContext& ctx, const MakerSettings& settings,
                       ScheduleTables& tables);

}  // namespace tvk::schedule

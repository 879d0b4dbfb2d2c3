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

// What a complete run asks of the rest of the program.
class ScheduleRunServices {
public:
    virtual ~ScheduleRunServices() = default;
    // Zeroes the season figures of every team and player.
    virtual void ResetLeague(core::LeagueState& state) = 0;
    // Enables the main window's "Play &Games" item.
    virtual void EnablePlayGames(core::LeagueState& state) = 0;
};

// The program's services: the core's league reset, whose failure to write a team back is
// reported through `ui`, and the main window's menu state.
class LeagueRunServices : public ScheduleRunServices {
public:
    explicit LeagueRunServices(platform::Ui& ui) : ui_(ui) {}
    void ResetLeague(core::LeagueState& state) override;
    void EnablePlayGames(core::LeagueState& state) override;

private:
    platform::Ui& ui_;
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

// Makes a schedule from the settings into the schedule working copy; once it is stored, resets the
// season figures of the league and enables "Play &Games" through the services. Every failure is
// reported through `ui` and leaves the
// league fields, the schedule working copy and the legacy schedule file as they were; only the
// allotment log and `tables` (the run's working tables) change. The same seed of the master
// generator gives the same schedule.
RunResult MakeSchedule(const MakerContext& ctx, const MakerSettings& settings,
                       ScheduleTables& tables);

}  // namespace tvk::schedule

// League validation before play: every team's available players against the roster minimums
// (Play Games is enabled exactly when all teams meet them), and the repair of broken links between
// teams and the coach file.
#pragma once

#include <string>
#include <vector>

#include "core/LeagueState.h"
#include "core/ReportViewer.h"
#include "platform/Clock.h"
#include "platform/Ui.h"

namespace tvk::season {

inline constexpr const char* kInvalidRostersFile = "InvalidRosters.txt";

// Counts of a team's available players: a place with a name and a condition above 90.
struct RosterCount {
    int players = 0;
    int byPosition[core::kPositionCount] = {};  // C, LW, RW, D, G
};

// The available players of a roster slot's places 0-49.
RosterCount CountAvailable(const core::RosterSlot& players);

// The minimums `count` misses, as "- only ..." lines; empty when it meets them all. A team that
// misses one cannot dress a game roster, even with the automatic roster.
std::vector<std::string> MissedMinimums(const RosterCount& count);

// The report lines of one team: its missed minimums, or "- Roster OK!".
std::vector<std::string> RosterReportLines(const RosterCount& count);

// Runs both checks through roster slot 0 and leaves CurrentTeam at the last team. With an invalid
// roster it writes InvalidRosters.txt in the program folder, shows it through `reports` and
// disables Play Games; otherwise it enables Play Games. Returns true when every roster is valid.
bool ValidateLeague(core::LeagueState& state, platform::Ui& ui, const platform::Clock& clock,
                    core::ReportViewer& reports);

// The coach part alone: each broken link reported in a box titled "Validate Coaches" and repaired
// in the team records; the coach file's own team links are repaired to match.
void ValidateCoaches(core::LeagueState& state, platform::Ui& ui);

}  // namespace tvk::season

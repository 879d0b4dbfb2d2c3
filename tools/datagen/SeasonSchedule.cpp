// Running the schedule maker outside its window: the league in memory, a scratch program folder
// for the maker's working copy and log, and a Ui that accepts only its closing message.
#include "SeasonSchedule.h"

#include <stdexcept>
#include <string>

#include "Scratch.h"
#include "core/LeagueState.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "schedule/Alignment.h"
#include "schedule/MakeSchedule.h"
#include "schedule/ScheduleFile.h"

namespace tvk::datagen {

namespace {

namespace fs = std::filesystem;

// A fresh league has no figures to reset.
class FreshLeagueServices : public schedule::ScheduleRunServices {
public:
    void ResetLeague(core::LeagueState&) override {}
    void EnablePlayGames(core::LeagueState&) override {}
};

}  // namespace

std::vector<core::ScheduleGameRec> MakeSeasonSchedule(GeneratedLeague& league, std::uint64_t seed) {
    ScratchFolder folder;
    core::LeagueState state;
    state.AppDir = folder.Path();
    state.League = league.League;
    for (std::size_t t = 0; t < league.Teams.size() && t < state.Teams.size(); ++t)
        state.Teams[t] = league.Teams[t];

    const int n = state.League.NumTeams;
    schedule::MakerSettings settings;
    const std::optional<int> minimum =
        schedule::CalcMinGames(schedule::AlignmentOf(state), settings.Counts);
    if (!minimum) throw std::runtime_error("the league is not aligned");
    settings.GamesPerTeamText = std::to_string(*minimum);
    settings.DayTarget = n / 5;
    settings.Variance = n / 4;

    ScratchUi ui("the schedule maker", true);  // "Schedule is complete"
    platform::Random master(seed);
    const platform::FixedClock clock({2026, 9, 1, 12, 0, 0});
    schedule::AllotLog log(folder.Path());
    FreshLeagueServices services;
    schedule::ScheduleTables tables;
    const schedule::MakerContext ctx{state, ui, master, clock, log, services};
    if (schedule::MakeSchedule(ctx, settings, tables) != schedule::RunResult::Complete)
        throw std::runtime_error("the schedule maker could not make the schedule");

    league.League.ScheduleMade = state.League.ScheduleMade;
    league.League.TotalGames = state.League.TotalGames;
    return schedule::ReadScheduleFile(schedule::SwapScxPath(state));
}

}  // namespace tvk::datagen

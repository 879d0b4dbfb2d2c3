// The automatic game rosters and lines of a generated league.
#include "GameRosters.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Scratch.h"
#include "WriteRecords.h"
#include "core/LeagueState.h"
#include "core/WorkingCopies.h"
#include "core/records/RecordFile.h"
#include "platform/Clock.h"
#include "season/AutoFormat.h"
#include "team/TeamState.h"

namespace tvk::datagen {

namespace {

namespace fs = std::filesystem;

// Turns a failed step into a std::runtime_error that carries the given message.
void Check(bool ok, const std::string& error) {
    if (!ok) throw std::runtime_error(error);
}

}  // namespace

void DressRostersAndSetLines(GeneratedLeague& league) {
    // The run works on a LeagueState of its own whose working-copy paths point into a scratch
    // folder. That folder goes away when the function returns.
    const ScratchFolder scratch;
    core::LeagueState state;
    state.AppDir = scratch.Path();
    core::SetWorkingCopyPaths(state);
    state.League = league.League;
    const std::size_t teams = league.Teams.size();
    std::copy(league.Teams.begin(), league.Teams.end(), state.Teams.begin());

    std::vector<core::PlayerRec> places;
    for (const auto& roster : league.Rosters)
        places.insert(places.end(), roster.begin(), roster.end());
    std::string error;
    // Writes the working copies that AutoFormat reads: every team's places one team after another,
    // then the teams, then the prospects. The && chain stops at the first failure, whose message
    // is left in `error`.
    Check(WriteRecords(state.SwapRos, places, error) &&
              WriteRecords(state.SwapTms, league.Teams, error) &&
              WriteRecords(state.SwapPct, league.Prospects, error),
          error);

    team::TeamState buffers;
    ScratchUi ui("the automatic rosters and lines", false);
    // A fixed clock means the same league always gets the same rosters and lines.
    const platform::FixedClock clock({2026, 9, 1, 12, 0, 0});
    Check(season::AutoFormat(state, buffers, ui, clock),
          "the automatic rosters and lines: a team could not be saved");

    core::RecordFile roster(state.SwapRos, core::PlayerRec::kLength);
    for (std::size_t t = 0; t < teams; ++t) {
        std::vector<core::PlayerRec> read;
        // Places are numbered from 1, and team t holds kTeamPlaces records from t * kTeamPlaces +
        // 1. With 50 places, team 1 starts at record 51.
        roster.ReadMany(t * core::kTeamPlaces + 1, core::kTeamPlaces, read);
        league.Rosters[t] = std::move(read);
        // The team record is taken back as well, so the changes AutoFormat made to it are kept.
        league.Teams[t] = state.Teams[t];
    }
}

}  // namespace tvk::datagen

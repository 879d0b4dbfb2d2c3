// The playoff rounds: the schedule of a round (seven games a series, the high seed at home in
// games 1, 2, 5 and 7), the check after every playoff game day that closes decided series and
// moves on, the pairing of the next round, and the end of the playoffs with the champion.
#pragma once

#include <vector>

#include "core/FileResult.h"
#include "core/LeagueState.h"
#include "core/PlayoffRound.h"
#include "core/records/ScheduleGameRec.h"
#include "platform/Random.h"
#include "platform/Ui.h"
#include "season/SeasonHooks.h"
#include "sim/GameState.h"

namespace tvk::season {

using core::kGamesPerSeries;
using core::SeriesInRound;

// The round index of the current round (core/PlayoffRound.h).
inline int RoundIndex(const core::LeagueState& state) {
    return core::RoundIndex(state.League, state.Playoffs);
}

// The records of the current round's schedule: game k of series s is record k x n + s + 1 of
// n series.
std::vector<core::ScheduleGameRec> PlayoffSchedule(const core::LeagueState& state);

// Replaces the schedule working copy with the current round's schedule (deleting the legacy
// schedule working copy when there was no schedule), sets GamesPlayed 0 and ScheduleMade. The
// result names the file when it could not be written.
core::FileResult CreatePlayoffSchedule(core::LeagueState& state);

// Pairs the current round (Round already advanced) from the teams not eliminated, in standings
// order, division leaders first when the league seeded them; in the final the conference winner
// placed higher in the standings has home ice. False when a conference has too few teams left to
// pair (nothing is written then).
bool NextRoundMatchups(core::LeagueState& state);

// After a playoff game day: every game of a decided series is marked played (never played, it
// stays 0-0). Once every series of the round is decided the pages are written (hooks), and the
// next round is paired and scheduled, or the playoffs end. A failure is reported; the round then
// stays where it is.
void CheckPlayoffRound(core::LeagueState& state, platform::Ui& ui, platform::Random& random,
                       sim::GameSession& session, SeasonHooks& hooks);

// The end of the playoffs: names the champion (the best-placed team not eliminated), sets the
// season complete and ends the game window's season, offers the re-rate and asks for the name to
// save the league under.
void PlayoffsComplete(core::LeagueState& state, platform::Ui& ui, platform::Random& random,
                      sim::GameSession& session);

// The hooks of the game-day runner with the playoff round check; the waiver wire and the pages
// are left to a subclass.
class SeasonCycleHooks : public SeasonHooks {
public:
    SeasonCycleHooks(core::LeagueState& state, platform::Ui& ui, platform::Random& random)
        : state_(state), ui_(ui), random_(random) {}
    void CheckPlayoffRound(sim::GameSession& session) override {
        season::CheckPlayoffRound(state_, ui_, random_, session, *this);
    }

private:
    core::LeagueState& state_;
    platform::Ui& ui_;
    platform::Random& random_;
};

}  // namespace tvk::season

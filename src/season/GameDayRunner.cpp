// RunGameDay and ShowTodaysGames.
#include "season/GameDayRunner.h"

#include "core/RecordFile.h"
#include "core/TeamTransfer.h"
#include "schedule/ScheduleFile.h"
#include "season/GameTexts.h"
#include "season/RestDay.h"
#include "season/ResultsPage.h"

namespace tvk::season {

GameDayRunner::GameDayRunner(core::LeagueState& state, platform::Ui& ui, platform::Random& random,
                             const platform::Clock& clock, GamePlayer& engine, SeasonHooks& hooks,
                             GameWindowState& window, GameWindowView& view)
    : state_(state),
      ui_(ui),
      random_(random),
      clock_(clock),
      engine_(engine),
      hooks_(hooks),
      window_(window),
      view_(view) {}

std::vector<core::ScheduleGameRec> GameDayRunner::ReadSchedule() const {
    const core::RecordFile file(schedule::SwapScxPath(state_), core::ScheduleGameRec::kLength);
    std::vector<core::ScheduleGameRec> schedule;
    file.ReadMany(1, file.RecordCount(), schedule);
    return schedule;
}

void GameDayRunner::ShowTodaysGames() {
    view_.HideAll();
    if (window_.SeasonEnded) {
        view_.Show(0, "Season is Over");
        return;
    }
    if (state_.League.ScheduleMade == 0) {
        view_.Show(0, "No Schedule");
        return;
    }
    const std::vector<core::ScheduleGameRec> schedule = ReadSchedule();
    const GameDay day = SelectGameDay(schedule, state_);
    int label = 0;
    for (const TakenRecord& taken : day.records) {
        if (taken.passedOver || label >= kGameLabels) continue;
        const core::ScheduleGameRec& rec = schedule[taken.number - 1];
        view_.Show(label++, ScheduledGameLabel(taken.number, TeamName(state_, rec.AwayTeam),
                                               TeamName(state_, rec.HomeTeam)));
    }
}

DayResult GameDayRunner::RunGameDay() {
    DayResult result;
    if (window_.SeasonEnded) {
        ui_.MessageBox("Season is over", "Season Over", platform::MsgIcon::Information);
        return result;
    }
    ShowTodaysGames();

    const core::RecordFile file(schedule::SwapScxPath(state_), core::ScheduleGameRec::kLength);
    std::vector<core::ScheduleGameRec> schedule = ReadSchedule();
    ResultsPage page(state_, clock_.Now());
    const GameDay day = SelectGameDay(schedule, state_);
    int label = 0;
    for (const TakenRecord& taken : day.records) {
        core::ScheduleGameRec& rec = schedule[taken.number - 1];
        if (taken.passedOver) {
            // Left as it stands: a game closed by its decided series keeps its 0-0.
            page.AddGame(taken.number, rec);
            continue;
        }
        window_.CurrentGameNumber = static_cast<std::int16_t>(taken.number);
        const bool onLabel = label < kGameLabels;
        if (onLabel) view_.MarkInProgress(label, true);
        window_.ExhibitionGame = false;
        const GameOutcome outcome = engine_.PlayGame(window_, rec.AwayTeam, rec.HomeTeam);
        if (outcome.BeyondRegulation) rec.OvertimeCode = outcome.OvertimeCode;
        if (onLabel) {
            view_.Show(label, PlayedGameLabel(taken.number, TeamName(state_, rec.AwayTeam),
                                              outcome.VisitorGoals, TeamName(state_, rec.HomeTeam),
                                              outcome.HomeGoals, outcome.BeyondRegulation,
                                              outcome.OvertimeCode));
            view_.MarkInProgress(label, false);
        }
        rec.HomeScore = outcome.HomeGoals;
        rec.AwayScore = outcome.VisitorGoals;
        rec.Played = core::kTrue16;
        if (!file.Write(taken.number, rec)) {
            ui_.MessageBox("Could not write game " + std::to_string(taken.number) +
                               " to the schedule file " + file.Path().string() +
                               ". The game days stop here.",
                           "", platform::MsgIcon::Critical);
            result.Failed = true;
            return result;
        }
        core::LeagueRec& league = state_.League;
        if (league.GamesPlayed == 0 && league.SeasonOver == 0 && league.YearPending != 0)
            ++league.CurrentYear;
        league.GamesPlayed = static_cast<std::int16_t>(taken.number);
        page.AddGame(taken.number, rec);
        ++label;
        ++result.GamesPlayed;
    }

    if (day.endedAtEndOfFile && state_.League.InPlayoffs == 0) {
        window_.SeasonEnded = true;
        if (state_.League.ExhibitionSchedule == 0) {
            state_.League.SeasonOver = core::kTrue16;
            state_.Menus.Enable("Playoffs");
        }
    }
    if (state_.League.InPlayoffs != 0) hooks_.CheckPlayoffRound(window_);

    // The teams that rest: those without a game the next day, or, once the schedule is done,
    // those that did not play today.
    GameDay resting = day;
    if (!window_.SeasonEnded) {
        page.AddNextGamesHeading();
        const std::vector<core::ScheduleGameRec> now = ReadSchedule();
        resting = SelectGameDay(now, state_, kNextDayRecords);
        for (const TakenRecord& next : resting.records)
            if (!next.passedOver) page.AddNextGame(next.number, now[next.number - 1]);
    }
    page.Write();
    RestTeamsNotIn(resting);

    hooks_.UpdateWaivers();
    if (state_.League.AutoOutput != 0) hooks_.AutoHTMLOutput();
    return result;
}

void GameDayRunner::RestTeamsNotIn(const GameDay& day) {
    bool saved = true;
    for (std::uint8_t t = 0; t < state_.League.NumTeams && t < core::kMaxTeams; ++t) {
        if (day.dayTable[t]) continue;
        core::loadteam(state_, t, 0);
        RestDay(state_, random_, engine_, t);
        saved = core::SaveTeam(state_, t, 0) && saved;
    }
    if (!saved)
        ui_.MessageBox("Could not write the rest day of every team to the team files in " +
                           state_.AppDir.string() + ".",
                       "", platform::MsgIcon::Critical);
}

}  // namespace tvk::season

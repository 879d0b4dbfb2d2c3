// RunGameDay and ShowTodaysGames.
#include "season/GameDayRunner.h"

#include "core/NameText.h"
#include "core/ScheduleChecks.h"
#include "core/TeamTransfer.h"
#include "core/records/RecordFile.h"
#include "schedule/ScheduleFile.h"
#include "season/GameTexts.h"
#include "season/RestDay.h"
#include "season/ResultsPage.h"

namespace tvk::season {

GameDayRunner::GameDayRunner(sim::GameServices& services, SeasonHooks& hooks, GameWindowView& view)
    : services_(services),
      state_(services.State),
      session_(services.Session),
      hooks_(hooks),
      view_(view) {}

core::RecordFile GameDayRunner::ScheduleFile() const {
    return core::RecordFile(schedule::SwapScxPath(state_), core::ScheduleGameRec::kLength,
                            &state_.OpenFiles);
}

std::vector<core::ScheduleGameRec> GameDayRunner::ReadSchedule() const {
    return schedule::ReadScheduleFile(ScheduleFile());
}

void GameDayRunner::ShowTodaysGames() {
    ShowGamesOf(nullptr);
}

void GameDayRunner::ShowGamesOf(const std::vector<core::ScheduleGameRec>* known) {
    view_.HideAll();
    if (session_.SeasonEnded) {
        view_.Show(0, "Season is Over");
        return;
    }
    if (state_.League.ScheduleMade == 0) {
        view_.Show(0, "No Schedule");
        return;
    }
    const std::vector<core::ScheduleGameRec> read =
        known ? std::vector<core::ScheduleGameRec>{} : ReadSchedule();
    const std::vector<core::ScheduleGameRec>& schedule = known ? *known : read;
    const GameDay day = SelectGameDay(schedule, state_);
    int label = 0;
    for (const TakenRecord& taken : day.records) {
        if (taken.passedOver || label >= kGameLabels) continue;
        const core::ScheduleGameRec& rec = schedule[taken.number - 1];
        view_.Show(label++, ScheduledGameLabel(taken.number, TeamName(state_, rec.AwayTeam),
                                               TeamName(state_, rec.HomeTeam)));
    }
}

// Plays one game and puts its result into its record and on its label (when it has one).
void GameDayRunner::PlayGameOfTheDay(int number, core::ScheduleGameRec& rec, int label) {
    session_.CurrentGameNumber = number;
    const bool onLabel = label < kGameLabels;
    if (onLabel) view_.MarkInProgress(label, true);
    session_.ExhibitionGame = false;
    const sim::GameResult result = sim::PlayGame(services_, rec.AwayTeam, rec.HomeTeam);
    // Every game played writes its code, 0 in regulation: a byte left in an unplayed record must
    // not read as an overtime on the pages and in the standings.
    rec.OvertimeCode = result.Overtime ? static_cast<std::uint8_t>(result.OvertimeCode) : 0;
    rec.HomeScore = static_cast<std::uint8_t>(result.HomeScore);
    rec.AwayScore = static_cast<std::uint8_t>(result.VisitorScore);
    rec.Played = core::kTrue16;
    if (onLabel) {
        view_.Show(label, PlayedGameLabel(number, TeamName(state_, rec.AwayTeam), rec.AwayScore,
                                          TeamName(state_, rec.HomeTeam), rec.HomeScore,
                                          result.Overtime, rec.OvertimeCode));
        view_.MarkInProgress(label, false);
    }
}

DayResult GameDayRunner::RunGameDay() {
    DayResult result;
    if (session_.SeasonEnded) {
        services_.Ui.MessageBox("Season is over", "Season Over", platform::MsgIcon::Information);
        return result;
    }
    // The working copies stay open for the day (and for the whole run when the caller holds a
    // run), and the schedule is read once: the day's records are written back as they are
    // played, so what is in memory is what the file holds.
    const core::KeepRecordFilesOpen run(state_.OpenFiles);
    const core::RecordFile file = ScheduleFile();
    std::vector<core::ScheduleGameRec> schedule = ReadSchedule();
    ShowGamesOf(&schedule);

    const GameDay day = SelectGameDay(schedule, state_);
    if (!DayCanBePlayed(schedule, day, file.Path())) {
        result.Failed = true;
        return result;
    }
    ResultsPage page(state_, services_.Clock.Now());
    for (const TakenRecord& taken : day.records) {
        core::ScheduleGameRec& rec = schedule[taken.number - 1];
        if (!taken.passedOver) {
            PlayGameOfTheDay(taken.number, rec, result.GamesPlayed);
            if (!file.Write(taken.number, rec)) {
                services_.Ui.MessageBox("Could not write game " + std::to_string(taken.number) +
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
            ++result.GamesPlayed;
        }
        // A record passed over is left as it stands: a game closed by its decided series keeps
        // its 0-0 and is struck on the page.
        page.AddGame(taken.number, rec);
    }

    if (day.endedAtEndOfFile && state_.League.InPlayoffs == 0) {
        session_.SeasonEnded = true;
        if (state_.League.ExhibitionSchedule == 0) {
            state_.League.SeasonOver = core::kTrue16;
            state_.Menus.Enable("Playoffs");
        }
    }
    // The work handed to other parts of the program may write or replace the working copies
    // another way: it runs with them closed.
    const bool roundChecked = state_.League.InPlayoffs != 0;
    if (roundChecked) {
        const core::RecordFilesClosed closed(state_.OpenFiles);
        hooks_.CheckPlayoffRound(session_);
    }

    // The teams that rest: those without a game the next day, or, once the schedule is done,
    // those that did not play today.
    GameDay resting = day;
    if (!session_.SeasonEnded) {
        page.AddNextGamesHeading();
        // The round check marks the games of decided series and makes the next round's schedule.
        if (roundChecked) schedule = ReadSchedule();
        resting = SelectGameDay(schedule, state_, kNextDayRecords);
        for (const TakenRecord& next : resting.records)
            if (!next.passedOver && IsPlayable(next.number, schedule[next.number - 1]))
                page.AddNextGame(next.number, schedule[next.number - 1]);
    }
    if (const core::FileResult written = page.Write(); !written)
        session_.FailedFiles.push_back(written.file.string());
    RestTeamsNotIn(resting);

    {
        const core::RecordFilesClosed closed(state_.OpenFiles);
        hooks_.UpdateWaivers();
        if (state_.League.AutoOutput != 0) hooks_.AutoHTMLOutput(session_, PagesFor::GameDay);
    }
    if (!session_.MultiDayRun) sim::ReportGameFileFailures(services_);
    return result;
}

bool GameDayRunner::IsPlayable(int number, const core::ScheduleGameRec& game) const {
    return core::ScheduleRecordFault(number, game, state_.League.NumTeams).empty();
}

bool GameDayRunner::DayCanBePlayed(const std::vector<core::ScheduleGameRec>& schedule,
                                   const GameDay& day, const std::filesystem::path& file) {
    // The end of a regular-season schedule ends the season, so a schedule cut short would end it
    // early; in the playoffs only the round check ends anything.
    const bool inPlayoffs = state_.League.InPlayoffs != 0;
    const std::size_t required =
        inPlayoffs ? 0 : core::RequiredScheduleRecords(state_.League, state_.Playoffs);
    std::string fault;
    if (schedule.size() < required)
        fault = core::ShortScheduleText(schedule.size(), required, false);
    for (const TakenRecord& taken : day.records)
        if (fault.empty() && !taken.passedOver)
            fault = core::ScheduleRecordFault(taken.number, schedule[taken.number - 1],
                                              state_.League.NumTeams);
    if (fault.empty()) return true;
    services_.Ui.MessageBox(file.string() + ": " + fault +
                                ".\rThe game days stop here: no game of this day was played.",
                            "Play Games", platform::MsgIcon::Critical);
    return false;
}

void GameDayRunner::RestTeamsNotIn(const GameDay& day) {
    const core::KeepRecordFilesOpen run(state_.OpenFiles);
    for (std::uint8_t t = 0; t < state_.League.NumTeams && t < core::kMaxTeams; ++t) {
        if (day.dayTable[t]) continue;
        core::loadteam(state_, t, 0);
        RestDay(state_, session_.Master, t, &session_.FailedFiles);
        if (!core::SaveTeam(state_, t, 0))
            session_.FailedFiles.push_back("team " + core::Condense(state_.Teams[t].Name));
    }
}

}  // namespace tvk::season

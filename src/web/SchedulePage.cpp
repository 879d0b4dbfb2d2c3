// Schedule.html and the playoff rounds' schedule pages.
#include "web/SchedulePage.h"

#include <array>

#include "core/LeagueCodes.h"
#include "platform/Text.h"
#include "schedule/ScheduleFile.h"
#include "season/GameTexts.h"
#include "season/ResultsPage.h"
#include "web/PageFrame.h"
#include "web/PageText.h"

namespace tvk::web {

namespace {

// Playoff rounds announce no day after the seventh.
constexpr int kPlayoffDaysShown = 7;

// Writes the games in schedule order and groups them into days: a day closes as soon as a game
// names a team that already plays in it, so the day breaks come from the order of the records
// alone.
class ScheduleWriter {
public:
    // The deadline game is worked out once, from the league record the writer holds for its whole
    // run.
    ScheduleWriter(const core::LeagueState& state, Page& page)
        : state_(state), league_(state.League), page_(page), deadline_(DeadlineGame(league_)) {}

    // Must be called before the first Game, because day_ starts at 1 and NewDay writes only the
    // headings from day 2 on.
    void FirstDay() { page_.Line("Day" + platform::PrintNumber(day_) + "<BR>"); }

    // g is the 1-based game number, which is the record's place in the schedule file. With games 1
    // A-B, 2 C-D and 3 A-C, game 3 opens day 2 because A already plays on day 1.
    void Game(int g, const core::ScheduleGameRec& rec) {
        // A skipped record marks no team, so it never opens a day.
        if (!IsLeagueTeam(state_, rec.HomeTeam) || !IsLeagueTeam(state_, rec.AwayTeam)) return;
        if (plays_[rec.HomeTeam] || plays_[rec.AwayTeam]) NewDay(g);
        const std::string away = core::HtmlText(TeamText(state_, rec.AwayTeam));
        const std::string home = core::HtmlText(TeamText(state_, rec.HomeTeam));
        // A record that is not played and has the same team at home and away writes no line, but
        // it still marks that team as playing.
        if (rec.Played != core::kFalse16)
            Played(g, rec, away, home);
        else if (rec.HomeTeam != rec.AwayTeam)
            page_.Line(platform::PrintNumber(g) + "  " + away + " at " + home + "<BR>");
        // Both teams are marked after the line is written, so the check above sees only the games
        // written before this one.
        plays_[rec.HomeTeam] = plays_[rec.AwayTeam] = true;
    }

private:
    // A playoff round, also the last one once the playoffs are complete: its unneeded games are
    // struck out and its days after the seventh not announced.
    bool PlayoffRound() const { return season::HoldsPlayoffRound(state_); }

    void NewDay(int g) {
        // The mark is tested only where a day breaks, so it always falls between two days. It is
        // written once, before the first day that opens at or after the deadline game, and never
        // for an exhibition schedule.
        if (!deadlineWritten_ && g >= deadline_ && league_.ExhibitionSchedule == core::kFalse16) {
            page_.Line("<HR width=50%>TRADE DEADLINE<HR width=50%>");
            deadlineWritten_ = true;
        }
        ++day_;
        // Past TotalGames the count of days still rises, but no heading is written and the team
        // marks stay set, so each later game opens another day with no heading.
        if (g > league_.TotalGames) return;
        // After the seventh day of a playoff round the heading is dropped, but the marks are still
        // cleared, so the grouping into days goes on.
        if (!PlayoffRound() || day_ <= kPlayoffDaysShown)
            page_.Line("<BR>Day" + platform::PrintNumber(day_) + "<BR> ");
        plays_.fill(false);
    }

    void Played(int g, const core::ScheduleGameRec& rec, const std::string& away,
                const std::string& home) {
        // A played playoff game scored 0-0 is taken as a game the series never needed. It is
        // struck out and gets no box-score link.
        const bool neverPlayed = PlayoffRound() && rec.HomeScore == 0 && rec.AwayScore == 0;
        if (neverPlayed) {
            page_.Line("<strike>" + std::to_string(g) + "  " + away + " at " + home + "</strike>");
        } else {
            page_.Line(season::BoxScoreLinkOpening(state_, g) + platform::PrintNumber(g) + "  " +
                       away + platform::PrintNumber(rec.AwayScore) + " " + home +
                       platform::PrintNumber(rec.HomeScore) +
                       (rec.OvertimeCode == 0 ? "" : season::OvertimeMark(rec.OvertimeCode)));
            // Closes the link that BoxScoreLinkOpening opened at the start of the line above.
            page_.Line("</A>");
        }
        page_.Line("<BR>");
    }

    const core::LeagueState& state_;
    const core::LeagueRec& league_;
    Page& page_;
    const int deadline_;
    std::array<bool, core::kMaxTeams> plays_{};
    // Starts at 1 because FirstDay writes day 1 without going through NewDay.
    int day_ = 1;
    bool deadlineWritten_ = false;
};

}  // namespace

std::string ScheduleFileName(const core::LeagueState& state) {
    if (state.League.InPlayoffs == core::kFalse16) return "Schedule.html";
    // Round 2 gives "-Round2-Schedule.html".
    return "-Round" + std::to_string(state.Playoffs.Round) + "-Schedule.html";
}

int DeadlineGame(const core::LeagueRec& league) {
    // With 82 games and a deadline of 75, 82 x 75 / 100 = 61.5, which rounds to the even 62.
    return static_cast<int>(platform::RoundHalfEven(
        league.TotalGames * static_cast<double>(league.TradeDeadline) / 100));
}

void OutputSchedule(PageContext& context) {
    const core::LeagueState& state = context.state;
    Page page(context, Row(PageId::Schedule), ScheduleFileName(state));
    ScheduleWriter writer(state, page);
    writer.FirstDay();
    const std::vector<core::ScheduleGameRec> games =
        schedule::ReadScheduleFile(schedule::SwapScxPath(state));
    // The index is 0-based and the game numbers are 1-based.
    for (std::size_t i = 0; i < games.size(); ++i) writer.Game(static_cast<int>(i) + 1, games[i]);
    (void)page.Write(context);
}

}  // namespace tvk::web

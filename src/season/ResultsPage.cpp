// Writing TodayGames.html line by line.
#include "season/ResultsPage.h"

#include "core/HtmlText.h"
#include "core/PageFiles.h"
#include "platform/Text.h"
#include "season/GameTexts.h"

namespace tvk::season {

namespace {

constexpr int kResultsPage = 0;  // the number of the results page's header and footer files

}  // namespace

std::filesystem::path ResultsPagePath(const core::LeagueState& state) {
    return core::PagePath(state, "TodayGames.html");
}

bool HoldsPlayoffRound(const core::LeagueState& state) {
    // Ending the playoffs moves Round past the final. So a complete season counts as holding a
    // playoff round only when Round is above 1.
    return state.League.InPlayoffs != 0 ||
           (state.League.SeasonComplete != 0 && state.Playoffs.Round > 1);
}

std::string BoxScoreTarget(const core::LeagueState& state, int gameNumber) {
    const std::string number = std::to_string(gameNumber);
    if (!HoldsPlayoffRound(state)) return state.LeagueName + number;
    // Once the final is decided the round count has moved past it.
    const int round = state.Playoffs.Round - (state.League.InPlayoffs != 0 ? 0 : 1);
    return state.LeagueName + "-R" + std::to_string(round) + "-" + number;
}

std::string BoxScoreLinkOpening(const core::LeagueState& state, int gameNumber) {
    return "<A HREF=" +
           core::QuotedAttribute(core::PercentEncode(BoxScoreTarget(state, gameNumber)) + ".html") +
           ">";
}

ResultsPage::ResultsPage(const core::LeagueState& state, const platform::DateTime& today)
    : state_(state) {
    // When the league's header file is found, its lines replace the default head completely. The
    // date line follows in either case.
    AddFileOr(core::HeaderFile(state, kResultsPage), "<HTML><BODY><H2>Latest Results</H2>");
    lines_.push_back("<P>Games of " + platform::DayDateText(today) + "</P>");
}

void ResultsPage::AddGame(int gameNumber, const core::ScheduleGameRec& rec) {
    const std::string visitor = core::HtmlText(TeamName(state_, rec.AwayTeam));
    const std::string home = core::HtmlText(TeamName(state_, rec.HomeTeam));
    // A 0-0 result is read as a game that was not played only in the playoffs. A regular-season
    // 0-0 still gets its link and score.
    if (state_.League.InPlayoffs != 0 && rec.HomeScore == 0 && rec.AwayScore == 0) {
        lines_.push_back("<strike>" + std::to_string(gameNumber) + "  " + visitor + " at " + home +
                         "</strike>");
        return;
    }
    // The link is left open across the overtime mark line, so the mark becomes part of the link
    // text. The </A> line closes it.
    lines_.push_back(BoxScoreLinkOpening(state_, gameNumber) + platform::PrintNumber(gameNumber) +
                     "  " + visitor + platform::PrintNumber(rec.AwayScore) + " " + home +
                     platform::PrintNumber(rec.HomeScore));
    if (rec.OvertimeCode != 0) lines_.push_back(OvertimeMark(rec.OvertimeCode));
    lines_.push_back("</A><BR>");
}

void ResultsPage::AddNextGamesHeading() {
    lines_.push_back("<H2>Next Games</H2>");
}

void ResultsPage::AddNextGame(int gameNumber, const core::ScheduleGameRec& rec) {
    lines_.push_back(platform::PrintNumber(gameNumber) + "  " +
                     core::HtmlText(TeamName(state_, rec.AwayTeam)) + " at " +
                     core::HtmlText(TeamName(state_, rec.HomeTeam)) + "<BR>");
}

core::FileResult ResultsPage::Write() {
    AddFileOr(core::FooterFile(state_, kResultsPage), "</BODY></HTML>");
    // Each call appends the footer again, so a page is written once, after its last Add call.
    return core::WritePage(state_, ResultsPagePath(state_), lines_);
}

void ResultsPage::AddFileOr(const std::filesystem::path& file, const std::string& fallback) {
    // When the file yields no lines, the single fallback line takes its place.
    if (const auto lines = core::ReadPageFile(state_, file))
        lines_.insert(lines_.end(), lines->begin(), lines->end());
    else
        lines_.push_back(fallback);
}

}  // namespace tvk::season

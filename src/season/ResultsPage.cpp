// Writing TodayGames.html line by line.
#include "season/ResultsPage.h"

#include "core/FileHelpers.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "season/GameTexts.h"

namespace tvk::season {

namespace {

std::filesystem::path HeaderFile(const core::LeagueState& state, const char* extension) {
    return state.AppDir / "HEADERS" / (state.LeagueName + extension);
}

}  // namespace

std::filesystem::path ResultsPagePath(const core::LeagueState& state) {
    return state.AppDir / "TRANSFER" / (state.LeagueName + "TodayGames.html");
}

std::string BoxScoreTarget(const core::LeagueState& state, int gameNumber) {
    if (state.League.InPlayoffs != 0)
        return state.LeagueName + "-R" + std::to_string(state.Playoffs.Round) + "-" +
               std::to_string(gameNumber);
    return state.LeagueName + std::to_string(gameNumber);
}

ResultsPage::ResultsPage(const core::LeagueState& state, const platform::DateTime& today)
    : state_(state) {
    AddFileOr(HeaderFile(state, ".hd0"), "<HTML><BODY><H2>Latest Results</H2>");
    lines_.push_back("<P>Games of " + platform::DayDateText(today) + "</P>");
}

void ResultsPage::AddGame(int gameNumber, const core::ScheduleGameRec& rec) {
    const std::string visitor = TeamName(state_, rec.AwayTeam);
    const std::string home = TeamName(state_, rec.HomeTeam);
    if (state_.League.InPlayoffs != 0 && rec.HomeScore == 0 && rec.AwayScore == 0) {
        lines_.push_back("<strike>" + std::to_string(gameNumber) + "  " + visitor + " at " + home +
                         "</strike>");
        return;
    }
    lines_.push_back("<A HREF=" + BoxScoreTarget(state_, gameNumber) + ".html>" +
                     platform::PrintNumber(gameNumber) + "  " + visitor +
                     platform::PrintNumber(rec.AwayScore) + " " + home +
                     platform::PrintNumber(rec.HomeScore));
    if (rec.OvertimeCode != 0) lines_.push_back(OvertimeMark(rec.OvertimeCode));
    lines_.push_back("</A><BR>");
}

void ResultsPage::AddNextGamesHeading() {
    lines_.push_back("<H2>Next Games</H2>");
}

void ResultsPage::AddNextGame(int gameNumber, const core::ScheduleGameRec& rec) {
    lines_.push_back(platform::PrintNumber(gameNumber) + "  " + TeamName(state_, rec.AwayTeam) +
                     " at " + TeamName(state_, rec.HomeTeam) + "<BR>");
}

bool ResultsPage::Write() {
    AddFileOr(HeaderFile(state_, ".ft0"), "</BODY></HTML>");
    return platform::WriteTextLines(ResultsPagePath(state_), lines_);
}

void ResultsPage::AddFileOr(const std::filesystem::path& file, const std::string& fallback) {
    if (core::FileExists(file)) {
        if (auto lines = platform::ReadTextLines(file)) {
            lines_.insert(lines_.end(), lines->begin(), lines->end());
            return;
        }
    }
    lines_.push_back(fallback);
}

}  // namespace tvk::season

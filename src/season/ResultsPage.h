// The day's results page: the games just played with links to their box scores, then the games
// of the next day, framed by the league's own header and footer files when it has them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/FileResult.h"
#include "core/LeagueState.h"
#include "core/records/ScheduleGameRec.h"
#include "platform/Clock.h"

namespace tvk::season {

// TRANSFER/<LeagueName>TodayGames.html in the program folder.
std::filesystem::path ResultsPagePath(const core::LeagueState& state);

// True while the schedule working copy holds a playoff round: in the playoffs, and once they are
// complete (the schedule then still holds their last round).
bool HoldsPlayoffRound(const core::LeagueState& state);

// The name, without ".html", of the box score of game `gameNumber` of the current schedule:
// <LeagueName>12 in the regular season, <LeagueName>-R2-12 in round 2 of the playoffs, and once
// the playoffs are complete <LeagueName>-R<n>-12 of their last round n, which the schedule still
// holds.
std::string BoxScoreTarget(const core::LeagueState& state, int gameNumber);

// "<A HREF=\"" target ".html\">": the opening of a link to that box score, the target
// percent-encoded (a league file name may hold blanks and markup) and quoted.
std::string BoxScoreLinkOpening(const core::LeagueState& state, int gameNumber);

class ResultsPage {
public:
    // Starts the page with the header file's lines (or the default head) and the date line.
    ResultsPage(const core::LeagueState& state, const platform::DateTime& today);

    // The lines of one game of the day as its record now stands: a link with the score and the
    // overtime mark, or, in the playoffs, a struck-through line for a game left 0-0 because its
    // series was decided.
    void AddGame(int gameNumber, const core::ScheduleGameRec& rec);
    void AddNextGamesHeading();
    void AddNextGame(int gameNumber, const core::ScheduleGameRec& rec);

    // Ends the page with the footer file's lines (or the default foot) and writes it whole, CR LF
    // line ends. On failure the result names the page, and an earlier page stays as it was.
    core::FileResult Write();

    const std::vector<std::string>& Lines() const { return lines_; }

private:
    void AddFileOr(const std::filesystem::path& file, const std::string& fallback);

    const core::LeagueState& state_;
    std::vector<std::string> lines_;
};

}  // namespace tvk::season

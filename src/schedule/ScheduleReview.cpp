// Schedule review paging.
#include "schedule/ScheduleReview.h"

#include <algorithm>
#include <cstdio>

#include "core/NameText.h"
#include "schedule/ScheduleFile.h"
#include "schedule/TextForms.h"

namespace tvk::schedule {

std::string GameText(int number, const core::ScheduleGameRec& game, const std::string& awayName,
                     const std::string& homeName) {
    char digits[16];
    // Numbers are padded to four digits, so 7 shows as 0007; larger numbers print in full.
    std::snprintf(digits, sizeof digits, "%04d", number);
    // Scores appear only once the record is marked played.
    const bool played = game.Played != 0;
    std::string text = std::string(digits) + " " + UpperCase(core::Condense(awayName));
    if (played) text += " " + std::to_string(game.AwayScore);
    text += " at " + UpperCase(core::Condense(homeName));
    if (played) text += " " + std::to_string(game.HomeScore);
    return text;
}

std::string ScheduleReview::Name(int team) const {
    // A team number past the list gives an empty name.
    return team < static_cast<int>(names_.size()) ? names_[team] : std::string();
}

namespace {

// The record numbers of the games between teams a and b, in schedule order. A record with one
// team on both sides (an all-zero record) is not a game of the two.
std::vector<int> GamesBetween(const std::vector<core::ScheduleGameRec>& games, int a, int b) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const core::ScheduleGameRec& g = games[i];
        // Either team may be home. With a equal to b, only records with one team on both sides
        // would match, and IsGame drops those, so the list is empty.
        if (IsGame(g) && (g.AwayTeam == a || g.AwayTeam == b) &&
            (g.HomeTeam == a || g.HomeTeam == b))
            numbers.push_back(static_cast<int>(i) + 1);
    }
    return numbers;
}

}  // namespace

ReviewPage ScheduleReview::ShowGames(int a, int b) {
    return Show(a, b, std::nullopt);
}

ReviewPage ScheduleReview::ShowGamesFrom(int a, int b, int first) {
    return Show(a, b, first);
}

ReviewPage ScheduleReview::Show(int a, int b, std::optional<int> from) {
    // The file is read anew for every page, so each page shows the schedule as it is stored now.
    const std::vector<core::ScheduleGameRec> games = ReadScheduleFile(file_);
    const std::vector<int> numbers = GamesBetween(games, a, b);
    ReviewPage page;
    page.Total = static_cast<int>(numbers.size());
    // The next page starts after the games already shown.
    int first = 0;
    if (from)
        first = std::clamp(*from, 0, page.Total);
    else
        while (first < page.Total && numbers[first] <= lastShownGame_) ++first;
    page.First = first;
    const int end = std::min(first + kReviewLines, page.Total);
    for (int k = first; k < end; ++k) {
        // Record numbers count from 1, so one less is the game's index in the list read.
        const core::ScheduleGameRec& g = games[numbers[k] - 1];
        page.Games.push_back(GameText(numbers[k], g, Name(g.AwayTeam), Name(g.HomeTeam)));
    }
    page.More = end < page.Total;
    // With 14 games, pages start at 0, 6 and 12. The third page has no More, so the mark goes back
    // to 0 and the next page is the first again.
    lastShownGame_ = page.More ? numbers[end - 1] : 0;
    return page;
}

}  // namespace tvk::schedule

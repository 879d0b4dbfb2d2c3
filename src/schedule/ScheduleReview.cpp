// Schedule review paging.
#include "schedule/ScheduleReview.h"

#include <cstdio>

#include "core/NameText.h"
#include "schedule/ScheduleFile.h"
#include "schedule/TextForms.h"

namespace tvk::schedule {

std::string GameText(int number, const core::ScheduleGameRec& game, const std::string& awayName,
                     const std::string& homeName) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", number);
    const bool played = game.Played != 0;
    std::string text = std::string(digits) + " " + UpperCase(core::Condense(awayName));
    if (played) text += " " + std::to_string(game.AwayScore);
    text += " at " + UpperCase(core::Condense(homeName));
    if (played) text += " " + std::to_string(game.HomeScore);
    return text;
}

std::string ScheduleReview::Name(int team) const {
    return team < static_cast<int>(names_.size()) ? names_[team] : std::string();
}

ReviewPage ScheduleReview::ShowGames(int a, int b) {
    const std::vector<core::ScheduleGameRec> games = ReadScheduleFile(file_);
    const int count = static_cast<int>(games.size());
    // A record with one team on both sides (an all-zero record) is not a game of the two.
    auto counts = [&](const core::ScheduleGameRec& g) {
        return IsGame(g) && (g.AwayTeam == a || g.AwayTeam == b) &&
               (g.HomeTeam == a || g.HomeTeam == b);
    };
    ReviewPage page;
    int next = std::min(lastShownGame_, count);  // the records already shown are skipped
    for (; next < count; ++next) {
        const core::ScheduleGameRec& g = games[next];
        if (!counts(g)) continue;
        page.Games.push_back(GameText(next + 1, g, Name(g.AwayTeam), Name(g.HomeTeam)));
        if (static_cast<int>(page.Games.size()) == kReviewLines) {
            for (int rest = next + 1; rest < count && !page.More; ++rest)
                page.More = counts(games[rest]);
            break;
        }
    }
    lastShownGame_ = page.More ? next + 1 : 0;
    return page;
}

}  // namespace tvk::schedule

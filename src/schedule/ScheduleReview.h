// Paging through the scheduled games between two teams, six at a time, for the review window, and
// scrolling them a game at a time.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/records/ScheduleGameRec.h"

namespace tvk::schedule {

inline constexpr int kReviewLines = 6;

// One page: the texts of up to six games, top down, and whether more games follow; where the
// page stands among all the games of the two teams (First counted from 0, of Total).
struct ReviewPage {
    std::vector<std::string> Games;
    bool More = false;
    int First = 0;
    int Total = 0;
};

// The text of game `number`: "0007 RAVENS 3 at OTTERS 2", or "0012 OTTERS at RAVENS" before it
// is played. Names are condensed and in capitals.
std::string GameText(int number, const core::ScheduleGameRec& game, const std::string& awayName,
                     const std::string& homeName);

class ScheduleReview {
public:
    // `teamNames`: TeamRec.Name of every team, by team number.
    ScheduleReview(std::filesystem::path scheduleFile, std::vector<std::string> teamNames)
        : file_(std::move(scheduleFile)), names_(std::move(teamNames)) {}

    // The next page of games between teams a and b, in schedule order whichever team is home.
    // After the last page the next one starts again with the first game. A missing schedule file
    // shows no game and is not created.
    ReviewPage ShowGames(int a, int b);
    // The page that begins with game `first` (from 0) of the games between teams a and b, as the
    // review's pane scrolls; the next page follows it.
    ReviewPage ShowGamesFrom(int a, int b, int first);
    // Starts the next page at the first game again (a new pick of teams).
    void Restart() { lastShownGame_ = 0; }
    int LastShownGame() const { return lastShownGame_; }

private:
    // The page from game `from`, or (nullopt) the one after the games last shown.
    ReviewPage Show(int a, int b, std::optional<int> from);
    std::string Name(int team) const;

    std::filesystem::path file_;
    std::vector<std::string> names_;
    int lastShownGame_ = 0;
};

}  // namespace tvk::schedule

// Paging through the scheduled games between two teams, six at a time, for the review window.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/ScheduleGameRec.h"

namespace tvk::schedule {

inline constexpr int kReviewLines = 6;

// One page: the texts of up to six games, top down, and whether more games follow.
struct ReviewPage {
    std::vector<std::string> Games;
    bool More = false;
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
    // Starts the next page at the first game again (a new pick of teams).
    void Restart() { lastShownGame_ = 0; }
    int LastShownGame() const { return lastShownGame_; }

private:
    std::string Name(int team) const;

    std::filesystem::path file_;
    std::vector<std::string> names_;
    int lastShownGame_ = 0;
};

}  // namespace tvk::schedule

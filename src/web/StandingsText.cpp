// Percentage, record and streak cells.
#include "web/StandingsText.h"

#include "platform/Text.h"

namespace tvk::web {

std::string Percentage(std::int64_t points, std::int64_t games, int pointsPerGame) {
    if (games <= 0 || pointsPerGame <= 0) return "N/A";
    // Whole-number arithmetic, so 7 of 10 is .700 and never .699.
    const std::int64_t whole = games * pointsPerGame;
    std::int64_t thousandths = points * 1000 / whole;
    if (points * 1000 % whole < 0) --thousandths;  // rounded down, also below zero
    return platform::FormatNumber(static_cast<double>(thousandths) / 1000, ".000");
}

std::string RecordText(std::int64_t wins, std::int64_t losses, std::int64_t ties) {
    return std::to_string(wins) + "-" + std::to_string(losses) + "-" + std::to_string(ties);
}

std::string StreakText(int streak) {
    static constexpr char kLetters[] = {'L', 'T', 'W'};
    const int kind = streak / 100;
    if (streak < 0 || kind > 2) return {};
    return kLetters[kind] + std::to_string(streak % 100);
}

}  // namespace tvk::web

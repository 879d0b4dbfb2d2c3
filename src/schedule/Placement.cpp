// Game-day placement.
#include "schedule/Placement.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/Random.h"

namespace tvk::schedule {

// Each call draws once. With target 8, variance 3 and a draw of 0.5, floor(1.5 - 3) is -2, giving
// 6. In a league of 10 teams anything over 5 becomes 5, and anything under 1 becomes 1. The final
// modulo turns 20 into 0 and 25 into 5.
int GamesToday(int target, int variance, int numTeams, platform::Random& random) {
    float r = random.Next();
    float v = static_cast<float>(variance);
    int g = target + static_cast<int>(std::floor(v * r - v));
    if (2 * g > numTeams) g = numTeams / 2;
    if (g < 1) g = 1;
    return g % 20;
}

// The tables and the generator are held by reference, so both must outlive the placer.
GameDayPlacer::GameDayPlacer(ScheduleTables& t, platform::Random& random, int dayTarget,
                             int variance, long stopAt)
    : t_(t), random_(random), dayTarget_(dayTarget), variance_(variance), stopAt_(stopAt) {}

namespace {

// Team numbers in ascending order of their count, ties by ascending team number.
void OrderBy(const TeamTable<std::int16_t>& counts, int n, TeamTable<std::uint8_t>& order) {
    // Positions start as 0 .. n - 1, and the stable sort keeps that order among equal counts,
    // which gives the ties by team number.
    std::iota(order.begin(), order.begin() + n, std::uint8_t{0});
    std::stable_sort(order.begin(), order.begin() + n,
                     [&](std::uint8_t x, std::uint8_t y) { return counts[x] < counts[y]; });
}

std::uint8_t ToByte(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

}  // namespace

void GameDayPlacer::UpdateSpreads() {
    // The extremes start at 255 and 0 and are clamped into a byte; with N of 0 the fewest stays
    // 255 and the most stays 0.
    int fewest = 255, most = 0, fewestHome = 255, mostHome = 0;
    for (int team = 0; team < t_.N; ++team) {
        fewest = std::min<int>(fewest, t_.TeamGames[team]);
        most = std::max<int>(most, t_.TeamGames[team]);
        fewestHome = std::min<int>(fewestHome, t_.TeamHomeGames[team]);
        mostHome = std::max<int>(mostHome, t_.TeamHomeGames[team]);
    }
    t_.FewestGames = ToByte(fewest);
    t_.MostGames = ToByte(most);
    t_.FewestHomeGames = ToByte(fewestHome);
    t_.MostHomeGames = ToByte(mostHome);
    OrderBy(t_.TeamGames, t_.N, t_.GamesOrder);
    OrderBy(t_.TeamHomeGames, t_.N, t_.HomeGamesOrder);
}

// The last position of either order is never offered.
int GameDayPlacer::NextHomeTeam(int position) const {
    return position < t_.N - 1 ? t_.HomeGamesOrder[position] : -1;
}

int GameDayPlacer::NextAwayTeam(int home, int position) const {
    if (home < 0) return -1;
    if (position >= t_.N - 1) return -2;
    return t_.GamesOrder[position];
}

// A pair qualifies only while it has games and home games left for this home side, and neither
// team has played on this day.
bool GameDayPlacer::CanPlay(int away, int home) const {
    return home >= 0 && away >= 0 && home != away && t_.PairHomeGames[home][away] > 0 &&
           t_.PlaysToday[home] == 0 && t_.PlaysToday[away] == 0 && t_.PairGames[home][away] > 0;
}

void GameDayPlacer::PlaceGame(int away, int home) {
    ++t_.TeamGames[home];
    ++t_.TeamGames[away];
    ++t_.TeamHomeGames[home];
    // Games left are counted down in both directions of the pair, but home games only in the home
    // side's direction.
    --t_.PairGames[home][away];
    --t_.PairGames[away][home];
    --t_.PairHomeGames[home][away];
    t_.PlaysToday[home] = 1;
    t_.PlaysToday[away] = 1;
    games_.push_back({static_cast<std::uint8_t>(home), static_cast<std::uint8_t>(away)});
}

// Tries home teams in order of fewest home games and, for each, away teams in order of fewest
// games, taking the first pair that CanPlay accepts. It returns false once every home position is
// used up.
bool GameDayPlacer::FindPair(int& away, int& home) const {
    for (int p = 0;; ++p) {
        home = NextHomeTeam(p);
        if (home < 0) return false;
        for (int q = 0;; ++q) {
            away = NextAwayTeam(home, q);
            // Any negative result ends the scan of away teams for this home team.
            if (away < 0) break;
            if (CanPlay(away, home)) return true;
        }
    }
}

int GameDayPlacer::MakeGameDay() {
    UpdateSpreads();  // the orders hold for the whole day
    int placedToday = 0;
    while (Placed() < stopAt_) {
        // A new target is drawn before each game is sought; the day ends when the target drawn
        // equals the games placed with this one, so a target of 0 is never met.
        int dayTarget = GamesToday(dayTarget_, variance_, t_.N, random_);
        int away = -1, home = -1;
        if (!FindPair(away, home)) break;
        PlaceGame(away, home);
        if (++placedToday == dayTarget) break;
    }
    // Clearing the day's flags, even after an empty day, frees every team for the next day.
    std::fill(t_.PlaysToday.begin(), t_.PlaysToday.end(), std::uint8_t{0});
    return placedToday;
}

}  // namespace tvk::schedule

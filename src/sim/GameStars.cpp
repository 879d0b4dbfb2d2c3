// Star scores, the choice of the stars and their points.
#include "sim/GameStars.h"

#include <algorithm>
#include <array>

namespace tvk::sim {

namespace {

// Points by star rank, first star first; ChooseStars returns at most three stars, so the rank
// index stays within 0..2.
constexpr int kStarPoints[] = {5, 3, 1};

// The star score of every place, visitor places first.
std::array<double, 2 * kPlaces> StarScores(const GameEngine& game) {
    // Zero-filled, so undressed players and goalies without ice time keep 0 and can never become
    // stars, since ChooseStars needs a score above 0.
    std::array<double, 2 * kPlaces> scores{};
    for (int s = 0; s < 2; ++s) {
        const GameTeamRec& g = game.GameTeam[s];
        const GameTeamRec& other = game.GameTeam[1 - s];
        for (int p = 0; p < kPlaces; ++p) {
            if (g.PlayerState[p] == kNotDressed) continue;
            double score = 0;
            if (game.Position(s, p) == kGoalie) {
                if (g.TimeOnIce[p] <= 0) continue;
                // For example, 30 shots against and 2 goals against give 15 - 6 = 9; a shutout on
                // 26 shots gives 13 + 10 = 23.
                score = g.ShotsAgainst[p] / 2.0 - 3.0 * g.GoalsAgainst[p];
                if (g.GoalsAgainst[p] == 0 && g.ShotsAgainst[p] > 25) score += 10;
                // The losing side's goalie of record loses 5.
                if (g.Score < other.Score && g.GoalieOfRecord == p) score -= 5;
            } else {
                // For example, 1 goal, 1 assist, +1 and 4 shots give 3 + 2 + 1 + 3 = 9.
                score = 3.0 * g.Goals[p] + 2.0 * g.Assists[p] + g.PlusMinus[p] + 0.75 * g.Shots[p];
            }
            scores[s * kPlaces + p] = score;
        }
    }
    return scores;
}

}  // namespace

std::vector<Star> ChooseStars(const GameEngine& game) {
    const auto scores = StarScores(game);
    std::array<bool, 2 * kPlaces> chosen{};
    std::vector<Star> stars;
    for (int rank = 1; rank <= 3; ++rank) {
        int best = -1;
        for (int i = 0; i < 2 * kPlaces; ++i)
            if (!chosen[i] && scores[i] > 0 && (best < 0 || scores[i] > scores[best])) best = i;
        if (best < 0) break;
        chosen[best] = true;
        stars.push_back({best / kPlaces, best % kPlaces});
    }
    return stars;
}

void CreditStarPoints(GameEngine& game) {
    const std::vector<Star> stars = ChooseStars(game);
    for (std::size_t rank = 0; rank < stars.size(); ++rank) {
        core::PlayerRec& star = game.Player(stars[rank].Side, stars[rank].Place);
        // The sum is taken in int and capped at 32767 before narrowing, so it cannot wrap.
        star.StarPoints =
            static_cast<std::int16_t>(std::min(32767, star.StarPoints + kStarPoints[rank]));
    }
}

}  // namespace tvk::sim

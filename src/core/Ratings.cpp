// A player's overall and role ratings, computed from his thirteen stored ratings.
#include "core/Ratings.h"

#include <algorithm>
#include <array>

namespace tvk::core {
namespace {

constexpr int kCap = 99;

// Weights of IT SP ST EN DU DI SK PA PC DF SC EX LD, a divisor and an amount added after the
// quotient is rounded down.
struct Formula {
    std::array<int, kRatingCount> weights;
    int divisor;
    int added;
};

// The goalie divisor is 53 although his weights add up to 51: an all-99 goalie rates 95.
constexpr Formula kGoalieOverall{{5, 17, 4, 3, 1, 1, 7, 3, 8, 0, 0, 1, 1}, 53, 0};
constexpr Formula kDefensiveDefenceman{{8, 5, 10, 3, 1, 1, 6, 8, 6, 13, 5, 1, 1}, 68, 5};
constexpr Formula kOffensiveDefenceman{{4, 8, 4, 3, 1, 1, 8, 11, 9, 6, 11, 1, 1}, 68, 5};
constexpr Formula kForwardOverall{{5, 5, 7, 3, 1, 1, 6, 10, 8, 7, 13, 1, 1}, 68, 5};
constexpr Formula kOffense{{3, 10, 3, 1, 1, 1, 10, 15, 12, 2, 18, 0, 0}, 76, 5};
constexpr Formula kDefense{{10, 2, 10, 2, 1, 1, 5, 1, 5, 20, 1, 0, 0}, 58, 0};

int Apply(const Formula& f, const PlayerRec& p) {
    int sum = 0;
    for (std::size_t i = 0; i < kRatingCount; ++i) sum += f.weights[i] * (p.*kRatingFields[i]);
    // The sum is never negative, so integer division rounds down.
    return std::min(sum / f.divisor + f.added, kCap);
}

const PlayerRec& At(const LeagueState& state, std::size_t slot, std::size_t place) {
    return state.RosterBuffer.at(slot).at(place);
}

}  // namespace

int Overall(const PlayerRec& player) {
    switch (player.Position) {
        case kCentre:
        case kLeftWing:
        case kRightWing:
            return Apply(kForwardOverall, player);
        case kDefenceman:
            return Apply(player.Defence + player.Strength > player.Scoring + player.Passing
                             ? kDefensiveDefenceman
                             : kOffensiveDefenceman,
                         player);
        case kGoalie:
            return Apply(kGoalieOverall, player);
        default:
            return 0;
    }
}

int OffenseRating(const PlayerRec& player) {
    return Apply(kOffense, player);
}

int DefenseRating(const PlayerRec& player) {
    return Apply(kDefense, player);
}

int SniperRating(const PlayerRec& player) {
    int rating = (2 * player.Scoring + player.PuckControl) / 3;
    if (player.Position == kDefenceman) rating -= 5;
    return std::min(rating, kCap);
}

int Overall(const LeagueState& state, std::size_t Tm, std::size_t Ply) {
    return Overall(At(state, Tm, Ply));
}
int OffenseRating(const LeagueState& state, std::size_t Ply, std::size_t Tm) {
    return OffenseRating(At(state, Tm, Ply));
}
int DefenseRating(const LeagueState& state, std::size_t Ply, std::size_t Tm) {
    return DefenseRating(At(state, Tm, Ply));
}
int SniperRating(const LeagueState& state, std::size_t Ply, std::size_t Tm) {
    return SniperRating(At(state, Tm, Ply));
}

}  // namespace tvk::core

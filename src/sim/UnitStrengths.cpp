// Unit strengths: the number that stands for each side's unit in every contest of play, and the
// effort roll that decides draw by draw whether a player's skill counts.
#include <cmath>

#include "sim/EngineText.h"
#include "sim/GameEngine.h"

namespace tvk::sim {

bool GameEngine::EffortRoll(int T, int /*place*/) {
    return EffortDraw(EffortSides(T));
}

// The unit's players in slot order, each with his effort roll: one draw per player, in slot
// order, drawn as one run.
int GameEngine::UnitEfforts(int T, std::uint8_t (&places)[5], bool (&effort)[5]) {
    const auto& onIce = GameTeam[T].OnIce;
    int count = 0;
    for (int s = 0; s < 5; ++s)
        if (onIce[s] != kNobody) places[count++] = onIce[s];
    float draws[5];
    rng_.Next(draws, count);
    // Rand(n) != 1, as EffortDraw decides it.
    const double n = EffortSides(T);
    for (int i = 0; i < count; ++i) effort[i] = n * static_cast<double>(draws[i]) >= 1.0;
    return count;
}

long long GameEngine::DefenseStrength(int T) {
    const GameTeamRec& g = GameTeam[T];
    double total = StrengthBase - StrengthBase / 5.0 * ManpowerDiff(T, 1 - T);
    std::uint8_t places[5];
    bool effort[5];
    const int count = UnitEfforts(T, places, effort);
    for (int i = 0; i < count; ++i) {
        const std::uint8_t p = places[i];
        const PlaceTerms& t = Terms(T, p);
        if (effort[i]) total += t.DefenseGated * (g.Condition[p] / 100.0);
        if (g.DefensiveRole[p]) total += t.DefenseRole;
        if (Position(T, p) == kDefenceman) total += t.Defence18;
        if (g.OutOfPosition[p]) total *= 0.95;
    }
    return static_cast<long long>(Floor(total));
}

long long GameEngine::AttackStrength(int T) {
    const GameTeamRec& g = GameTeam[T];
    double total = StrengthBase - StrengthBase / 5.0 * ManpowerDiff(PuckSide, DefendingSide);
    std::uint8_t places[5];
    bool effort[5];
    const int count = UnitEfforts(T, places, effort);
    for (int i = 0; i < count; ++i) {
        const std::uint8_t p = places[i];
        const double cf = g.Condition[p] / 100.0;
        const PlaceTerms& t = Terms(T, p);
        if (effort[i]) total += t.AttackGated * cf;
        if (!g.DefensiveRole[p]) total += t.AttackRole * cf;
        if (g.OutOfPosition[p]) total *= 0.95;
    }
    return static_cast<long long>(Floor(total));
}

long long GameEngine::CarryStrength(int T) {
    const GameTeamRec& g = GameTeam[T];
    double total = StrengthBase - StrengthBase / 5.0 * ManpowerDiff(T, 1 - T);
    std::uint8_t places[5];
    bool effort[5];
    const int count = UnitEfforts(T, places, effort);
    for (int i = 0; i < count; ++i) {
        const std::uint8_t p = places[i];
        const PlaceTerms& t = Terms(T, p);
        if (effort[i]) total += t.CarryGated * (g.Condition[p] / 100.0);
        if (Position(T, p) != kDefenceman) total += t.CarryRole;
        if (g.OutOfPosition[p]) total *= 0.95;
    }
    return static_cast<long long>(Floor(total)) - 10LL * GameTeam[1 - T].LineFightLevel;
}

long long GameEngine::TakeawayStrength(int T) {
    const GameTeamRec& g = GameTeam[T];
    double total = StrengthBase - StrengthBase / 5.0 * ManpowerDiff(T, 1 - T);
    std::uint8_t places[5];
    bool effort[5];
    const int count = UnitEfforts(T, places, effort);
    for (int i = 0; i < count; ++i) {
        const std::uint8_t p = places[i];
        const PlaceTerms& t = Terms(T, p);
        if (effort[i]) total += t.TakeawayGated * (g.Condition[p] / 100.0);
        if (g.DefensiveRole[p]) total += t.TakeawayRole;
        if (Position(T, p) == kDefenceman) total += t.Defence18;
        if (g.OutOfPosition[p]) total *= 0.95;
    }
    return static_cast<long long>(Floor(total)) - 10LL * GameTeam[1 - T].LineFightLevel;
}

double GameEngine::LoosePuckStrength(int T) {
    const GameTeamRec& g = GameTeam[T];
    double total = StrengthBase - StrengthBase / 5.0 * ManpowerDiff(T, 1 - T);
    std::uint8_t places[5];
    bool effort[5];
    const int count = UnitEfforts(T, places, effort);
    for (int i = 0; i < count; ++i) {
        const std::uint8_t p = places[i];
        const float cf = g.Condition[p] / 100.0f;
        const PlaceTerms& t = Terms(T, p);
        if (effort[i]) total += t.LooseGated * cf;
        if (g.OutOfPosition[p]) total *= 0.95;
    }
    return total - 15.0 * GameTeam[1 - T].LineFightLevel;
}

double GameEngine::PuckControlStrength(int T) {
    const GameTeamRec& g = GameTeam[T];
    double total = StrengthBase - StrengthBase / 5.0 * ManpowerDiff(T, 1 - T);
    std::uint8_t places[5];
    bool effort[5];
    const int count = UnitEfforts(T, places, effort);
    for (int i = 0; i < count; ++i) {
        const std::uint8_t p = places[i];
        if (effort[i]) total += Terms(T, p).PuckControlGated * (g.Condition[p] / 100.0);
    }
    return total;
}

long long GameEngine::DefencemenStrength(int T) {
    const GameTeamRec& g = GameTeam[T];
    double total = 0;
    for (int s = 0; s < 5; ++s) {
        const std::uint8_t p = g.OnIce[s];
        if (p == kNobody || Position(T, p) != kDefenceman) continue;
        total += Terms(T, p).DefencemanTerm;
    }
    return static_cast<long long>(Floor(total / 2));
}

}  // namespace tvk::sim

// Unit strengths: the number that stands for each side's unit in every contest of play, and the
// effort roll that decides draw by draw whether a player's skill counts.
#include <cmath>

#include "sim/EngineText.h"
#include "sim/GameEngine.h"

namespace tvk::sim {

bool GameEngine::EffortRoll(int T, int /*place*/) {
    return EffortDraw(EffortSides(T));
}

long long GameEngine::DefenseStrength(int T) {
    const GameTeamRec& g = GameTeam[T];
    const int n = EffortSides(T);
    double total = StrengthBase - StrengthBase / 5.0 * ManpowerDiff(T, 1 - T);
    for (int s = 0; s < 5; ++s) {
        const std::uint8_t p = g.OnIce[s];
        if (p == kNobody) continue;
        const double cf = g.Condition[p] / 100.0;
        const PlaceTerms& t = Terms(T, p);
        if (EffortDraw(n)) total += t.DefenseGated * cf;
        if (g.DefensiveRole[p]) total += t.DefenseRole;
        if (Position(T, p) == kDefenceman) total += t.Defence18;
        if (g.OutOfPosition[p]) total *= 0.95;
    }
    return static_cast<long long>(Floor(total));
}

long long GameEngine::AttackStrength(int T) {
    const GameTeamRec& g = GameTeam[T];
    const int n = EffortSides(T);
    double total = StrengthBase - StrengthBase / 5.0 * ManpowerDiff(PuckSide, DefendingSide);
    for (int s = 0; s < 5; ++s) {
        const std::uint8_t p = g.OnIce[s];
        if (p == kNobody) continue;
        const double cf = g.Condition[p] / 100.0;
        const PlaceTerms& t = Terms(T, p);
        if (EffortDraw(n)) total += t.AttackGated * cf;
        if (!g.DefensiveRole[p]) total += t.AttackRole * cf;
        if (g.OutOfPosition[p]) total *= 0.95;
    }
    return static_cast<long long>(Floor(total));
}

long long GameEngine::CarryStrength(int T) {
    const GameTeamRec& g = GameTeam[T];
    const int n = EffortSides(T);
    double total = StrengthBase - StrengthBase / 5.0 * ManpowerDiff(T, 1 - T);
    for (int s = 0; s < 5; ++s) {
        const std::uint8_t p = g.OnIce[s];
        if (p == kNobody) continue;
        const double cf = g.Condition[p] / 100.0;
        const PlaceTerms& t = Terms(T, p);
        if (EffortDraw(n)) total += t.CarryGated * cf;
        if (Position(T, p) != kDefenceman) total += t.CarryRole;
        if (g.OutOfPosition[p]) total *= 0.95;
    }
    return static_cast<long long>(Floor(total)) - 10LL * GameTeam[1 - T].LineFightLevel;
}

long long GameEngine::TakeawayStrength(int T) {
    const GameTeamRec& g = GameTeam[T];
    const int n = EffortSides(T);
    double total = StrengthBase - StrengthBase / 5.0 * ManpowerDiff(T, 1 - T);
    for (int s = 0; s < 5; ++s) {
        const std::uint8_t p = g.OnIce[s];
        if (p == kNobody) continue;
        const double cf = g.Condition[p] / 100.0;
        const PlaceTerms& t = Terms(T, p);
        if (EffortDraw(n)) total += t.TakeawayGated * cf;
        if (g.DefensiveRole[p]) total += t.TakeawayRole;
        if (Position(T, p) == kDefenceman) total += t.Defence18;
        if (g.OutOfPosition[p]) total *= 0.95;
    }
    return static_cast<long long>(Floor(total)) - 10LL * GameTeam[1 - T].LineFightLevel;
}

double GameEngine::LoosePuckStrength(int T) {
    const GameTeamRec& g = GameTeam[T];
    const int n = EffortSides(T);
    double total = StrengthBase - StrengthBase / 5.0 * ManpowerDiff(T, 1 - T);
    for (int s = 0; s < 5; ++s) {
        const std::uint8_t p = g.OnIce[s];
        if (p == kNobody) continue;
        const float cf = g.Condition[p] / 100.0f;
        const PlaceTerms& t = Terms(T, p);
        if (EffortDraw(n)) total += t.LooseGated * cf;
        if (g.OutOfPosition[p]) total *= 0.95;
    }
    return total - 15.0 * GameTeam[1 - T].LineFightLevel;
}

double GameEngine::PuckControlStrength(int T) {
    const GameTeamRec& g = GameTeam[T];
    const int n = EffortSides(T);
    double total = StrengthBase - StrengthBase / 5.0 * ManpowerDiff(T, 1 - T);
    for (int s = 0; s < 5; ++s) {
        const std::uint8_t p = g.OnIce[s];
        if (p == kNobody) continue;
        const double cf = g.Condition[p] / 100.0;
        const PlaceTerms& t = Terms(T, p);
        if (EffortDraw(n)) total += t.PuckControlGated * cf;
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

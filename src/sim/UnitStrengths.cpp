// Unit strengths: the number that stands for each side's unit in every contest of play, and the
// effort roll that decides draw by draw whether a player's skill counts.
#include <bit>
#include <cmath>
#include <cstdint>

#include "sim/EngineText.h"
#include "sim/GameEngine.h"

namespace tvk::sim {

namespace {

// The term when the effort roll counts, else +0, chosen without a branch: the roll is a coin toss
// the processor cannot foresee. Adding +0 leaves every total as it is but -0, and a unit's total
// starts above 0 and only ever grows or shrinks by a factor.
double EffortTerm(bool effort, double term) {
    const std::uint64_t keep = 0 - static_cast<std::uint64_t>(effort);
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(term) & keep);
}

// What each player of a unit adds to its strength, in slot order; `effort` is his effort roll.

auto DefenseStep(GameEngine& e, int T) {
    const GameTeamRec& g = e.GameTeam[T];
    return [&e, &g, T](double total, std::uint8_t p, bool effort) {
        const PlaceTerms& t = e.Terms(T, p);
        total += EffortTerm(effort, t.DefenseGated * (g.Condition[p] / 100.0));
        if (g.DefensiveRole[p]) total += t.DefenseRole;
        if (e.Position(T, p) == kDefenceman) total += t.Defence18;
        if (g.OutOfPosition[p]) total *= 0.95;
        return total;
    };
}

auto AttackStep(GameEngine& e, int T) {
    const GameTeamRec& g = e.GameTeam[T];
    return [&e, &g, T](double total, std::uint8_t p, bool effort) {
        const double cf = g.Condition[p] / 100.0;
        const PlaceTerms& t = e.Terms(T, p);
        total += EffortTerm(effort, t.AttackGated * cf);
        if (!g.DefensiveRole[p]) total += t.AttackRole * cf;
        if (g.OutOfPosition[p]) total *= 0.95;
        return total;
    };
}

auto CarryStep(GameEngine& e, int T) {
    const GameTeamRec& g = e.GameTeam[T];
    return [&e, &g, T](double total, std::uint8_t p, bool effort) {
        const PlaceTerms& t = e.Terms(T, p);
        total += EffortTerm(effort, t.CarryGated * (g.Condition[p] / 100.0));
        if (e.Position(T, p) != kDefenceman) total += t.CarryRole;
        if (g.OutOfPosition[p]) total *= 0.95;
        return total;
    };
}

auto TakeawayStep(GameEngine& e, int T) {
    const GameTeamRec& g = e.GameTeam[T];
    return [&e, &g, T](double total, std::uint8_t p, bool effort) {
        const PlaceTerms& t = e.Terms(T, p);
        total += EffortTerm(effort, t.TakeawayGated * (g.Condition[p] / 100.0));
        if (g.DefensiveRole[p]) total += t.TakeawayRole;
        if (e.Position(T, p) == kDefenceman) total += t.Defence18;
        if (g.OutOfPosition[p]) total *= 0.95;
        return total;
    };
}

auto LoosePuckStep(GameEngine& e, int T) {
    const GameTeamRec& g = e.GameTeam[T];
    return [&e, &g, T](double total, std::uint8_t p, bool effort) {
        const float cf = g.Condition[p] / 100.0f;
        const PlaceTerms& t = e.Terms(T, p);
        total += EffortTerm(effort, t.LooseGated * cf);
        if (g.OutOfPosition[p]) total *= 0.95;
        return total;
    };
}

auto PuckControlStep(GameEngine& e, int T) {
    const GameTeamRec& g = e.GameTeam[T];
    return [&e, &g, T](double total, std::uint8_t p, bool effort) {
        total += EffortTerm(effort, e.Terms(T, p).PuckControlGated * (g.Condition[p] / 100.0));
        return total;
    };
}

}  // namespace

bool GameEngine::EffortRoll(int T, int /*place*/) {
    return EffortDraw(EffortSides(T));
}

// One effort draw per player on the unit, in slot order, drawn as one run; returns the smallest
// draw that counts.
inline float GameEngine::UnitEfforts(int T, float (&draws)[5]) {
    rng_.Next(draws, UnitSize(T));
    return EffortFrom(T);
}

// StrengthBase, less a fifth of it for each man the unit is short (more for each man up).
double GameEngine::StrengthStart(int X, int Y) {
    // StrengthBase / 5.0 is kept: a division is slow to come, and every unit strength waits for it.
    if (StrengthBase != fifthOf_) {
        fifthOf_ = StrengthBase;
        fifth_ = StrengthBase / 5.0;
    }
    return StrengthBase - fifth_ * ManpowerDiff(X, Y);
}

template <class Step>
double GameEngine::UnitTotal(int T, double total, Step step) {
    float draws[5];
    const float from = UnitEfforts(T, draws);
    int d = 0;
    for (int s = 0; s < 5; ++s) {
        const std::uint8_t p = GameTeam[T].OnIce[s];
        if (p == kNobody) continue;
        total = step(total, p, draws[d++] >= from);
    }
    return total;
}

// Two units' totals at once, as UnitTotal for TA and then for TB would give them: TA's draws come
// first. Each total is summed in its own order; taking the two side by side lets the processor
// overlap the two chains of additions.
template <class StepA, class StepB>
void GameEngine::UnitTotals(int TA, double& totalA, StepA stepA, int TB, double& totalB,
                            StepB stepB) {
    float drawsA[5], drawsB[5];
    const float fromA = UnitEfforts(TA, drawsA);
    const float fromB = UnitEfforts(TB, drawsB);
    int dA = 0, dB = 0;
    for (int s = 0; s < 5; ++s) {
        const std::uint8_t a = GameTeam[TA].OnIce[s];
        if (a != kNobody) totalA = stepA(totalA, a, drawsA[dA++] >= fromA);
        const std::uint8_t b = GameTeam[TB].OnIce[s];
        if (b != kNobody) totalB = stepB(totalB, b, drawsB[dB++] >= fromB);
    }
}

long long GameEngine::DefenseStrength(int T) {
    return WholeDown(UnitTotal(T, StrengthStart(T, 1 - T), DefenseStep(*this, T)));
}

long long GameEngine::AttackStrength(int T) {
    return WholeDown(UnitTotal(T, StrengthStart(PuckSide, DefendingSide), AttackStep(*this, T)));
}

long long GameEngine::CarryStrength(int T) {
    const double total = UnitTotal(T, StrengthStart(T, 1 - T), CarryStep(*this, T));
    return WholeDown(total) - 10LL * GameTeam[1 - T].LineFightLevel;
}

long long GameEngine::TakeawayStrength(int T) {
    const double total = UnitTotal(T, StrengthStart(T, 1 - T), TakeawayStep(*this, T));
    return WholeDown(total) - 10LL * GameTeam[1 - T].LineFightLevel;
}

double GameEngine::LoosePuckStrength(int T) {
    const double total = UnitTotal(T, StrengthStart(T, 1 - T), LoosePuckStep(*this, T));
    return total - 15.0 * GameTeam[1 - T].LineFightLevel;
}

double GameEngine::PuckControlStrength(int T) {
    return UnitTotal(T, StrengthStart(T, 1 - T), PuckControlStep(*this, T));
}

std::pair<long long, long long> GameEngine::DefenseAndAttack(int D, int A) {
    double defence = StrengthStart(D, 1 - D), attack = StrengthStart(PuckSide, DefendingSide);
    UnitTotals(D, defence, DefenseStep(*this, D), A, attack, AttackStep(*this, A));
    return {WholeDown(defence), WholeDown(attack)};
}

std::pair<long long, long long> GameEngine::TakeawayAndCarry(int D, int A) {
    double takeaway = StrengthStart(D, 1 - D), carry = StrengthStart(A, 1 - A);
    UnitTotals(D, takeaway, TakeawayStep(*this, D), A, carry, CarryStep(*this, A));
    return {WholeDown(takeaway) - 10LL * GameTeam[1 - D].LineFightLevel,
            WholeDown(carry) - 10LL * GameTeam[1 - A].LineFightLevel};
}

std::pair<long long, double> GameEngine::TakeawayAndPuckControl(int D, int A) {
    double takeaway = StrengthStart(D, 1 - D), control = StrengthStart(A, 1 - A);
    UnitTotals(D, takeaway, TakeawayStep(*this, D), A, control, PuckControlStep(*this, A));
    return {WholeDown(takeaway) - 10LL * GameTeam[1 - D].LineFightLevel, control};
}

long long GameEngine::DefencemenStrength(int T) {
    const GameTeamRec& g = GameTeam[T];
    double total = 0;
    for (int s = 0; s < 5; ++s) {
        const std::uint8_t p = g.OnIce[s];
        if (p == kNobody || Position(T, p) != kDefenceman) continue;
        total += Terms(T, p).DefencemanTerm;
    }
    return WholeDown(total / 2);
}

}  // namespace tvk::sim

// Lines on the ice: which unit goes on and when, filling its slots with substitutes for tired or
// unavailable players, and the unit values the rest of the engine reads.
#include <algorithm>
#include <cmath>

#include "sim/EngineText.h"
#include "sim/GameEngine.h"

namespace tvk::sim {

void GameEngine::ChangeLine(int T, int O) {
    GameTeamRec& g = GameTeam[T];
    if (!ForcedChange && AvgLineCondition(T) > 89) return;
    ForcedChange = false;
    int next = g.CurrentLine + 1;
    const int d = ManpowerDiff(T, O);
    if (d == 0) {
        g.RotationIndex = (g.RotationIndex + 1) % 9;
        next = LineRotation[g.RotationIndex];
    } else if (d < 0) {
        next = g.BoxCount != 0 ? std::clamp(next, 6, 7) : std::clamp(next, 4, 5);
    } else if (d == 1) {
        next = std::clamp(next, 8, 9);
    } else {
        next = std::clamp(next, 10, 11);
    }
    PutLineOnIce(T, next);
    g.CurrentLine = next;
}

void GameEngine::PutLineOnIce(int T, int unit) {
    GameTeamRec& g = GameTeam[T];
    const int O = 1 - T;
    // The skaters on the ice are exactly the players in the on-ice slots.
    for (int s = 0; s < 5; ++s) {
        const std::uint8_t p = g.OnIce[s];
        if (p != kNobody && g.PlayerState[p] == kOnIce) g.PlayerState[p] = kBench;
    }

    auto& slotPosition = session_.SlotPosition;
    if (unit <= 5) {
        slotPosition = {kCentre, kLeftWing, kRightWing, kDefenceman, kDefenceman};
    } else if (unit <= 9) {
        slotPosition[0] = kCentre;
        slotPosition[1] = kEitherWing;
        slotPosition[2] = kDefenceman;
        slotPosition[3] = kDefenceman;
    } else {
        slotPosition[0] = kCentre;
        slotPosition[1] = kDefenceman;
        slotPosition[2] = kDefenceman;
    }

    const int d = ManpowerDiff(T, O);
    const bool bigLead = g.Score - GameTeam[O].Score >= 3;
    // Aggression and discipline are whole numbers, kept in doubles between the roundings.
    double aggression = 0, discipline = 0;
    int fightLevel = 0, count = 0;
    for (int s = 0; s < 5; ++s) {
        std::uint8_t p = g.Lines[unit][s];
        if (p != kNobody && (g.Condition[p] < 90 || g.PlayerState[p] != kBench))
            p = FindSubstitute(T, p);
        g.OnIce[s] = p;
        if (p == kNobody) continue;
        ++count;

        const int position = Position(T, p);
        g.OutOfPosition[p] = slotPosition[s] == kEitherWing
                                 ? !(position == kLeftWing || position == kRightWing)
                                 : position != slotPosition[s];
        g.PlayerState[p] = kOnIce;

        const auto& r = g.Rating[p];
        aggression =
            RoundEven(aggression + (r[kIntensity] + (12.4 - r[kDiscipline]) + r[kStrength]));
        discipline = RoundEven(discipline + r[kDiscipline]);
        fightLevel += g.FightLevel[p];

        if (d < 0)
            g.DefensiveRole[p] = false;
        else if (d > 0)
            g.DefensiveRole[p] = true;
        else
            g.DefensiveRole[p] = bigLead || (position == kDefenceman && DefensiveDefenceman[T][p]);
        if (unit == 2) g.DefensiveRole[p] = true;
    }
    // A unit with nobody on it has line values 0.
    g.LineAggression = count ? static_cast<int>(RoundEven(aggression / count)) : 0;
    g.LineDiscipline = count ? static_cast<int>(RoundEven(discipline / count)) : 0;
    g.LineFightLevel = fightLevel;
}

std::uint8_t GameEngine::FindSubstitute(int T, std::uint8_t p) {
    const GameTeamRec& g = GameTeam[T];
    const int position = Position(T, p);
    const std::uint8_t extra = g.Lines[12][1];
    if (extra != kNobody && extra != g.GoalieOnIce && g.Condition[extra] > 95 &&
        g.PlayerState[extra] == kBench && Position(T, extra) == position)
        return extra;

    // The best-rested bench player among `places` (ascending); of equal conditions, after the
    // rounding of the best so far, the lowest place.
    auto bestRested = [&](const std::vector<std::uint8_t>& places, bool skatersOnly) {
        std::uint8_t pick = kNobody;
        double best = 0;
        for (const std::uint8_t c : places) {
            if (g.PlayerState[c] != kBench || c == g.GoalieOnIce) continue;
            if (skatersOnly && Position(T, c) == kGoalie) continue;
            if (g.Condition[c] > best) {
                pick = c;
                best = RoundEven(g.Condition[c]);
            }
        }
        return pick;
    };
    std::uint8_t pick = position < static_cast<int>(core::kPositionCount)
                            ? bestRested(dressedAt_[T][position], false)
                            : kNobody;
    if (pick == kNobody) pick = bestRested(Dressed[T], true);
    if (pick != kNobody) return pick;
    // Nobody on the bench: the listed player keeps the slot only when he is merely tired.
    if (g.PlayerState[p] == kBench && p != g.GoalieOnIce) return p;
    return kNobody;
}

}  // namespace tvk::sim

// Zone play and faceoffs: possession, the shot decision, puck battles in the zone, carrying the
// puck forward, offside and the loose puck after a save.
#include <algorithm>
#include <cmath>

#include "sim/EngineText.h"
#include "sim/GameEngine.h"

namespace tvk::sim {

void GameEngine::Faceoff() {
    // The centre is the player in slot 0; a unit without one sends its first skater.
    auto faceoffValue = [&](int side) {
        const auto& onIce = GameTeam[side].OnIce;
        for (int s = 0; s < 5; ++s)
            if (onIce[s] != kNobody) return Terms(side, onIce[s]).FaceoffValue;
        return 0.0;
    };
    const double attack = faceoffValue(PuckSide);
    const double defence = faceoffValue(DefendingSide);
    const int r = Rand(Floor(attack + defence));
    if (r > attack) SwitchPossession();
}

int GameEngine::ShotDecision() {
    const int A = PuckSide, D = DefendingSide;
    const auto [defenseStrength, attackStrength] = DefenseAndAttack(D, A);
    const double threshold =
        3400 + Floor(14.0 * static_cast<double>(defenseStrength)) + (D == 1 ? 100 : 0);
    double regulator = 0;
    if (Period <= 3) {
        const double expected = ((Period - 1) * 1200 + Clock) / 3600.0 * (League().ShotsLevel + 24);
        regulator = 60 * (expected - GameTeam[A].TeamShots);
    }
    const double weight = 2.0 * static_cast<double>(attackStrength) + 1300 +
                          50 * League().ShotsLevel - 400 * ManpowerDiff(A, D) + regulator;
    const int r = Rand(threshold + weight);
    return r > threshold ? 1 : 0;
}

void GameEngine::ZoneBattle() {
    const int A = PuckSide, D = DefendingSide;
    const auto [takeaway, control] = TakeawayAndPuckControl(D, A);
    const double defence = 3.5 * static_cast<double>(takeaway) + 700 - 1400 * ManpowerDiff(D, A);
    const double attack = 3 * control + 700 - 1400 * ManpowerDiff(A, D);
    const int r = Rand(defence + attack);
    if (r <= defence) SwitchPossession();
}

void GameEngine::AdvancePuck() {
    const int A = PuckSide, D = DefendingSide;
    const auto [takeaway, carry] = TakeawayAndCarry(D, A);
    const double defence =
        3.0 * static_cast<double>(takeaway) + 1600 - 1600 * ManpowerDiff(D, A) + (D == 1 ? 100 : 0);
    const double attack = 2.0 * static_cast<double>(carry) + 1400 - 1600 * ManpowerDiff(A, D);
    const double rushLimit = Floor(0.97 * attack);
    const int r = Rand(defence + attack);

    if (ManpowerDiff(A, D) > 0 && InDefZone(A) == 1) {
        Zone = 2;
        SwitchPossession();
    }
    if (r <= defence) {
        Hits();
        SwitchPossession();
        return;
    }
    if (PuckSide == 0) {
        if (r - defence > rushLimit) {
            RushShot = 1;
            Zone = 3;
            ShotAttempt();
        }
        Zone = std::min(Zone + 1, 3);
        if (Zone != 3) return;
    } else {
        --Zone;
        if (r - defence > rushLimit) {
            RushShot = 1;
            Zone = 1;
            ShotAttempt();
        }
        Zone = std::max(Zone, 1);
        if (Zone != 1) return;
    }
    if (OffsideCheck(PuckSide) == 1) {
        Zone = 2;
        Stoppage();
    }
}

int GameEngine::OffsideCheck(int T) {
    const GameTeamRec& g = GameTeam[T];
    int n = 0;
    double s = 0;
    for (int slot = 0; slot < 5; ++slot) {
        const std::uint8_t p = g.OnIce[slot];
        if (p == kNobody || Position(T, p) == kDefenceman) continue;
        ++n;
        s += g.Rating[p][kSkating] + g.Rating[p][kPuckControl];
    }
    const int r = Rand(20 * n);
    // With no forward on the ice nobody can be ahead of the puck.
    if (n == 0) return 0;
    return r > s ? 1 : 0;
}

void GameEngine::AfterSave() {
    const int A = PuckSide, D = DefendingSide;
    // The loose puck is weighed, and the draw made, but the defending side always gains it: of
    // LoosePuckStrength(D), LoosePuckStrength(A) and the contest's Rand only their draws count,
    // one effort roll per player of each unit and one more.
    float draws[11];
    rng_.Next(draws, UnitSize(D) + UnitSize(A) + 1);

    if (InDefZone(D) == 1) {
        const std::uint8_t goalie = GameTeam[D].GoalieOnIce;
        const auto& r = GameTeam[D].Rating[goalie];
        if (Rand(100) < r[kPassing] + r[kSkating]) {
            SwitchPossession();
            Zone = 2;
        } else {
            SwitchPossession();
        }
    } else {
        SwitchPossession();
    }

    if (InDefZone(PuckSide) == 1 && ManpowerDiff(PuckSide, DefendingSide) > 0) {
        if (Rand(500) > DefencemenStrength(DefendingSide)) {
            Zone = 2;
            ClockTick();
            ClockTick();
        }
        SwitchPossession();
    }
}

}  // namespace tvk::sim

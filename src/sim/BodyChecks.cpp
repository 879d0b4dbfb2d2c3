// Body checks on a takeaway: who delivers the check, whether it lands, and who takes it.
#include "sim/GameEngine.h"

namespace tvk::sim {

namespace {

int CheckChance(int intensity) {
    if (intensity > 100) return intensity;
    if (intensity > 90) return 60;
    if (intensity > 80) return 50;
    if (intensity > 70) return 40;
    if (intensity > 60) return 30;
    if (intensity > 40) return 20;
    return 10;
}

}  // namespace

void GameEngine::Hits() {
    const int checking = DefendingSide;
    const auto& onIce = GameTeam[checking].OnIce;
    int weights[5] = {};
    int total = 0;
    for (int s = 0; s < 5; ++s) {
        if (onIce[s] == kNobody) continue;
        weights[s] = Player(checking, onIce[s]).Intensity;
        total += weights[s];
    }
    const int b = Rand(200);
    if (total == 0) return;  // nobody on the unit can deliver a check
    const int r = Rand(total);
    int sum = 0, slot = 0;
    for (; slot < 5; ++slot) {
        sum += weights[slot];
        if (sum >= r) break;
    }
    const std::uint8_t checker = onIce[slot];
    int chance = CheckChance(Player(checking, checker).Intensity);
    if (League().InPlayoffs != 0) chance += 10;
    if (b < chance) {
        ++GameTeam[checking].Hits[checker];
        whogothit();
    }
}

void GameEngine::whogothit() {
    const int hit = PuckSide;
    GameTeamRec& g = GameTeam[hit];
    int weights[5] = {};
    int total = 0;
    for (int s = 0; s < 5; ++s) {
        if (g.OnIce[s] == kNobody) continue;
        weights[s] = Player(hit, g.OnIce[s]).Strength;
        total += weights[s];
    }
    if (total == 0) return;  // nobody on the unit can take the check
    const int r = Rand(total);
    int sum = 0;
    for (int s = 0; s < 5; ++s) {
        sum += weights[s];
        if (sum >= r) {
            const std::uint8_t p = g.OnIce[s];
            g.Condition[p] -= static_cast<float>(11 - Player(hit, p).Skating / 10);
            ConditionLowered(hit, p);
            return;
        }
    }
}

}  // namespace tvk::sim

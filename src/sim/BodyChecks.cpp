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
    const int b = Rand(200);
    // Nobody on the unit can deliver a check when none has any intensity.
    const std::uint8_t checker =
        WeightedSlotPick(checking, [&](std::uint8_t p) { return Player(checking, p).Intensity; });
    if (checker == kNobody) return;
    int chance = CheckChance(Player(checking, checker).Intensity);
    if (League().InPlayoffs != 0) chance += 10;
    if (b < chance) {
        ++GameTeam[checking].Hits[checker];
        whogothit();
    }
}

void GameEngine::whogothit() {
    const int hit = PuckSide;
    // Nobody on the unit can take the check when none has any strength.
    const std::uint8_t p =
        WeightedSlotPick(hit, [&](std::uint8_t place) { return Player(hit, place).Strength; });
    if (p == kNobody) return;
    GameTeam[hit].Condition[p] -= static_cast<float>(11 - Player(hit, p).Skating / 10);
    ConditionLowered(hit, p);
}

}  // namespace tvk::sim

// Automatic lines: BestPlayer's searches and the order in which AutoLines fills the units.
#include "team/AutoLines.h"

#include <cstddef>

#include "core/Ratings.h"
#include "team/LineTransfer.h"

namespace tvk::team {

using core::kDefenceman, core::kGoalie, core::kCentre, core::kLeftWing, core::kRightWing;
using core::kDressed, core::kTeamPlaces;

namespace {

// The place with the strictly highest value among those that pass, 255 when none beats 0.
template <class Filter, class Value>
std::uint8_t Search(const Filter& passes, const Value& value) {
    int best = 0;
    std::uint8_t result = kNoPlace;
    for (std::size_t i = 0; i < kTeamPlaces; ++i) {
        if (!passes(i)) continue;
        const int v = value(i);
        if (v > best) {
            best = v;
            result = static_cast<std::uint8_t>(i);
        }
    }
    return result;
}

bool Matches(std::uint8_t position, std::uint8_t Pos) {
    return Pos == kAnySkater ? position != kGoalie : position == Pos;
}

bool IsForward(std::uint8_t position) {
    return position <= kRightWing;
}

int Rating(const core::LeagueState& state, std::size_t i, std::uint8_t Tm, std::uint8_t style) {
    switch (style) {
        case kOffence:
            return core::OffenseRating(state, i, Tm);
        case kDefence:
            return core::DefenseRating(state, i, Tm);
        case kOverall:
            return core::Overall(state, Tm, i);
        default:
            return core::SniperRating(state, i, Tm);
    }
}

// One line slot to fill: a position request and the rating that ranks it.
struct SlotRequest {
    std::uint8_t pos;
    std::uint8_t style;
};

enum class ClearAfter { Unit, UnitAndGroup, Nothing };

// Units 0-11 in filling order; a unit ends at its first slot of width zero.
struct UnitPlan {
    std::array<SlotRequest, 5> slots;
    std::size_t used;
    ClearAfter clear;
};

constexpr SlotRequest C(std::uint8_t s) {
    return {kCentre, s};
}
constexpr SlotRequest LW(std::uint8_t s) {
    return {kLeftWing, s};
}
constexpr SlotRequest RW(std::uint8_t s) {
    return {kRightWing, s};
}
constexpr SlotRequest D(std::uint8_t s) {
    return {kDefenceman, s};
}
constexpr SlotRequest kNone{};

constexpr std::array<UnitPlan, 12> kUnits{{
    // Even strength.
    {{C(kOffence), LW(kOffence), RW(kOffence), D(kOffence), D(kDefence)}, 5, ClearAfter::Unit},
    {{C(kOffence), LW(kOffence), RW(kOffence), D(kOffence), D(kDefence)}, 5, ClearAfter::Unit},
    {{C(kDefence), LW(kDefence), RW(kDefence), D(kOffence), D(kDefence)}, 5, ClearAfter::Unit},
    {{C(kOverall), LW(kOverall), RW(kOverall), D(kOverall), D(kOverall)},
     5,
     ClearAfter::UnitAndGroup},
    // Power play 5 on 4.
    {{C(kOffence), LW(kOffence), RW(kOffence), D(kOffence), D(kOffence)}, 5, ClearAfter::Unit},
    {{C(kOffence), LW(kOffence), RW(kOffence), D(kOffence), D(kOffence)},
     5,
     ClearAfter::UnitAndGroup},
    // Power play 4 on 3.
    {{C(kOffence), LW(kOffence), D(kOffence), D(kOffence), kNone}, 4, ClearAfter::Unit},
    {{C(kOffence), LW(kOffence), D(kOffence), D(kOffence), kNone}, 4, ClearAfter::UnitAndGroup},
    // Penalty kill 4 on 5.
    {{C(kDefence), LW(kDefence), D(kDefence), D(kDefence), kNone}, 4, ClearAfter::Unit},
    {{C(kDefence), LW(kDefence), D(kDefence), D(kDefence), kNone}, 4, ClearAfter::UnitAndGroup},
    // Penalty kill 3 on 5; its group goes on into the starting goalie of unit 12.
    {{C(kDefence), D(kDefence), D(kDefence), kNone, kNone}, 3, ClearAfter::Unit},
    {{C(kDefence), D(kDefence), D(kDefence), kNone, kNone}, 3, ClearAfter::Nothing},
}};

constexpr std::size_t kSpecialUnit = 12;

}  // namespace

std::uint8_t BestPlayer(const core::LeagueState& state, LineFlags& flags, std::uint8_t Tm,
                        std::uint8_t Pos, std::uint8_t style) {
    const auto& roster = state.RosterBuffer[Tm];
    auto dressed = [&](std::size_t i) {
        return core::HealthyAt(roster[i].Status, kDressed) && !flags.UsedInUnit[i] &&
               Matches(roster[i].Position, Pos);
    };
    // The last two searches take players of any status, so an empty place must be kept out
    // by hand: it reads as a centre in full condition.
    auto freeInUnit = [&](std::size_t i) {
        return core::HoldsPlayer(roster[i]) && !flags.UsedInUnit[i];
    };
    auto rating = [&](std::size_t i) { return Rating(state, i, Tm, style); };

    std::uint8_t found =
        Search([&](std::size_t i) { return dressed(i) && !flags.UsedInGroup[i]; }, rating);
    if (found == kNoPlace) found = Search(dressed, rating);
    if (found == kNoPlace && Pos <= kDefenceman) {
        found = Search(
            [&](std::size_t i) {
                const std::uint8_t position = roster[i].Position;
                const bool fits =
                    Pos == kDefenceman ? position == kDefenceman : IsForward(position);
                return freeInUnit(i) && fits;
            },
            [&](std::size_t i) { return core::Overall(state, Tm, i); });
    }
    if (found == kNoPlace) {
        found = Search([&](std::size_t i) { return freeInUnit(i) && roster[i].Position == Pos; },
                       [&](std::size_t i) { return int{roster[i].Condition}; });
    }
    if (found != kNoPlace) {
        flags.UsedInUnit[found] = true;
        flags.UsedInGroup[found] = true;
    }
    return found;
}

bool AutoLines(core::LeagueState& state, TeamState& team, std::uint8_t Tm, std::uint8_t Condition) {
    LineFlags flags;
    for (auto& unit : team.LineBuffer) unit.fill(0);

    for (std::size_t u = 0; u < kUnits.size(); ++u) {
        const UnitPlan& plan = kUnits[u];
        for (std::size_t p = 0; p < plan.used; ++p)
            team.LineBuffer[u][p] =
                BestPlayer(state, flags, Tm, plan.slots[p].pos, plan.slots[p].style);
        if (plan.clear == ClearAfter::Unit) flags.ClearUnit();
        if (plan.clear == ClearAfter::UnitAndGroup) flags.ClearAll();
    }

    auto& special = team.LineBuffer[kSpecialUnit];
    special[0] = BestPlayer(state, flags, Tm, kGoalie, kOverall);  // the starting goalie
    flags.ClearAll();
    special[1] = BestPlayer(state, flags, Tm, kAnySkater, kOverall);  // the extra skater
    flags.ClearAll();
    for (std::size_t p = 2; p < 5; ++p)  // three different shootout shooters
        special[p] = BestPlayer(state, flags, Tm, kAnySkater, kShooting);

    if (Condition != 1) return true;
    return lines::TransferBuffer(state, team, Tm);
}

}  // namespace tvk::team

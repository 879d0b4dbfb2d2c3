// What the team held in one roster slot costs per season: farm payroll, pro payroll, prospect fees.
#include "core/Payroll.h"

#include <string>

namespace tvk::core {
namespace {

constexpr std::int32_t kUnpricedProspectFee = 1500;

// Whole part (floor) of tenths / 10 + 0.5, exact for any sum of tenths.
std::int64_t RoundTenthsHalfUp(std::int64_t tenths) {
    const std::int64_t shifted = tenths + 5;
    return shifted >= 0 ? shifted / 10 : -((-shifted + 9) / 10);
}

}  // namespace

std::int64_t FarmPayroll(const LeagueState& state, std::size_t slot) {
    // Summed in tenths of a dollar so that a tenth of a salary is added exactly.
    std::int64_t tenths = 0;
    const auto& roster = state.RosterBuffer.at(slot);
    for (std::size_t i = 0; i < kTeamPlaces; ++i) {
        const PlayerRec& p = roster[i];
        if (!HoldsPlayer(p) || IsPro(p.Status)) continue;
        const bool twoWay = p.GP < state.League.TwoWayGP;
        tenths += twoWay ? std::int64_t{p.Salary} : std::int64_t{p.Salary} * 10;
    }
    return RoundTenthsHalfUp(tenths);
}

std::int64_t ProPayroll(const LeagueState& state, std::size_t slot) {
    std::int64_t sum = 0;
    const auto& roster = state.RosterBuffer.at(slot);
    for (std::size_t i = 0; i < kTeamPlaces; ++i) {
        const PlayerRec& p = roster[i];
        if (HoldsPlayer(p) && IsPro(p.Status) && p.Suspension == 0) sum += p.Salary;
    }
    return sum;
}

std::int32_t ProspectFees(const LeagueState& state, std::size_t slot) {
    std::int32_t sum = 0;
    const ProspectRec& list = state.Prospects.at(slot);
    for (std::size_t k = 0; k < ProspectRec::kEntries; ++k) {
        if (!HoldsName(list.Name[k])) continue;
        sum += list.Salary[k] >= 1 ? list.Salary[k] : kUnpricedProspectFee;
    }
    return sum;
}

}  // namespace tvk::core

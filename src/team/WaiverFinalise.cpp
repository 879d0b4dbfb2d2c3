// Finalising waiver records and moving the holding team down the priority order.
#include "team/WaiverFinalise.h"

#include <algorithm>
#include <cmath>

#include "core/FileHelpers.h"
#include "core/records/RecordFile.h"

namespace tvk::team {
namespace {

// Ages are rounded to whole seconds: a difference of 1.9999999 days gives 172799.99 seconds, which
// rounds to 172800, so the age is exactly 2 and the record passes the kWaiverFinalDays test.
constexpr double kSecondsPerDay = 86400;
// The number of places UpdatePriority moves a team down, clamped at the last place.
constexpr std::size_t kPlacesDown = 3;

// Each priority record is one byte, the index of the team holding that place; record 1 is the
// first place.
core::RecordFile PriorityFile(const core::LeagueState& state) {
    return core::RecordFile(state.SwapPri, 1);
}

// More than one place holding 0 (a file never written reads as all zero), or no place holding
// the team.
bool IsBroken(const std::vector<std::uint8_t>& order, std::uint8_t Tm) {
    // Team 0 rightly holds one place, so a second 0 means places that were never written.
    return std::count(order.begin(), order.end(), 0) > 1 ||
           std::find(order.begin(), order.end(), Tm) == order.end();
}

}  // namespace

// The age comes from the difference of the two day counts, rounded through seconds. A record
// placed at day 100.25 and read at day 102.25 is 2 days old.
double WaiverAge(const core::WaiverRec& rec, double now) {
    return std::round((now - rec.DatePlaced) * kSecondsPerDay) / kSecondsPerDay;
}

// A record overwritten by FinaliseWaivers fails this test, so later passes skip it.
bool HoldsWaiver(const core::WaiverRec& rec) {
    return !rec.Name.empty() && rec.Name[0] != '\0';
}

core::FileResult FinaliseWaivers(core::LeagueState& state, const platform::Clock& clock,
                                 PriorityMove move) {
    // With no waiver working copy there is nothing to finalise, and the result is still success.
    if (!core::FileExists(state.SwapWvr)) return core::FileResult::Ok();
    const core::RecordFile file(state.SwapWvr, core::WaiverRec::kLength);
    std::vector<core::WaiverRec> records;
    // records[i] is record i + 1, which is why the write below uses i + 1.
    file.ReadMany(1, file.RecordCount(), records);
    // `now` is put in the same day-count form as DatePlaced before the ages are compared.
    const double now = platform::ToOleDate(clock.Now());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const core::WaiverRec& rec = records[i];
        if (!HoldsWaiver(rec) || WaiverAge(rec, now) < kWaiverFinalDays) continue;
        const std::uint8_t holder = rec.HoldingTeam;
        // A holder outside the league skips the team changes, but its record is still cleared
        // below.
        if (holder < state.League.NumTeams) {
            state.Teams[holder].ClaimPending = core::kFalse16;
            // If the priority move fails, the function returns before this record is cleared. The
            // record stays in the file while the team's ClaimPending is already cleared in memory.
            if (move == PriorityMove::HolderMovesDown)
                if (core::FileResult moved = UpdatePriority(state, holder); !moved) return moved;
        }
        // The record count is unchanged; the slot now holds an empty record.
        if (!file.Write(i + 1, core::WaiverRec{}))
            return core::FileResult::Failed(file.Path(), "the waiver file cannot be written");
    }
    return core::FileResult::Ok();
}

// Reads NumTeams one-byte records starting at record 1.
std::vector<std::uint8_t> ReadPriorityOrder(const core::LeagueState& state) {
    return PriorityFile(state).ReadBytes(1, state.League.NumTeams);
}

core::FileResult WritePriorityOrder(const core::LeagueState& state,
                                    const std::vector<std::uint8_t>& order) {
    // An empty order writes nothing and counts as success.
    if (order.empty() || PriorityFile(state).WriteBytes(1, order)) return core::FileResult::Ok();
    return core::FileResult::Failed(state.SwapPri, "the priority file cannot be written");
}

// For numTeams 3, {2,0,1} is whole. {2,2,1} fails on the repeated 2, {3,0,1} fails on the
// out-of-range 3, and {0,1} fails on its size.
bool IsWholeOrder(const std::vector<std::uint8_t>& order, std::size_t numTeams) {
    if (order.size() != numTeams) return false;
    std::vector<bool> seen(numTeams, false);
    for (std::uint8_t t : order) {
        if (t >= numTeams || seen[t]) return false;
        seen[t] = true;
    }
    return true;
}

core::FileResult RebuildPriorityFile(const core::LeagueState& state) {
    std::vector<std::uint8_t> order(state.League.NumTeams);
    for (std::size_t t = 0; t < order.size(); ++t) order[t] = static_cast<std::uint8_t>(t);
    return WritePriorityOrder(state, order);
}

// Example: with order {4,7,2,9,5} and Tm 7 at i = 1, j becomes 4. The rotation gives {4,2,9,5,7}.
core::FileResult UpdatePriority(const core::LeagueState& state, std::uint8_t Tm) {
    const std::size_t n = state.League.NumTeams;
    if (Tm >= n) return core::FileResult::Ok();
    std::vector<std::uint8_t> order = ReadPriorityOrder(state);
    // The order is read again after rebuilding, so the search below runs on team order 0 to n - 1.
    if (IsBroken(order, Tm)) {
        if (core::FileResult rebuilt = RebuildPriorityFile(state); !rebuilt) return rebuilt;
        order = ReadPriorityOrder(state);
    }
    const std::size_t i =
        static_cast<std::size_t>(std::find(order.begin(), order.end(), Tm) - order.begin());
    // Near the end the move is clamped: with n = 10 and i = 8, j = min(11, 9) = 9, so Tm moves one
    // place to the last.
    const std::size_t j = std::min(i + kPlacesDown, n - 1);
    // The teams after Tm, up to its new place, move up one place each.
    std::rotate(order.begin() + static_cast<std::ptrdiff_t>(i),
                order.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                order.begin() + static_cast<std::ptrdiff_t>(j) + 1);
    return WritePriorityOrder(state, order);
}

}  // namespace tvk::team

// The entry draft's order and the yearly turn of the pick tables.
#include "personnel/DraftOrder.h"

#include "core/DraftPicks.h"

namespace tvk::personnel {
namespace {

// New picks are placed this many years ahead of the coming draft.
constexpr std::uint8_t kNewPickYear = 5;
constexpr int kLeaveYear = 255;  // UpdatePicks' argument that keeps CurrentYear

bool HoldsPick(const core::PickRec& pick) {
    return pick.Valid != core::kFalse16;
}

}  // namespace

int OverallPick(const core::LeagueRec& league) {
    // Example: with 20 teams, DraftRound 2 and PickInRound 4, the result is 20 × 2 + 4 + 1 = 45.
    return league.NumTeams * league.DraftRound + league.PickInRound + 1;
}

std::optional<std::uint8_t> TeamOfPick(const core::LeagueState& state, int round, int pick) {
    std::optional<std::uint8_t> team;
    for (std::size_t t = 0; t < state.League.NumTeams; ++t) {
        const core::TeamRec& rec = state.Teams[t];
        // The loop does not stop at a match, so when two teams carry the same place, the higher
        // team index wins.
        if ((round == 0 ? rec.DraftPosition : rec.Priority) == pick)
            team = static_cast<std::uint8_t>(t);
    }
    return team;
}

std::optional<HeldPick> FindHeldPick(const core::LeagueState& state, const PickTables& tables,
                                     int round, int pick) {
    const std::optional<std::uint8_t> team = TeamOfPick(state, round, pick);
    if (!team) return std::nullopt;
    for (std::size_t t = 0; t < tables.size(); ++t)
        for (std::size_t e = 0; e < core::PickTableRec::kEntries; ++e) {
            const core::PickRec& p = tables[t].Picks[e];
            // Only a pick of the coming draft (YearsAhead 0), of this round, first owned by the
            // team at this place counts; its holder is the index of the table it sits in, so a
            // traded pick gives holder ≠ team.
            if (p.YearsAhead == 0 && HoldsPick(p) && p.Round == round && p.OriginalTeam == *team)
                return HeldPick{*team, static_cast<std::uint8_t>(t), e};
        }
    return std::nullopt;
}

PickTables ReadPickTables(const core::LeagueState& state) {
    PickTables tables;
    for (std::size_t t = 0; t < state.League.NumTeams; ++t)
        tables.push_back(core::ReadPickTable(state, t));
    return tables;
}

bool WritePickTables(const core::LeagueState& state, const PickTables& tables) {
    bool written = true;
    for (std::size_t t = 0; t < tables.size(); ++t)
        written = core::WritePickTable(state, t, tables[t]) && written;
    // SortDraftPicks gets only a team index, so it works on the stored table; that is why it runs
    // after every table has been written.
    for (std::size_t t = 0; t < tables.size(); ++t)
        written = core::SortDraftPicks(state, t) && written;
    return written;
}

std::vector<MissedPicks> UpdatePicks(core::LeagueState& state, PickTables& tables, int x) {
    std::vector<MissedPicks> missed;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        core::PickTableRec& table = tables[t];
        for (core::PickRec& pick : table.Picks) {
            // Picks of the coming draft are cleared rather than counted down, which frees their
            // entries for the new picks added below.
            if (pick.YearsAhead > 0)
                --pick.YearsAhead;
            else
                pick = core::PickRec{};
        }
        const auto team = static_cast<std::uint8_t>(t);
        MissedPicks lost{team, {}};
        for (std::uint8_t round = 0; round < core::kPickRounds; ++round) {
            const std::size_t entry = core::FirstFreePickEntry(table);
            // Entry 0 is never given a new pick, so 0 from FirstFreePickEntry means no free entry;
            // a team already at kMaxPicksHeld also misses this round's new pick.
            if (entry == 0 || core::PicksHeld(table) >= core::kMaxPicksHeld) {
                lost.rounds.push_back(round);
                continue;
            }
            // Each new pick is the team's own, placed kNewPickYear years ahead.
            table.Picks[entry] = core::PickRec{kNewPickYear, round, team, team, core::kTrue16};
        }
        if (!lost.rounds.empty()) missed.push_back(std::move(lost));
    }
    // Complete passes 0, so the year advances there; only an argument of 255 keeps it.
    if (x != kLeaveYear) ++state.League.CurrentYear;
    return missed;
}

}  // namespace tvk::personnel

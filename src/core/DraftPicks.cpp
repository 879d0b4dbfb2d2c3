// Making and sorting the draft-pick tables.
#include "core/DraftPicks.h"

#include "core/FileTransaction.h"
#include "core/records/RecordFile.h"

namespace tvk::core {
namespace {

// Each record is one team's whole table of `PickTableRec::kLength` bytes.
RecordFile PickFile(const std::filesystem::path& path) {
    return RecordFile(path, PickTableRec::kLength);
}

bool HoldsPick(const PickRec& pick) {
    return pick.Valid != kFalse16;
}

}  // namespace

PickTableRec OwnFullTable(std::uint8_t team) {
    PickTableRec table;
    // Entry 0 is never used. Year 1, round 2 lands in entry 1 + 1×9 + 2 = 12.
    std::size_t entry = 1;
    for (std::uint8_t year = 0; year < kPickYears; ++year)
        for (std::uint8_t round = 0; round < kPickRounds; ++round)
            table.Picks[entry++] = PickRec{year, round, team, team, kTrue16};
    return table;
}

PickTableRec CanonicalPickTable(const PickTableRec& table) {
    PickTableRec result;
    std::size_t n = 0;
    // Each of the 54 year and round pairs scans all entries in order. That keeps equal picks in
    // their former order and drops any pick outside those ranges.
    for (std::uint8_t year = 0; year < kPickYears; ++year)
        for (std::uint8_t round = 0; round < kPickRounds; ++round)
            for (std::size_t e = 1; e < PickTableRec::kEntries; ++e) {
                const PickRec& pick = table.Picks[e];
                if (HoldsPick(pick) && pick.YearsAhead == year && pick.Round == round)
                    result.Picks[++n] = pick;
            }
    return result;
}

std::size_t PicksHeld(const PickTableRec& table) {
    std::size_t count = 0;
    // Each held pick adds true, which counts as 1.
    for (std::size_t e = 1; e < PickTableRec::kEntries; ++e) count += HoldsPick(table.Picks[e]);
    return count;
}

std::size_t FirstFreePickEntry(const PickTableRec& table) {
    for (std::size_t e = 1; e < PickTableRec::kEntries; ++e)
        if (!HoldsPick(table.Picks[e])) return e;
    // A return of 0 can only mean the table is full, since entry 0 never holds a pick.
    return 0;
}

PickTableRec ReadPickTable(const LeagueState& state, std::size_t Tm) {
    // Team Tm is record Tm + 1 because record numbers start at 1.
    return PickFile(state.SwapDpk).Read<PickTableRec>(Tm + 1);
}

bool WritePickTable(const LeagueState& state, std::size_t Tm, const PickTableRec& table) {
    return PickFile(state.SwapDpk).Write(Tm + 1, table);
}

bool TeamDefaultFiles(LeagueState& state, std::size_t Tm) {
    TeamRec& team = state.Teams.at(Tm);
    std::string name = team.Name.substr(0, 3);
    // A name shorter than three bytes is padded with spaces, so "Ox" gives "Ox ".
    name.resize(3, ' ');
    team.Abbrev = name;
    return WritePickTable(state, Tm, OwnFullTable(static_cast<std::uint8_t>(Tm)));
}

bool MakeDraftPicks(const LeagueState& state) {
    std::filesystem::path own = state.LastLeague;
    own += ".dpk";
    const RecordFile file = PickFile(own);
    for (std::size_t t = 0; t < state.League.NumTeams; ++t)
        if (!file.Write(t + 1, OwnFullTable(static_cast<std::uint8_t>(t)))) return false;
    // The working copy is replaced only after every table has been written into the league's own
    // file.
    return ReplaceFileWithCopy(state.SwapDpk, own);
}

bool SortDraftPicks(const LeagueState& state, std::size_t Tm) {
    return WritePickTable(state, Tm, CanonicalPickTable(ReadPickTable(state, Tm)));
}

}  // namespace tvk::core

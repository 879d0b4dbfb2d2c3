// loadteam and SaveTeam: whole blocks of records, one file operation per working copy.
#include "core/TeamTransfer.h"

#include <span>
#include <vector>

#include "core/records/RecordFile.h"

namespace tvk::core {

namespace {

std::size_t FirstPlayerRecord(std::uint8_t Tm) {
    return std::size_t{Tm} * kTeamPlaces + 1;
}

bool InRange(std::uint8_t Tm, std::uint8_t T) {
    return Tm < kMaxTeams && T < kRosterSlots;
}

}  // namespace

void loadteam(LeagueState& state, std::uint8_t Tm, std::uint8_t T) {
    if (!InRange(Tm, T)) return;
    RecordFile roster(state.SwapRos, PlayerRec::kLength, &state.OpenFiles);
    std::vector<std::uint8_t> bytes = roster.ReadBytes(FirstPlayerRecord(Tm), kTeamPlaces);
    std::span<const std::uint8_t> all(bytes);
    RosterSlot& slot = state.RosterBuffer[T];
    for (std::size_t i = 0; i < kTeamPlaces; ++i) {
        std::span<const std::uint8_t> record =
            all.subspan(i * PlayerRec::kLength, PlayerRec::kLength);
        // An empty place is cleared whole, whatever the rest of its bytes hold. Every member of
        // the player and prospect records is a field, so decoding over the slot's old records
        // leaves nothing of them.
        if (record[0] == 0)
            slot[i] = PlayerRec{};
        else
            DecodeInto(record, slot[i]);
        if (slot[i].Condition == 0) slot[i].Condition = 100;
    }
    DecodeInto<ProspectRec>(
        RecordFile(state.SwapPct, ProspectRec::kLength, &state.OpenFiles).ReadBytes(Tm + 1),
        state.Prospects[T]);
}

bool SaveTeam(LeagueState& state, std::uint8_t Tm, std::uint8_t T) {
    if (!InRange(Tm, T)) return false;
    const RosterSlot& slot = state.RosterBuffer[T];
    OpenRecordFiles* open = &state.OpenFiles;
    bool ok = RecordFile(state.SwapRos, PlayerRec::kLength, open)
                  .WriteMany<PlayerRec>(FirstPlayerRecord(Tm),
                                        std::span<const PlayerRec>(slot.data(), kTeamPlaces));
    ok = RecordFile(state.SwapTms, TeamRec::kLength, open).Write(Tm + 1, state.Teams[Tm]) && ok;
    ok = RecordFile(state.SwapPct, ProspectRec::kLength, open).Write(Tm + 1, state.Prospects[T]) &&
         ok;
    return ok;
}

}  // namespace tvk::core

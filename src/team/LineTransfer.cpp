// The line TransferBuffer: the line block into the team record, and the team saved.
#include "team/LineTransfer.h"

#include "core/TeamTransfer.h"

namespace tvk::team::lines {

bool TransferBuffer(core::LeagueState& state, const TeamState& team, std::uint8_t Tm) {
    core::TeamRec& rec = state.Teams[state.CurrentTeam];
    rec.Lines = team.LineBuffer;
    for (std::size_t u = 0; u < core::TeamRec::kLineUnits; ++u)
        for (std::size_t p = 0; p < core::TeamRec::kLineSlots; ++p)
            if (IsUnusedLineSlot(u, p)) rec.Lines[u][p] = kNoPlace;
    state.LeagueChanged = true;
    rec.LinesValid = core::kTrue16;
    return core::SaveTeam(state, state.CurrentTeam, Tm);
}

}  // namespace tvk::team::lines

// The detail row of one player.
#include "team/PlayerDetail.h"

#include "core/Ratings.h"
#include "core/SharedTables.h"

namespace tvk::team {

std::optional<PlayerDetail> DetailRow(const core::LeagueState& state, std::uint8_t place) {
    // Places of 50 or more give no row.
    if (place >= core::kTeamPlaces) return std::nullopt;
    const core::PlayerRec& player = state.RosterBuffer[0][place];
    if (!core::HoldsPlayer(player)) return std::nullopt;
    PlayerDetail row;
    row.name = player.Name;
    // A position code outside the table leaves pos empty.
    if (player.Position < core::PositionCodes.size())
        row.pos = std::string(core::PositionCodes[player.Position]);
    row.age = std::to_string(player.Age);
    row.hand = player.Hand != 0 ? "R" : "L";
    for (std::size_t r = 0; r < core::kRatingCount; ++r)
        row.ratings[r] = std::to_string(player.*core::kRatingFields[r]);
    row.overall = std::to_string(core::Overall(state, 0, place));
    row.skater = player.Position != core::kGoalie;
    // Indexes 9 and 10 hold a goalie's defence and scoring, which the row shows as "na".
    if (!row.skater) row.ratings[9] = row.ratings[10] = "na";
    return row;
}

}  // namespace tvk::team

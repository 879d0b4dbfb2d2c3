// Automatic roster: the twenty players of a roster slot's team who dress for the next game.
#pragma once

#include <cstdint>

#include "core/LeagueState.h"
#include "platform/Clock.h"
#include "platform/Ui.h"
#include "team/TeamState.h"

namespace tvk::team {

// The rating by which BestAvailable ranks the free pro players.
enum RatingKind : std::uint8_t {
    kByOffence = 0,  // OffenseRating
    kByDefence = 1,  // DefenseRating
    kByOverall = 2,  // Overall
};

// The place to dress for a place of position Pos (0-4, or 5 for any skater): the best healthy,
// unsuspended, undressed pro player of that position whose release is not pending, or else
// PromoteMinor's choice. 255 when nobody at all can be found. Ties go to the lower place.
std::uint8_t BestAvailable(const core::LeagueState& state, const TeamState& team, std::uint8_t Tm,
                           std::uint8_t Pos, std::uint8_t kind);

// A place for a pick that the pro roster cannot fill: the best healthy, unsuspended farm or
// undressed player of the position; else the best healthy farm skater, suspended or not, also for
// a goalie's place; else the lowest place already dressed, so that nobody new is dressed; else 255.
// Players whose release is pending are passed over.
std::uint8_t PromoteMinor(const core::LeagueState& state, const TeamState& team, std::uint8_t Tm,
                          std::uint8_t Pos);

// Rebuilds WorkingStatus for roster slot Tm and dresses twenty players in it: 3 C, 3 LW, 3 RW,
// 6 D, 3 more skaters, 2 G where the roster allows. With Condition 1 the result is written and the
// team saved (roster::TransferBuffer), then its lines are built and saved (AutoLines with 1);
// CurrentTeam must be the team in slot Tm. Any other Condition leaves the result in WorkingStatus.
// False when a save failed.
[[nodiscard]] bool AutoRoster(core::LeagueState& state, TeamState& team, platform::Ui& ui,
                              const platform::Clock& clock, std::uint8_t Tm,
                              std::uint8_t Condition);

}  // namespace tvk::team

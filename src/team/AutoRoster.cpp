// Automatic roster: the twenty picks, BestAvailable and PromoteMinor.
#include "team/AutoRoster.h"

#include <array>
#include <cstddef>

#include "core/Ratings.h"
#include "team/AutoLines.h"
#include "team/RosterTransfer.h"

namespace tvk::team {

using core::kDefenceman, core::kGoalie, core::kCentre, core::kLeftWing, core::kRightWing;
using core::kFarm, core::kScratched, core::kDressed, core::kTeamPlaces;

namespace {

constexpr std::uint8_t kReleaseAsked = 1;

// Pos kAnySkater accepts every position except kGoalie; any other Pos must match the player's
// position exactly.
bool Matches(std::uint8_t position, std::uint8_t Pos) {
    return Pos == kAnySkater ? position != kGoalie : position == Pos;
}

// A player whose release is pending leaves the roster at the next transfer: dressing him would
// leave the game roster one short.
bool IsLeaving(const core::PlayerRec& player) {
    return player.ReleasePending == kReleaseAsked;
}

// The place with the strictly highest Overall among those that pass, 255 when none beats 0.
template <class Filter>
std::uint8_t BestByOverall(const core::LeagueState& state, std::uint8_t Tm, Filter passes) {
    int best = 0;
    std::uint8_t result = kNoPlace;
    for (std::size_t i = 0; i < kTeamPlaces; ++i) {
        if (!passes(i)) continue;
        const int v = core::Overall(state, Tm, i);
        // The strict comparison keeps the lower place on a tie, and since best starts at 0, a
        // player rated 0 or less is never returned.
        if (v > best) {
            best = v;
            result = static_cast<std::uint8_t>(i);
        }
    }
    return result;
}

struct Pick {
    std::uint8_t pos;
    std::uint8_t kind;
};

// Order matters here. BestAvailable considers only scratched players, and each pick dresses the
// player it finds. So the fifteen positional picks (three per forward position, six defencemen)
// take their players first. The three any-skater picks then choose from what is left, and the two
// goalies come last.
constexpr std::array<Pick, 20> kPicks{{
    {kCentre, kByOffence},     {kCentre, kByOffence},     {kCentre, kByDefence},
    {kLeftWing, kByOffence},   {kLeftWing, kByOffence},   {kLeftWing, kByDefence},
    {kRightWing, kByOffence},  {kRightWing, kByOffence},  {kRightWing, kByDefence},
    {kDefenceman, kByOffence}, {kDefenceman, kByDefence}, {kDefenceman, kByOffence},
    {kDefenceman, kByDefence}, {kDefenceman, kByOffence}, {kDefenceman, kByDefence},
    {kAnySkater, kByOverall},  {kAnySkater, kByOverall},  {kAnySkater, kByOverall},
    {kGoalie, kByOverall},     {kGoalie, kByOverall},
}};

}  // namespace

// Ranks scratched, unsuspended, not-leaving players of position Pos by OffenseRating,
// DefenseRating or, for any other kind, Overall.
std::uint8_t BestAvailable(const core::LeagueState& state, const TeamState& team, std::uint8_t Tm,
                           std::uint8_t Pos, std::uint8_t kind) {
    const auto& roster = state.RosterBuffer[Tm];
    int best = 0;
    std::uint8_t result = kNoPlace;
    for (std::size_t i = 0; i < kTeamPlaces; ++i) {
        const core::PlayerRec& player = roster[i];
        if (!Matches(player.Position, Pos) || player.Suspension != 0 ||
            team.WorkingStatus[i] != kScratched || IsLeaving(player))
            continue;
        const int rating = kind == kByOffence   ? core::OffenseRating(state, i, Tm)
                           : kind == kByDefence ? core::DefenseRating(state, i, Tm)
                                                : core::Overall(state, Tm, i);
        if (rating > best) {
            best = rating;
            result = static_cast<std::uint8_t>(i);
        }
    }
    // When no scratched player rates above 0, the search widens to PromoteMinor, which may return
    // a farm player or, failing that, an already dressed one.
    return result != kNoPlace ? result : PromoteMinor(state, team, Tm, Pos);
}

// Three searches, each tried only when the one before finds nobody: a healthy, unsuspended farm or
// scratched player of exactly position Pos, ranked by Overall; then any non-goalie farm player;
// then the first dressed place.
std::uint8_t PromoteMinor(const core::LeagueState& state, const TeamState& team, std::uint8_t Tm,
                          std::uint8_t Pos) {
    const auto& roster = state.RosterBuffer[Tm];
    // Unlike Matches, this compares position with Pos exactly and has no kAnySkater case.
    std::uint8_t found = BestByOverall(state, Tm, [&](std::size_t i) {
        const core::PlayerRec& player = roster[i];
        const std::uint8_t level = team.WorkingStatus[i];
        return (level == kFarm || level == kScratched) && !core::IsInjured(player.Status) &&
               player.Suspension == 0 && core::HoldsPlayer(player) && player.Position == Pos &&
               !IsLeaving(player);
    });
    if (found != kNoPlace) return found;

    // This search leaves the suspension untested, and serves a goalie's place as well.
    found = BestByOverall(state, Tm, [&](std::size_t i) {
        const core::PlayerRec& player = roster[i];
        return team.WorkingStatus[i] == kFarm && player.Position != kGoalie &&
               core::HoldsPlayer(player) && !IsLeaving(player);
    });
    if (found != kNoPlace) return found;

    // The lowest-numbered dressed place. AutoRoster only sets kDressed on it again, so that pick
    // adds no player.
    for (std::size_t i = 0; i < kTeamPlaces; ++i)
        if (team.WorkingStatus[i] == kDressed) return static_cast<std::uint8_t>(i);
    return kNoPlace;
}

bool AutoRoster(core::LeagueState& state, TeamState& team, platform::Ui& ui,
                const platform::Clock& clock, std::uint8_t Tm, std::uint8_t Condition) {
    ResetFlags(state, team, Tm);
    // Every dressed player is first set back to scratched, keeping the other bits of his status,
    // so the picks choose afresh instead of adding to the old lineup.
    for (std::uint8_t& level : team.WorkingStatus)
        if (core::RosterLevel(level) == kDressed) level = core::WithRosterLevel(level, kScratched);

    for (const Pick& pick : kPicks) {
        const std::uint8_t place = BestAvailable(state, team, Tm, pick.pos, pick.kind);
        // A pick that finds nobody leaves one fewer player dressed. A found place has its whole
        // status byte replaced by kDressed.
        if (place != kNoPlace) team.WorkingStatus[place] = kDressed;
    }

    // Without Condition 1, only the working statuses change and nothing is saved.
    if (Condition != 1) return true;
    const bool rosterSaved = roster::TransferBuffer(state, team, ui, clock, Tm);
    // AutoLines runs even when the roster save has failed. The result is true only when both saves
    // succeed.
    const bool linesSaved = AutoLines(state, team, Tm, 1);
    return rosterSaved && linesSaved;
}

}  // namespace tvk::team

// Small in-memory teams for the team tests: players with chosen position, ratings and status put
// straight into a roster slot.
#pragma once

#include <cstdint>
#include <string>

#include "core/LeagueCodes.h"
#include "core/LeagueState.h"
#include "core/records/PlayerRec.h"
#include "platform/Text.h"
#include "support/Players.h"

namespace tvk::testing {

// A healthy player with all thirteen ratings at `level`, in full condition. With equal ratings a
// forward or defenceman rates level + 5 overall and on offence, `level` on defence and shooting.
inline core::PlayerRec Player(const std::string& name, std::uint8_t position, std::uint8_t level,
                              std::uint8_t status = core::kScratched) {
    core::PlayerRec p = RatedPlayer(platform::AlignLeft(name, 22), position, level, status);
    p.Age = 28;
    p.Number = 1;
    return p;
}

// A player who is strong on offence (scoring, passing, puck control) and weak on defence.
inline core::PlayerRec Scorer(const std::string& name, std::uint8_t position, std::uint8_t level,
                              std::uint8_t status = core::kScratched) {
    core::PlayerRec p = Player(name, position, level, status);
    p.Scoring = p.Passing = p.PuckControl = 99;
    p.Defence = p.Strength = p.Intensity = 30;
    return p;
}

// A player who is strong on defence and weak on offence.
inline core::PlayerRec Checker(const std::string& name, std::uint8_t position, std::uint8_t level,
                               std::uint8_t status = core::kScratched) {
    core::PlayerRec p = Player(name, position, level, status);
    p.Defence = p.Strength = p.Intensity = 99;
    p.Scoring = p.Passing = p.PuckControl = 30;
    return p;
}

// Builds slot Tm of `state` place by place from place 0, the other places empty as loadteam
// leaves them (all zero, condition 100).
class RosterBuilder {
public:
    RosterBuilder(core::LeagueState& state, std::uint8_t Tm) : state_(state), slot_(Tm) {
        for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
            At(i) = core::PlayerRec{};
            At(i).Condition = 100;
        }
    }

    // Puts `p` into the next place and returns that place.
    std::uint8_t Add(const core::PlayerRec& p) {
        At(next_) = p;
        return static_cast<std::uint8_t>(next_++);
    }

    core::PlayerRec& At(std::size_t place) { return state_.RosterBuffer[slot_][place]; }

private:
    core::LeagueState& state_;
    std::uint8_t slot_;
    std::size_t next_ = 0;
};

}  // namespace tvk::testing

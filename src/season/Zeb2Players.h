// The players of a ZEB2 team record as players of ours: ratings, hand and position, a new player
// made from a slot, a prospect's position, and the player database search by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/records/PlayerDBRec.h"
#include "core/records/PlayerRec.h"
#include "core/records/Zeb2TeamRec.h"

namespace tvk::season {

inline constexpr std::uint8_t kZeb2NoValue = 255;    // a rating without a value
inline constexpr std::uint8_t kZeb2RightHand = 16;   // added to the position code
inline constexpr std::size_t kZeb2RatingsUsed = 11;  // Intensity to Scoring

// A ZEB2 rating (0-25, 255 = none) as one of ours: 0 for none, else ten times the value, at
// least 25 and at most 99 (values above 9 would pass the top of the scale).
std::uint8_t ConvertZeb2Rating(std::uint8_t value);

// Sets Intensity to Scoring of `player` from the ratings of ZEB2 slot i.
void SetZeb2Ratings(core::PlayerRec& player, const core::Zeb2TeamRec& team, std::size_t i);

// The player's name of slot i: the stored name without trailing blanks, cut at its first zero
// byte. Empty for an empty slot.
std::string Zeb2PlayerName(const core::Zeb2TeamRec& team, std::size_t i);

// A player not in the database, made from slot i: height 72, age 25, weight 175, the slot's
// jersey, hand and converted ratings, experience and leadership 50, condition 100; a position
// code above 4 becomes a goalie when the converted Defence is 0, else a centre.
core::PlayerRec NewZeb2Player(const core::Zeb2TeamRec& team, std::size_t i);

// The prospect position of slot i: its position code without the hand; a code above 4 becomes a
// goalie when the slot's Defence byte is 255, else a centre.
std::uint8_t Zeb2ProspectPosition(const core::Zeb2TeamRec& team, std::size_t i);

// The player database template as a table searched by name. Each entry is given out once.
class Zeb2Database {
public:
    explicit Zeb2Database(std::vector<core::PlayerDBRec> records);

    // The entry for `name` among those not given out yet, searched up to the first entry with an
    // empty name: the first whose condensed name equals `name`, else the first whose name
    // begins with `name` (case counts). nullopt when none fits.
    std::optional<std::size_t> Find(const std::string& name) const;
    // Gives entry i out: it is marked as in the league and will not be found again.
    const core::PlayerRec& Take(std::size_t i);

    const std::vector<core::PlayerDBRec>& Records() const { return records_; }

private:
    std::vector<core::PlayerDBRec> records_;
    std::vector<bool> taken_;
};

}  // namespace tvk::season

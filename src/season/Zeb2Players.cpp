// ZEB2 players: rating conversion, new players, prospect positions and the database search.
#include "season/Zeb2Players.h"

#include <algorithm>

#include "core/LeagueCodes.h"
#include "core/NameText.h"

namespace tvk::season {

namespace {

constexpr std::size_t kDefenceRating = 9;  // ZEB2 rating index of Defence
// Floor for any rating that has a value: ZEB2 values 0, 1 and 2 (0, 10 and 20 after scaling) are
// raised to 25.
constexpr std::uint8_t kLowestRating = 25;
constexpr std::uint8_t kHighestRating = core::kHighestRating;
// Width at which the condensed name is stored in the player record.
constexpr std::size_t kNameWidth = 22;

struct HandAndPosition {
    std::uint8_t hand = 0;
    std::uint8_t position = 0;
};

// Codes from kZeb2RightHand upward carry hand 1 and the position in the remainder: 18 gives hand
// 1, position 2, while 3 gives hand 0, position 3.
HandAndPosition SplitPosition(std::uint8_t code) {
    if (code < kZeb2RightHand) return {0, code};
    return {1, static_cast<std::uint8_t>(code - kZeb2RightHand)};
}

// Positions up to core::kGoalie stand as they are; any higher code is replaced by goalie or centre
// as the caller's flag decides.
std::uint8_t ResolvePosition(std::uint8_t position, bool goalie) {
    if (position <= core::kGoalie) return position;
    return goalie ? core::kGoalie : core::kCentre;
}

// A case-sensitive prefix test; an empty prefix matches any text.
bool BeginsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin());
}

}  // namespace

std::uint8_t ConvertZeb2Rating(std::uint8_t value) {
    if (value == kZeb2NoValue) return 0;
    // The product is computed in int, so it cannot wrap in 8 bits: 3 gives 30, 1 gives 25, and 20
    // gives 200, which is clamped to kHighestRating.
    const int scaled = std::clamp(value * 10, int{kLowestRating}, int{kHighestRating});
    return static_cast<std::uint8_t>(scaled);
}

// Rating k of slot i goes to the k-th entry of core::kRatingFields, so the first kZeb2RatingsUsed
// entries of that table must follow the ZEB2 rating order.
void SetZeb2Ratings(core::PlayerRec& player, const core::Zeb2TeamRec& team, std::size_t i) {
    for (std::size_t k = 0; k < kZeb2RatingsUsed; ++k)
        player.*core::kRatingFields[k] = ConvertZeb2Rating(team.Ratings[k][i]);
}

std::string Zeb2PlayerName(const core::Zeb2TeamRec& team, std::size_t i) {
    return core::Condense(team.PlayerName[i]);
}

core::PlayerRec NewZeb2Player(const core::Zeb2TeamRec& team, std::size_t i) {
    core::PlayerRec player;
    player.Name = core::AsStored(Zeb2PlayerName(team, i), kNameWidth);
    player.Condition = 100;
    player.Height = 72;
    player.Age = 25;
    player.Weight = 175;
    player.Number = team.Jersey[i];
    const HandAndPosition split = SplitPosition(team.Position[i]);
    player.Hand = split.hand;
    // The ratings go in before the position, because the fallback reads the converted Defence.
    // That is 0 only for kZeb2NoValue, since every other value converts to at least kLowestRating.
    SetZeb2Ratings(player, team, i);
    player.Position = ResolvePosition(split.position, player.Defence == 0);
    player.Experience = 50;
    player.Leadership = 50;
    return player;
}

std::uint8_t Zeb2ProspectPosition(const core::Zeb2TeamRec& team, std::size_t i) {
    // The raw Defence byte is tested here, which picks goalie or centre in the same cases as
    // NewZeb2Player does.
    return ResolvePosition(SplitPosition(team.Position[i]).position,
                           team.Ratings[kDefenceRating][i] == kZeb2NoValue);
}

// taken_ holds one flag per record, all false at the start.
Zeb2Database::Zeb2Database(std::vector<core::PlayerDBRec> records)
    : records_(std::move(records)), taken_(records_.size(), false) {}

std::optional<std::size_t> Zeb2Database::Find(const std::string& name) const {
    std::optional<std::size_t> prefixMatch;
    for (std::size_t k = 0; k < records_.size(); ++k) {
        const std::string& stored = records_[k].Player.Name;
        // The scan stops at the first record without a player, so records after it are never
        // searched.
        if (!core::HoldsPlayer(records_[k].Player)) break;
        if (taken_[k]) continue;
        // An exact match on the condensed name returns at once, even after a prefix match was
        // seen; the prefix test uses the raw stored name.
        if (core::Condense(stored) == name) return k;
        if (!prefixMatch && BeginsWith(stored, name)) prefixMatch = k;
    }
    return prefixMatch;
}

const core::PlayerRec& Zeb2Database::Take(std::size_t i) {
    // at() throws std::out_of_range for an index past the table before any record is touched. The
    // flag keeps this entry from matching a second player.
    taken_.at(i) = true;
    records_[i].InLeague = core::kTrue16;
    return records_[i].Player;
}

}  // namespace tvk::season

// Players built for tests.
#include "support/Players.h"

namespace tvk::testing {

// Each entry of kRatingFields is a pointer to a member, assigned through `.*`; the cast to a byte
// wraps out-of-range values, so 300 stores 44.
void SetAllRatings(core::PlayerRec& player, int rating) {
    for (const core::RatingField field : core::kRatingFields)
        player.*field = static_cast<std::uint8_t>(rating);
}

core::PlayerRec RatedPlayer(const std::string& name, std::uint8_t position, int rating,
                            std::uint8_t status) {
    core::PlayerRec p;
    p.Name = name;
    p.Position = position;
    p.Status = status;
    p.Condition = 100;
    SetAllRatings(p, rating);
    return p;
}

}  // namespace tvk::testing

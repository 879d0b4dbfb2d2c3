// Players built for tests: every one of the thirteen ratings at one value.
#pragma once

#include <cstdint>
#include <string>

#include "core/LeagueCodes.h"

namespace tvk::testing {

// Sets each of the thirteen ratings to `rating` (the spare rating stays).
void SetAllRatings(core::PlayerRec& player, int rating);

// A healthy player named `name` (as given, not padded) of `position`, every rating at `rating`, in
// full condition, at roster level `status`; every other field as a new record has it.
core::PlayerRec RatedPlayer(const std::string& name, std::uint8_t position, int rating,
                            std::uint8_t status = core::kScratched);

}  // namespace tvk::testing

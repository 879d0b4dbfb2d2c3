// "Begin Entry Draft": a new draft list from a names file, the round-1 order, and the draft set
// going.
#pragma once

#include "core/LeagueState.h"
#include "platform/Random.h"
#include "platform/Ui.h"

namespace tvk::personnel {

// Asks whether to start, lets the user choose the names file (the dialog opens in the program
// folder, where the shipped draft class lies) and reads it whole. Only a file that holds names
// goes on: the draft list is replaced by its names, the draft is set to round 1, pick 1, the
// round-1 order is set (the lottery with `random` when the league uses it, else the priority
// order), the "Begin Entry Draft" item is disabled and DraftMode becomes 2. True when the draft
// window is to open. A No, a cancelled dialog, a file that cannot be read or holds no
// names, or a list that cannot be written change nothing (the last three say so).
[[nodiscard]] bool BeginEntryDraft(core::LeagueState& state, platform::Ui& ui,
                                   platform::Random& random);

}  // namespace tvk::personnel

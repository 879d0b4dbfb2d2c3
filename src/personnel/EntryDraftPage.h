// EntryDraft.html: the picks made round by round, the picks still to come with the teams that hold
// them, and the names not yet drafted.
#pragma once

#include <string>
#include <vector>

#include "core/LeagueState.h"
#include "core/records/DraftListRec.h"
#include "personnel/DraftOrder.h"
#include "platform/Ui.h"

namespace tvk::personnel {

// The page's lines from the draft list and the pick tables the draft window holds.
std::vector<std::string> EntryDraftPage(const core::LeagueState& state, const PickTables& tables,
                                        const std::vector<core::DraftListRec>& list);

// OutputEntryDraft: the page of the draft-list working copy written into TRANSFER.
void OutputEntryDraft(const core::LeagueState& state, platform::Ui& ui, const PickTables& tables);

}  // namespace tvk::personnel

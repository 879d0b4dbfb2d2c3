// The entry draft in the draft window: the pick tables the window holds while it is open, the team
// on the clock, and one pick after another until the last round is done.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/LeagueState.h"
#include "personnel/DraftOrder.h"
#include "platform/Ui.h"

namespace tvk::personnel {

enum class PickOutcome {
    NotMade,        // nothing changed: no team on the clock, a full prospect list, a file error
    Made,           // the pick is made and the next team is on the clock
    DraftComplete,  // the last pick: the draft is wound up and the tables written back
};

class EntryDraft {
public:
    EntryDraft(core::LeagueState& state, platform::Ui& ui);

    // The window opens: the pick tables are read and the current pick located.
    void Load();

    // NextPick: the holder of the league's current pick goes on the clock. When no team holds it
    // the window says so and no team is on the clock.
    void NextPick();
    bool OnTheClock() const { return held_.has_value(); }
    // PickTeam, PickTraded, PickFromTeam and PickEntry of the current pick (on the clock only).
    std::uint8_t PickTeam() const { return held_->holder; }
    bool PickTraded() const { return held_->team != held_->holder; }
    std::uint8_t PickFromTeam() const { return held_->team; }
    std::size_t PickEntry() const { return held_->entry; }

    // The window's texts: its caption and the pick labels lblTeam (next pick), Label4 (owned by),
    // Label7 (overall) and Label8 (pick within the round).
    std::string Caption() const;
    const std::string& NextPickLabel() const { return nextPickLabel_; }
    const std::string& OwnerLabel() const { return ownerLabel_; }
    std::string OverallLabel() const;
    std::string PickInRoundLabel() const;

    // DraftPick with draft-list record `record`, named `name`: the team on the clock drafts him
    // onto its roster (a database player, when it has room) or its prospect list.
    PickOutcome DraftPick(std::size_t record, const std::string& name);

    const PickTables& Tables() const { return tables_; }

    // The window closes: the tables go back to the working copy, each sorted. Only the first call
    // writes.
    void WriteBack();

    // For a draft that stands past its last pick while marked in progress: reads the tables and
    // winds the draft up as its last pick does. False, with nothing done, while a pick is to come.
    bool EndPastLastPick();

private:
    bool PlaceDrafted(const std::string& name, std::size_t& record);
    void RecordPick(std::size_t record);
    void Complete();

    core::LeagueState& state_;
    platform::Ui& ui_;
    PickTables tables_;
    std::optional<HeldPick> held_;
    std::string nextPickLabel_;
    std::string ownerLabel_;
    bool written_ = false;
};

// Continue Entry Draft after its question: true when the draft window has nothing to open on.
// A draft past its last pick but still marked in progress (a league saved so, or one whose rounds
// were cut during the draft) is ended as its last pick ends it; with no draft in progress there
// is nothing to continue. Either way the item is disabled. False: the window opens on the draft.
bool ContinueEndsDraft(core::LeagueState& state, platform::Ui& ui);

}  // namespace tvk::personnel

// The prospect window's logic: one team's prospect list shown, a name added into a free entry, a
// prospect deleted, and a prospect activated through the match window. Every change is written to
// the working copies at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/LeagueState.h"
#include "platform/Ui.h"

namespace tvk::personnel {

struct ProspectEntry {
    std::string text;  // the name as stored, 22 characters
    std::size_t slot = 0;
};

class ProspectList {
public:
    ProspectList(core::LeagueState& state, platform::Ui& ui);

    // The window opens: the first team is chosen and its prospects listed.
    void Load();
    // The league's team names as stored, team index order.
    std::vector<std::string> TeamNames() const;
    std::uint8_t Team() const { return team_; }

    // ListProspects for `team`: read into roster slot 0 and listed, slot by slot.
    void ChooseTeam(std::uint8_t team);
    const std::vector<ProspectEntry>& Entries() const { return entries_; }

    // Add: a name into the chosen team's first free entry, which keeps its other fields. A full
    // list is refused before the name is asked; an empty answer adds nothing.
    void Add();
    // Delete the entry at `row` of the list (no question): its name is emptied.
    void Delete(std::size_t row);

    // Activate the entry at `row`: sets ActivatingProspect, CurrentProspect and CurrentTeam for
    // the match window and gives the prospect's stored name; nullopt for no entry.
    std::optional<std::string> BeginActivate(std::size_t row);
    // The match window has closed, whatever the user did there: the team is written back and
    // listed again.
    void EndActivate();

    bool Changed() const { return changed_; }
    // The window closes: the league counts as changed when the list was.
    void Close();

private:
    void SaveAndList();

    core::LeagueState& state_;
    platform::Ui& ui_;
    std::uint8_t team_ = 0;
    std::vector<ProspectEntry> entries_;
    bool changed_ = false;
};

}  // namespace tvk::personnel

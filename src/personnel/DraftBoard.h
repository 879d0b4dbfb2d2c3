// The draft window's logic in its four modes (DraftMode 1 unassigned players, 2 entry draft, 3
// expansion draft, 4 free agents): what it lists and shows, its buttons, the random bulk
// assignment, and what happens when it closes. The window renders this and passes clicks on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/LeagueState.h"
#include "personnel/EntryDraft.h"
#include "personnel/MoveSteps.h"
#include "platform/Random.h"
#include "platform/Ui.h"

namespace tvk::personnel {

// One list entry: its text and its key (mode 1 the database record, mode 2 the draft-list record,
// mode 3 its index in the list, mode 4 its index when the window opened; in the team list the
// team index).
struct BoardEntry {
    std::string text;
    std::size_t key = 0;
};

class DraftBoard {
public:
    DraftBoard(core::LeagueState& state, platform::Ui& ui, platform::Random& random);

    // The window opens in the mode that DraftMode holds.
    void Load();
    std::uint8_t Mode() const { return mode_; }

    std::string Caption() const;
    const std::string& TeamsHeading() const { return teamsHeading_; }      // Label1
    const std::string& PlayersHeading() const { return playersHeading_; }  // Label2
    bool TeamListShown() const { return mode_ != 2; }
    bool DeleteShown() const { return mode_ == 1; }
    bool PickLabelsShown() const { return mode_ == 2; }
    // False in the entry draft while no team is on the clock: no pick is offered then.
    bool PickOffered() const { return mode_ != 2 || draft_.OnTheClock(); }
    const EntryDraft& Draft() const { return draft_; }

    const std::vector<BoardEntry>& TeamEntries() const { return teams_; }
    const std::vector<BoardEntry>& PlayerEntries() const { return players_; }
    // The selected rows; -1 = none.
    int TeamRow() const { return teamRow_; }
    int PlayerRow() const { return playerRow_; }
    void SelectTeam(int row);
    void SelectPlayer(int row);
    const std::string& NumRandoms() const { return numRandoms_; }
    void SetNumRandoms(std::string text) { numRandoms_ = std::move(text); }

    // "Add to Team": the mode's action on the selected player, then the selection restored.
    void Add();
    // A double click in the player list: the action in modes 1 and 2, without the restore.
    void DoubleClick();
    // "Delete" (mode 1): the selected player leaves the database after a question.
    void Delete();
    // "Output": the mode's page.
    void Output();
    // "Add Random": up to NumRandoms (at most 25) random players through the mode's action.
    void AddRandom();
    // The prospect window opened from here has closed.
    void AfterProspects();

    // The window closes (Exit, the close box, or the last pick of the entry draft): in mode 2 the
    // pick tables go back to their working copy. Only the first call acts.
    void Close();
    bool Closed() const { return closed_; }

private:
    void Act();
    void ActUnassigned(const BoardEntry& player);
    void ActEntryDraft(const BoardEntry& player);
    void ActExpansion(const BoardEntry& player);
    void ActFreeAgent(const BoardEntry& player);
    void ListUnassigned();
    void ListUndrafted();
    void ListExposed();
    void ListAllTeams();
    void RemovePlayer(int row);
    int RestoreIndex() const;
    void SelectRestored(int index);
    bool TeamSelected() const;
    std::uint8_t SelectedTeam() const;

    core::LeagueState& state_;
    platform::Ui& ui_;
    platform::Random& random_;
    std::uint8_t mode_ = 0;
    std::string teamsHeading_ = "Teams";
    std::string playersHeading_ = "Unassigned Players";
    std::string caption_;
    std::vector<BoardEntry> teams_;
    std::vector<BoardEntry> players_;
    int teamRow_ = -1;
    int playerRow_ = -1;
    std::string numRandoms_ = "20";
    EntryDraft draft_;
    std::vector<PlayerAt> placed_;  // modes 3 and 4: where the player of each key stands
    bool bulkRun_ = false;
    std::string bulkText_;
    bool closed_ = false;
};

}  // namespace tvk::personnel

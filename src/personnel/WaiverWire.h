// The waiver wire behind the Waivers window: the teams in priority order, the players a team may
// claim, claims and recalls with their fee and news line, editing the priority order, and copying
// it into the draft order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/LeagueState.h"
#include "core/records/WaiverRec.h"
#include "platform/Clock.h"
#include "platform/Ui.h"

namespace tvk::personnel {

inline constexpr std::uint8_t kNoTeamPicked = 255;

struct WaivedEntry {
    std::size_t record = 0;  // the waiver record number
    std::string name;        // the name as stored
};

class WaiverWire {
public:
    WaiverWire(core::LeagueState& state, platform::Ui& ui, const platform::Clock& clock);

    // The window loads: old claims are finalised (UpdateWaivers), the teams are listed in the
    // priority file's order and the first team's players listed. A priority file that does not
    // hold every team of the league once is first rebuilt in team order.
    void Load();

    // The teams in the list, top first (while editing, without the picked team).
    const std::vector<std::uint8_t>& Rows() const { return rows_; }
    // The team whose claimable players are listed (the selected row outside editing).
    std::optional<std::uint8_t> ListedTeam() const { return listed_; }
    const std::vector<WaivedEntry>& Players() const { return players_; }
    bool ClaimEnabled() const { return !players_.empty() && !editing_; }

    // ListWaived: the records `team` may claim; records that are free or older than five days
    // are emptied on the way.
    void ListWaived(std::uint8_t team);

    // A click on row `row` of the team list: lists that team's players, or while editing takes
    // the row's team out or puts the picked team back above the row.
    void ClickTeamRow(std::size_t row);

    // Recall Player is enabled for entry `entry` when the listed team placed the player and may
    // still claim him.
    bool RecallAllowed(std::size_t entry) const;

    // Claim Player and Recall Player for the listed team and entry `entry`.
    void Claim(std::size_t entry);
    void Recall(std::size_t entry);

    // Set Priority / Save Priority.
    void StartPriorityEdit();
    void EndPriorityEdit();
    bool Editing() const { return editing_; }
    std::uint8_t PickedTeam() const { return picked_; }

    // Set Draft Order: each listed team's Priority becomes its row.
    void SetDraftOrder();

private:
    core::WaiverRec ReadRecord(std::size_t n) const;
    bool WriteRecord(std::size_t n, const core::WaiverRec& rec);
    bool InLeague(std::uint8_t team) const { return team < state_.League.NumTeams; }
    // False (after a message, and with the record emptied) when the holding team no longer has
    // the player at the record's place; loads the holder into slot `slot`.
    bool HolderStillHasHim(std::size_t n, const core::WaiverRec& rec, std::uint8_t slot);
    void Cancel(std::size_t n, const core::WaiverRec& rec, const std::string& why);
    void Report(const std::string& text);
    void Relist();

    core::LeagueState& state_;
    platform::Ui& ui_;
    const platform::Clock& clock_;
    std::vector<std::uint8_t> rows_;
    std::optional<std::uint8_t> listed_;
    std::vector<WaivedEntry> players_;
    bool editing_ = false;
    std::uint8_t picked_ = kNoTeamPicked;
};

}  // namespace tvk::personnel

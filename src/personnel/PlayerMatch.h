// The player-database match window's logic: the database players on no roster, and the two ways
// a player joins the team in roster slot 0 from there: a database player taken whole, or a new
// player made by hand and completed on his card.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/LeagueState.h"
#include "core/records/PlayerRec.h"
#include "platform/Ui.h"

namespace tvk::personnel {

struct MatchEntry {
    std::size_t record = 0;  // the database record number
    std::string text;        // the name as stored, trailing blanks included
    core::PlayerRec player;
};

// Every record of the database `drs` whose player is on no roster, in file order. Free records
// (no name) are not players and are left out.
std::vector<MatchEntry> MatchList(const std::filesystem::path& drs);

class PlayerMatch {
public:
    PlayerMatch(core::LeagueState& state, platform::Ui& ui);

    // The window loads: the list is read from the database working copy.
    void Load();
    const std::vector<MatchEntry>& Entries() const { return entries_; }

    // The first entry whose text equals the name (all 22 characters as stored); nullopt when none
    // does.
    std::optional<std::size_t> FindEntry(const std::string& storedName) const;

    // Use Selected (or a double click) with the chosen entry, if any. True when the player has
    // joined the team and the window is to close; the roster messages leave it open. While a
    // prospect is being activated his entry of the team's prospect list is freed.
    bool UseSelected(std::optional<std::size_t> entry);

    // Manual Create: a new player in the first empty place, completed on his card (`openCard`,
    // shown with CurrentPlayer set to him). True when he has joined the team. While a prospect is
    // being activated the player takes the prospect's name and the prospect's entry is freed;
    // otherwise the user names him.
    bool ManualCreate(const std::function<void()>& openCard);

private:
    void Announce(const core::PlayerRec& player);
    void FreeProspect();

    core::LeagueState& state_;
    platform::Ui& ui_;
    std::vector<MatchEntry> entries_;
};

// The lowest jersey number, from 0 on, that no named place of roster slot Tm carries.
std::uint8_t LowestFreeNumber(const core::LeagueState& state, std::uint8_t Tm);

}  // namespace tvk::personnel

// The game roster window's logic: slot 0's players on their working roster levels (game roster,
// scratches, farm), the moves between the levels, Auto, adding a player, the expansion protection,
// the two editable ratings of the detail row and the way out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/LeagueCodes.h"
#include "core/LeagueState.h"
#include "platform/Clock.h"
#include "platform/Ui.h"
#include "team/TeamState.h"

namespace tvk::team {

// The lists, indexed by the roster level they show: 0 farm, 1 scratches, 2 game roster.
inline constexpr std::size_t kRosterLists = 3;
inline constexpr int kMaxProPlayers = 25;

struct RosterEntry {
    std::uint8_t place = 0;
    std::string text;  // the name as stored, with a leading "*" when the protection view marks it
};

// What the window counts of a roster slot on given working statuses, and its Exit checks: the
// players of the places that hold one whose release is not pending.
struct GameRosterCounts {
    int dressed = 0;                                       // roster level 2
    std::array<int, core::kPositionCount> dressedByPos{};  // of them, by position code
    int pro = 0;  // roster level 1 or 2, holdouts not counted
    // The complete game roster: exactly 20 dressed, at least 3 centres, 3 left wings, 3 right
    // wings and 6 defencemen, and exactly 2 goalies.
    bool Complete() const;
};
GameRosterCounts CountGameRoster(const core::RosterSlot& players, const StatusBlock& statuses);
// The same for statuses as they would be stored, counted as the window counts them on opening: an
// injured player among the scratches (OpeningWorkingStatus).
GameRosterCounts CountStoredRoster(const core::RosterSlot& players, const StatusBlock& stored);
// True when the players' stored game roster (counted as the window counts it on opening) is not a
// complete one in a way the automatic roster must mend before a game: more than 20 dressed, more
// than 2 goalies, no goalie while a healthy one is not dressed, or fewer dressed (in all, or at a
// position) than the rule asks even counting the healthy players on the scratches, while a
// healthy, unsuspended farm player could fill the gap. A gap the scratches cover is one the games
// leave (a suspended player goes to the scratches and the lines stay valid), and a roster the
// automatic roster made where players are missing passes: both are played as they stand. Reads
// only.
bool RosterNeedsCompleting(const core::RosterSlot& players);

// What is wrong with counts that are not complete, in words, for a message: the dressed players by
// position and the rule they miss.
std::string IncompleteRosterText(const GameRosterCounts& counts);

// The move buttons, by their index.
enum class RosterMove { Scratch = 0, Dress = 1, ToFarm = 2, ToPros = 3 };

class GameRoster {
public:
    GameRoster(core::LeagueState& state, TeamState& team, platform::Ui& ui,
               const platform::Clock& clock);

    // The window opens: the working statuses are built (injured players settled) and listed.
    void Load();
    // Refills the lists and the status line from slot 0 and the working statuses.
    void ListPlayers();

    std::string Title() const;    // "Roster of the " and the team's name
    bool AddPlayerShown() const;  // hidden for the team-manager editions' programs
    const std::vector<RosterEntry>& List(std::size_t level) const { return lists_[level]; }
    const std::string& StatusLine() const { return statusLine_; }
    bool RosterComplete() const { return counts_.Complete(); }
    int ProCount() const { return counts_.pro; }
    int DressedByPos(std::uint8_t position) const { return counts_.dressedByPos[position]; }
    bool Changed() const { return rosterChanged_; }

    // The position toggles and the protection view: each change refills the lists.
    void SetPositionShown(std::uint8_t position, bool shown);
    bool PositionShown(std::uint8_t position) const { return positionShown_[position]; }
    void SetProtectionView(bool on);
    bool ProtectionView() const { return protectionView_; }

    // A move button on the given places of its source list, in list order. Refusals are told one
    // by one; "Roster is full" ends the move.
    void Move(RosterMove move, const std::vector<std::uint8_t>& places);
    // Auto: the automatic roster, or the list of what the organisation lacks.
    void Auto();

    // Add Player: sets CurrentPlayer and ActivatingProspect for the match window and gives the
    // caption of its heading; EndAdd runs when that window has closed.
    std::string BeginAdd();
    void EndAdd();

    // A click on an entry: its player becomes CurrentPlayer.
    void Select(std::uint8_t place);
    // Enter in rating box `index` (0-12) for CurrentPlayer: a value from 15 to below 100 becomes
    // the rating (whole part). False when nothing changed.
    bool EnterRating(std::size_t index, std::string_view text);
    // The player card on CurrentPlayer has closed.
    void AfterCard();
    // A double-click in the protection view. False when the limits refuse the protection.
    bool ToggleProtection(std::uint8_t place);

    // Exit: asks whether to keep the changes and writes them on Yes. The window then closes.
    void Exit();
    // The close box: the changes are dropped, with a word when there were any.
    void CloseBox();

private:
    void Count();

    core::LeagueState& state_;
    TeamState& team_;
    platform::Ui& ui_;
    const platform::Clock& clock_;
    std::array<std::vector<RosterEntry>, kRosterLists> lists_;
    GameRosterCounts counts_;
    std::array<bool, core::kPositionCount> positionShown_{true, true, true, true, true};
    bool rosterChanged_ = false;
    bool protectionView_ = false;
    std::string statusLine_;
    std::optional<std::uint8_t> addPlace_;  // the first empty place when Add began
};

// The first empty place of roster slot Tm (0-49), or nothing when all 50 are named.
std::optional<std::uint8_t> FirstEmptyPlace(const core::LeagueState& state, std::uint8_t Tm);

// For every place of roster slot Tm whose stored status is below dressed (empty places included),
// every line slot of Teams(CurrentTeam) that holds it becomes empty, and the lines are marked not
// valid when a slot was emptied. True when one was.
bool ClearUndressedFromLines(core::LeagueState& state, std::uint8_t Tm);

// A player who has just joined a team from outside: on the farm when healthy, on the pro roster
// not dressed when injured (with a condition below 10 raised to 100), as ResetFlags leaves a farm
// player.
void SettleNewPlayer(core::PlayerRec& player);

}  // namespace tvk::team

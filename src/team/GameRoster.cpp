// The game roster window's logic: listing, moves, Auto, Add, protection, ratings and Exit.
#include "team/GameRoster.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "core/NameText.h"
#include "platform/Text.h"
#include "team/AutoRoster.h"
#include "team/RosterTransfer.h"
#include "team/TeamSave.h"

namespace tvk::team {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

// A ReleasePending value of 1 drops the player from the lists and from every count made through
// Listed.
constexpr std::uint8_t kReleaseAsked = 1;
constexpr int kFullGameRoster = 20;
constexpr int kGoaliesDressed = 2;
// The least players of each position a complete game roster dresses (goalies: exactly these).
constexpr std::array<std::pair<std::uint8_t, int>, core::kPositionCount> kDressedMinimums{{
    {core::kCentre, 3},
    {core::kLeftWing, 3},
    {core::kRightWing, 3},
    {core::kDefenceman, 6},
    {core::kGoalie, kGoaliesDressed},
}};
// Names are cut or padded to 22 bytes so every list entry has the same width.
constexpr std::size_t kNameWidth = 22;
// Programs whose ExeName starts with these letters hide the Add Player button.
constexpr std::string_view kTeamManagerExePrefix = "qu";

bool Listed(const core::PlayerRec& player) {
    return core::HoldsPlayer(player) && player.ReleasePending != kReleaseAsked;
}

bool IsSuspended(const core::PlayerRec& player) {
    return player.Suspension != 0;
}

// A sorted list box orders its entries by text without regard to case.
bool ListOrder(const RosterEntry& a, const RosterEntry& b) {
    return core::ListsBefore(a.text, b.text);
}

// The protection groups: forwards, defencemen, goalies.
enum Group { kForwards = 0, kDefence = 1, kGoalies = 2 };

// Every code other than goalie and defenceman, out-of-range codes included, counts as a forward.
Group GroupOf(std::uint8_t position) {
    if (position == core::kGoalie) return kGoalies;
    if (position == core::kDefenceman) return kDefence;
    return kForwards;
}

// The protection limits for the counts of protected players: they admit one goalie with 10
// forwards and 5 defencemen or 9 and 6, or two goalies with 8 and 3 or 7 and 4.
std::array<int, 3> ProtectionLimits(const std::array<int, 3>& n) {
    std::array<int, 3> limit{10, 6, 2};
    if (n[kDefence] >= 6) {
        limit[kForwards] = 9;
        limit[kGoalies] = 1;
    }
    if (n[kForwards] >= 10) {
        limit[kDefence] = 5;
        limit[kGoalies] = 1;
    }
    if (n[kDefence] >= 5) limit[kGoalies] = 1;
    if (n[kForwards] >= 9) limit[kGoalies] = 1;
    if (n[kGoalies] == 2) {
        limit[kForwards] = 8;
        limit[kDefence] = 4;
        if (n[kDefence] >= 4) limit[kForwards] = 7;
        if (n[kForwards] >= 8) limit[kDefence] = 3;
    }
    return limit;
}

std::string CountLine(int count, const std::string& what) {
    // Each line ends with a carriage return, which is the line break the message boxes use.
    return "- only " + std::to_string(count) + what + "\r";
}

}  // namespace

std::optional<std::uint8_t> FirstEmptyPlace(const core::LeagueState& state, std::uint8_t Tm) {
    for (std::size_t i = 0; i < core::kTeamPlaces; ++i)
        if (!core::HoldsPlayer(state.RosterBuffer[Tm][i])) return static_cast<std::uint8_t>(i);
    return std::nullopt;
}

void SettleNewPlayer(core::PlayerRec& player) {
    // A healthy newcomer's status is replaced whole by the farm code.
    if (!core::IsInjured(player.Status)) {
        player.Status = core::kFarm;
        return;
    }
    // An injured newcomer keeps his injury and only his roster level changes to the scratches.
    player.Status = core::WithRosterLevel(player.Status, core::kScratched);
    if (player.Condition < 10) player.Condition = 100;
}

bool GameRosterCounts::Complete() const {
    // Exactly 20 dressed and exactly 2 goalies are checked first; the loop below then checks the
    // least count of each position, and the goalie entry there is already met.
    if (dressed != kFullGameRoster || dressedByPos[core::kGoalie] != kGoaliesDressed) return false;
    for (const auto& [position, least] : kDressedMinimums)
        if (dressedByPos[position] < least) return false;
    return true;
}

// The roster level comes from the given statuses, not from the players' stored Status, so the
// window can count its unsaved working copy.
GameRosterCounts CountGameRoster(const core::RosterSlot& players, const StatusBlock& statuses) {
    GameRosterCounts counts;
    for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
        const core::PlayerRec& player = players[i];
        if (!Listed(player)) continue;
        const std::uint8_t level = core::RosterLevel(statuses[i]);
        // A holdout counts as pro only when he is not on the farm, and is never counted when he
        // is.
        if (level != core::kFarm && player.Suspension != core::kHoldout) ++counts.pro;
        // A dressed player with a position code outside the known range counts toward pro but
        // toward neither dressed total.
        if (level == core::kDressed && player.Position < core::kPositionCount) {
            ++counts.dressedByPos[player.Position];
            ++counts.dressed;
        }
    }
    return counts;
}

GameRosterCounts CountStoredRoster(const core::RosterSlot& players, const StatusBlock& stored) {
    StatusBlock working{};
    for (std::size_t i = 0; i < core::kTeamPlaces; ++i)
        working[i] = OpeningWorkingStatus(stored[i]);
    return CountGameRoster(players, working);
}

bool RosterNeedsCompleting(const core::RosterSlot& players) {
    GameRosterCounts counts;
    // By position: the healthy players on the scratches, and the healthy, unsuspended players on
    // the farm, who could fill a gap that the scratches cannot.
    std::array<int, core::kPositionCount> scratched{}, farm{};
    int freeGoalies = 0;  // healthy, unsuspended and not dressed
    for (const core::PlayerRec& player : players) {
        // Players with unknown position codes fill no place and are skipped.
        if (!Listed(player) || player.Position >= core::kPositionCount) continue;
        const std::uint8_t level = core::RosterLevel(OpeningWorkingStatus(player.Status));
        if (level == core::kDressed) {
            ++counts.dressed;
            ++counts.dressedByPos[player.Position];
            continue;
        }
        // Undressed injured players can fill nothing, so they are counted nowhere.
        if (core::IsInjured(player.Status)) continue;
        // Healthy, unsuspended goalies who are not dressed count here whether they are on the
        // scratches or on the farm.
        if (player.Position == core::kGoalie && !IsSuspended(player)) ++freeGoalies;
        // Scratches are counted whether suspended or not; only the farm count requires an
        // unsuspended player.
        if (level == core::kScratched)
            ++scratched[player.Position];
        else if (!IsSuspended(player))
            ++farm[player.Position];
    }
    const auto& n = counts.dressedByPos;
    // Too many dressed players or goalies always needs mending, whatever the reserves.
    if (counts.dressed > kFullGameRoster || n[core::kGoalie] > kGoaliesDressed) return true;
    // No dressed goalie needs mending only when a free goalie can be dressed.
    if (n[core::kGoalie] == 0 && freeGoalies > 0) return true;
    const auto sum = [](const std::array<int, core::kPositionCount>& a) {
        return std::accumulate(a.begin(), a.end(), 0);
    };
    // A gap the healthy scratches cover is one the games may have left (a suspended player goes to
    // the scratches and the lines stay valid); one only the farm can fill is not.
    const auto farmGap = [](int dressed, int needed, int onScratches, int onFarm) {
        return dressed + onScratches < needed && onFarm > 0;
    };
    // A farm goalie fills the roster only in a goalie's place.
    const int farmFillers =
        sum(farm) - (n[core::kGoalie] < kGoaliesDressed ? 0 : farm[core::kGoalie]);
    // Example: 19 dressed with 5 D, one healthy scratched forward and one farm D: the total passes
    // (19 + 1 = 20), but the D check below fails (5 + 0 < 6 with one farm D), so the result is
    // true.
    if (farmGap(counts.dressed, kFullGameRoster, sum(scratched), farmFillers)) return true;
    for (const auto& [position, needed] : kDressedMinimums)
        if (farmGap(n[position], needed, scratched[position], farm[position])) return true;
    return false;
}

std::string IncompleteRosterText(const GameRosterCounts& counts) {
    const auto& n = counts.dressedByPos;
    return std::to_string(counts.dressed) + " players dressed (" +
           std::to_string(n[core::kCentre]) + " C, " + std::to_string(n[core::kLeftWing]) +
           " LW, " + std::to_string(n[core::kRightWing]) + " RW, " +
           std::to_string(n[core::kDefenceman]) + " D, " + std::to_string(n[core::kGoalie]) +
           " G); a game roster is 20 players: at least 3 C, 3 LW, 3 RW and 6 D, and 2 G";
}

// Only references are kept, so the state, team, ui and clock must outlive the window.
GameRoster::GameRoster(core::LeagueState& state, TeamState& team, platform::Ui& ui,
                       const platform::Clock& clock)
    : state_(state), team_(team), ui_(ui), clock_(clock) {}

void GameRoster::Load() {
    // ResetFlags runs on slot 0 before listing, so the first counts already use the working
    // statuses built for this opening.
    ResetFlags(state_, team_, 0);
    ListPlayers();
    // Listing does not mark a change; the flag is cleared after it so that opening the window
    // alone asks nothing on Exit.
    rosterChanged_ = false;
}

std::string GameRoster::Title() const {
    return "Roster of the " + state_.Teams[state_.CurrentTeam].Name;
}

bool GameRoster::AddPlayerShown() const {
    return !std::string_view(state_.ExeName).starts_with(kTeamManagerExePrefix);
}

void GameRoster::Count() {
    // Counts always use slot 0 and the working statuses, never the stored ones.
    counts_ = CountGameRoster(state_.RosterBuffer[0], team_.WorkingStatus);
}

void GameRoster::ListPlayers() {
    for (auto& list : lists_) list.clear();
    Count();
    for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
        const core::PlayerRec& player = state_.RosterBuffer[0][i];
        if (!Listed(player)) continue;
        // Dividing the working roster level by kScratched gives the list index; a level that gives
        // 3 or more is not listed.
        const std::size_t level = core::RosterLevel(team_.WorkingStatus[i]) / core::kScratched;
        if (level >= kRosterLists || player.Position >= core::kPositionCount ||
            !positionShown_[player.Position])
            continue;
        const bool marked =
            protectionView_ && (player.Protected != core::kFalse16 || player.Rookie != 0);
        lists_[level].push_back({static_cast<std::uint8_t>(i),
                                 (marked ? "*" : "") + core::AsStored(player.Name, kNameWidth)});
    }
    // The stable sort keeps place order among equal names.
    for (auto& list : lists_) std::stable_sort(list.begin(), list.end(), ListOrder);
    statusLine_ =
        counts_.Complete() ? "Roster Complete" : std::to_string(counts_.dressed) + " Total Players";
}

void GameRoster::SetPositionShown(std::uint8_t position, bool shown) {
    if (position >= core::kPositionCount) return;
    positionShown_[position] = shown;
    ListPlayers();
}

void GameRoster::SetProtectionView(bool on) {
    protectionView_ = on;
    ListPlayers();
}

void GameRoster::Move(RosterMove move, const std::vector<std::uint8_t>& places) {
    // The roster level a move takes a player from, and the one it takes him to.
    const std::uint8_t from = move == RosterMove::Scratch  ? core::kDressed
                              : move == RosterMove::ToPros ? core::kFarm
                                                           : core::kScratched;
    const std::uint8_t to = move == RosterMove::Dress    ? core::kDressed
                            : move == RosterMove::ToFarm ? core::kFarm
                                                         : core::kScratched;
    for (std::uint8_t place : places) {
        // A place that is out of range or not at the move's source level is skipped without a
        // message.
        if (place >= core::kTeamPlaces || core::RosterLevel(team_.WorkingStatus[place]) != from)
            continue;
        const core::PlayerRec& player = state_.RosterBuffer[0][place];
        // Injury is read from the working status, suspension from the player record.
        const bool unavailable = core::IsInjured(team_.WorkingStatus[place]) || IsSuspended(player);
        if (move == RosterMove::Dress && unavailable) {
            ui_.MessageBox(core::Condense(player.Name) + " is unavailable");
            continue;
        }
        if (move == RosterMove::ToFarm && unavailable) {
            ui_.MessageBox(core::Condense(player.Name) + " cannot be sent to farm");
            continue;
        }
        if (move == RosterMove::ToPros) {
            // The pros are recounted before each player because earlier promotions in the same
            // call have already raised the count; at 25 the remaining places are left alone, while
            // the moves already made stay.
            Count();
            if (counts_.pro >= kMaxProPlayers) {
                ui_.MessageBox("Roster is full", "Set Roster", MsgIcon::Critical);
                break;
            }
        }
        team_.WorkingStatus[place] = core::WithRosterLevel(team_.WorkingStatus[place], to);
    }
    // The flag is set even when every place was refused or skipped.
    rosterChanged_ = true;
    ListPlayers();
}

void GameRoster::Auto() {
    std::array<int, core::kPositionCount> byPos{};
    int total = 0;
    // The availability check counts every held place, including players whose release is pending,
    // at any roster level.
    for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
        const core::PlayerRec& player = state_.RosterBuffer[0][i];
        if (!core::HoldsPlayer(player)) continue;
        ++total;
        if (player.Position < core::kPositionCount) ++byPos[player.Position];
    }
    std::string lines;
    if (total < kFullGameRoster) lines += CountLine(total, " of 20 players available");
    if (byPos[core::kCentre] < 3)
        lines += CountLine(byPos[core::kCentre], " of the 3 required Centres available");
    if (byPos[core::kLeftWing] < 3)
        lines += CountLine(byPos[core::kLeftWing], " of the 3 required Left Wingers available");
    if (byPos[core::kRightWing] < 3)
        lines += CountLine(byPos[core::kRightWing], " of the 3 required Right Wingers available");
    if (byPos[core::kDefenceman] < 5)
        lines += CountLine(byPos[core::kDefenceman], " of 5 required Defencemen available");
    if (byPos[core::kGoalie] < 2)
        lines += CountLine(byPos[core::kGoalie], " of 2 required Goaltenders available");
    if (!lines.empty()) {
        ui_.MessageBox("Not enough players:\r" + lines, "Auto Roster", MsgIcon::Information);
        return;
    }
    (void)AutoRoster(state_, team_, ui_, clock_, 0, 0);  // without a save it cannot fail
    // Condition 0 leaves the new roster in WorkingStatus only; listing shows it, and it is written
    // only through Exit.
    ListPlayers();
    rosterChanged_ = true;
}

std::string GameRoster::BeginAdd() {
    // 99 is not a roster place (places run 0-49), so EnterRating and AfterCard do nothing while it
    // stands.
    state_.CurrentPlayer = 99;
    state_.ActivatingProspect = false;
    // The free place is taken before the match window opens, because the newcomer is expected to
    // land there.
    addPlace_ = FirstEmptyPlace(state_, 0);
    return "Add player to " + state_.Teams[state_.CurrentTeam].Name;
}

void GameRoster::EndAdd() {
    // The newcomer took the first empty place; his working statuses follow his settled status,
    // so that keeping the changes or not leaves him the same.
    if (addPlace_ && core::HoldsPlayer(state_.RosterBuffer[0][*addPlace_])) {
        core::PlayerRec& player = state_.RosterBuffer[0][*addPlace_];
        SettleNewPlayer(player);
        team_.WorkingStatus[*addPlace_] = player.Status;
        team_.OriginalStatus[*addPlace_] = player.Status;
    }
    // The team is saved whether or not a player arrived.
    addPlace_.reset();
    (void)SaveTeamOrTell(state_, ui_, state_.CurrentTeam, 0);
    ListPlayers();
    rosterChanged_ = true;
}

void GameRoster::Select(std::uint8_t place) {
    state_.CurrentPlayer = place;
}

bool GameRoster::EnterRating(std::size_t index, std::string_view text) {
    const std::uint8_t place = state_.CurrentPlayer;
    // The place check also rejects the 99 left by BeginAdd.
    if (index >= core::kRatingCount || place >= core::kTeamPlaces) return false;
    const double value = platform::ReadNumber(text);
    // Example: "72.9" passes and is stored as 72; "14" and "100" are refused and the rating stays
    // as it was.
    if (value < 15 || value >= 100) return false;
    state_.RosterBuffer[0][place].*core::kRatingFields[index] =
        static_cast<std::uint8_t>(platform::Int(value));
    rosterChanged_ = true;
    return true;
}

void GameRoster::AfterCard() {
    const std::uint8_t place = state_.CurrentPlayer;
    if (place >= core::kTeamPlaces) return;
    // A player whose release was asked on the card leaves the lists, so they are refilled and the
    // change is noted.
    if (state_.RosterBuffer[0][place].ReleasePending == kReleaseAsked) {
        ListPlayers();
        rosterChanged_ = true;
    }
    // Whatever the card did, the working status takes the player's stored status.
    team_.WorkingStatus[place] = state_.RosterBuffer[0][place].Status;
}

bool GameRoster::ToggleProtection(std::uint8_t place) {
    if (place >= core::kTeamPlaces) return false;
    core::PlayerRec& player = state_.RosterBuffer[0][place];
    // An empty place cannot be protected.
    if (!core::HoldsPlayer(player)) return false;
    if (player.Protected == core::kFalse16) {
        std::array<int, 3> protectedCount{};
        // Protected players are counted across all 50 places before the limits are taken from
        // these counts.
        for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
            const core::PlayerRec& p = state_.RosterBuffer[0][i];
            if (p.Protected != core::kFalse16) ++protectedCount[GroupOf(p.Position)];
        }
        const Group group = GroupOf(player.Position);
        // The check asks whether one more player of this group fits the limits the current counts
        // allow; removing a protection is never refused.
        if (protectedCount[group] + 1 > ProtectionLimits(protectedCount)[group]) return false;
        player.Protected = core::kTrue16;
    } else {
        player.Protected = core::kFalse16;
    }
    rosterChanged_ = true;
    ListPlayers();
    return true;
}

void GameRoster::Exit() {
    if (rosterChanged_ && ui_.MessageBox("Keep Roster Changes?", "Keep Changes", MsgIcon::Question,
                                         MsgButtons::YesNo) == MsgResult::Yes) {
        // An incomplete roster is only reported; the transfer below still runs.
        if (!counts_.Complete())
            ui_.MessageBox("Roster not complete", "Edit Roster", MsgIcon::Critical);
        const bool transferred = roster::TransferBuffer(state_, team_, ui_, clock_, 0);
        state_.LeagueChanged = true;
        // Players who are no longer dressed leave the lines, and the team file hears of it at
        // once, so that it never holds lines of players the roster file has undressed.
        const bool linesCut = ClearUndressedFromLines(state_, 0);
        // The team is saved here when lines were cut or when the transfer failed.
        if (linesCut || !transferred) (void)SaveTeamOrTell(state_, ui_, state_.CurrentTeam, 0);
    }
    // The flag is cleared whatever the answer, so a No discards the working changes without
    // another question.
    rosterChanged_ = false;
}

void GameRoster::CloseBox() {
    if (rosterChanged_) ui_.MessageBox("Changes were not saved", "Edit Roster", MsgIcon::Critical);
    rosterChanged_ = false;
}

bool ClearUndressedFromLines(core::LeagueState& state, std::uint8_t Tm) {
    // The lines belong to Teams[CurrentTeam] while the statuses come from slot Tm, so the two must
    // be the same team.
    core::TeamRec& rec = state.Teams[state.CurrentTeam];
    bool emptied = false;
    for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
        // The whole stored Status is compared with kDressed; only places with a status below it
        // leave the lines, and empty places are among them.
        if (state.RosterBuffer[Tm][i].Status >= core::kDressed) continue;
        for (auto& unit : rec.Lines)
            for (std::uint8_t& slot : unit)
                if (slot == i) {
                    slot = core::kNone;
                    emptied = true;
                }
    }
    if (emptied) rec.LinesValid = core::kFalse16;
    return emptied;
}

}  // namespace tvk::team

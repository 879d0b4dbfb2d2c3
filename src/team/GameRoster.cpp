// The game roster window's logic: listing, moves, Auto, Add, protection, ratings and Exit.
#include "team/GameRoster.h"

#include <algorithm>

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

constexpr std::uint8_t kReleaseAsked = 1;
constexpr int kFullGameRoster = 20;
constexpr std::size_t kNameWidth = 22;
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
    return "- only " + std::to_string(count) + what + "\r";
}

}  // namespace

std::optional<std::uint8_t> FirstEmptyPlace(const core::LeagueState& state, std::uint8_t Tm) {
    for (std::size_t i = 0; i < core::kTeamPlaces; ++i)
        if (!core::HoldsPlayer(state.RosterBuffer[Tm][i])) return static_cast<std::uint8_t>(i);
    return std::nullopt;
}

void SettleNewPlayer(core::PlayerRec& player) {
    if (!core::IsInjured(player.Status)) {
        player.Status = core::kFarm;
        return;
    }
    player.Status = core::WithRosterLevel(player.Status, core::kScratched);
    if (player.Condition < 10) player.Condition = 100;
}

GameRoster::GameRoster(core::LeagueState& state, TeamState& team, platform::Ui& ui,
                       const platform::Clock& clock)
    : state_(state), team_(team), ui_(ui), clock_(clock) {}

void GameRoster::Load() {
    ResetFlags(state_, team_, 0);
    ListPlayers();
    rosterChanged_ = false;
}

std::string GameRoster::Title() const {
    return "Roster of the " + state_.Teams[state_.CurrentTeam].Name;
}

bool GameRoster::AddPlayerShown() const {
    return !std::string_view(state_.ExeName).starts_with(kTeamManagerExePrefix);
}

void GameRoster::Count() {
    dressedByPos_.fill(0);
    dressed_ = 0;
    proCount_ = 0;
    for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
        const core::PlayerRec& player = state_.RosterBuffer[0][i];
        if (!Listed(player)) continue;
        const std::uint8_t level = core::RosterLevel(team_.WorkingStatus[i]);
        if (level != core::kFarm && player.Suspension != core::kHoldout) ++proCount_;
        if (level == core::kDressed && player.Position < core::kPositionCount) {
            ++dressedByPos_[player.Position];
            ++dressed_;
        }
    }
    rosterComplete_ = dressed_ == kFullGameRoster && dressedByPos_[core::kCentre] >= 3 &&
                      dressedByPos_[core::kLeftWing] >= 3 && dressedByPos_[core::kRightWing] >= 3 &&
                      dressedByPos_[core::kDefenceman] >= 6 && dressedByPos_[core::kGoalie] == 2;
}

void GameRoster::ListPlayers() {
    for (auto& list : lists_) list.clear();
    Count();
    for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
        const core::PlayerRec& player = state_.RosterBuffer[0][i];
        if (!Listed(player)) continue;
        const std::size_t level = core::RosterLevel(team_.WorkingStatus[i]) / core::kScratched;
        if (level >= kRosterLists || player.Position >= core::kPositionCount ||
            !positionShown_[player.Position])
            continue;
        const bool marked =
            protectionView_ && (player.Protected != core::kFalse16 || player.Rookie != 0);
        lists_[level].push_back({static_cast<std::uint8_t>(i),
                                 (marked ? "*" : "") + core::AsStored(player.Name, kNameWidth)});
    }
    for (auto& list : lists_) std::stable_sort(list.begin(), list.end(), ListOrder);
    statusLine_ = rosterComplete_ ? "Roster Complete" : std::to_string(dressed_) + " Total Players";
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
        if (place >= core::kTeamPlaces || core::RosterLevel(team_.WorkingStatus[place]) != from)
            continue;
        const core::PlayerRec& player = state_.RosterBuffer[0][place];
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
            Count();
            if (proCount_ >= kMaxProPlayers) {
                ui_.MessageBox("Roster is full", "Set Roster", MsgIcon::Critical);
                break;
            }
        }
        team_.WorkingStatus[place] = core::WithRosterLevel(team_.WorkingStatus[place], to);
    }
    rosterChanged_ = true;
    ListPlayers();
}

void GameRoster::Auto() {
    std::array<int, core::kPositionCount> byPos{};
    int total = 0;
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
    ListPlayers();
    rosterChanged_ = true;
}

std::string GameRoster::BeginAdd() {
    state_.CurrentPlayer = 99;
    state_.ActivatingProspect = false;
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
    if (index >= core::kRatingCount || place >= core::kTeamPlaces) return false;
    const double value = platform::ReadNumber(text);
    if (value < 15 || value >= 100) return false;
    state_.RosterBuffer[0][place].*core::kRatingFields[index] =
        static_cast<std::uint8_t>(platform::Int(value));
    rosterChanged_ = true;
    return true;
}

void GameRoster::AfterCard() {
    const std::uint8_t place = state_.CurrentPlayer;
    if (place >= core::kTeamPlaces) return;
    if (state_.RosterBuffer[0][place].ReleasePending == kReleaseAsked) {
        ListPlayers();
        rosterChanged_ = true;
    }
    team_.WorkingStatus[place] = state_.RosterBuffer[0][place].Status;
}

bool GameRoster::ToggleProtection(std::uint8_t place) {
    if (place >= core::kTeamPlaces) return false;
    core::PlayerRec& player = state_.RosterBuffer[0][place];
    if (!core::HoldsPlayer(player)) return false;
    if (player.Protected == core::kFalse16) {
        std::array<int, 3> protectedCount{};
        for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
            const core::PlayerRec& p = state_.RosterBuffer[0][i];
            if (p.Protected != core::kFalse16) ++protectedCount[GroupOf(p.Position)];
        }
        const Group group = GroupOf(player.Position);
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
        if (!rosterComplete_)
            ui_.MessageBox("Roster not complete", "Edit Roster", MsgIcon::Critical);
        const bool transferred = roster::TransferBuffer(state_, team_, ui_, clock_, 0);
        state_.LeagueChanged = true;
        // Players who are no longer dressed leave the lines, and the team file hears of it at
        // once, so that it never holds lines of players the roster file has undressed.
        const bool linesCut = ClearUndressedFromLines(state_, 0);
        if (linesCut || !transferred) (void)SaveTeamOrTell(state_, ui_, state_.CurrentTeam, 0);
    }
    rosterChanged_ = false;
}

void GameRoster::CloseBox() {
    if (rosterChanged_) ui_.MessageBox("Changes were not saved", "Edit Roster", MsgIcon::Critical);
    rosterChanged_ = false;
}

bool ClearUndressedFromLines(core::LeagueState& state, std::uint8_t Tm) {
    core::TeamRec& rec = state.Teams[state.CurrentTeam];
    bool emptied = false;
    for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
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

// The draft window's lists, buttons, random bulk assignment and close.
#include "personnel/DraftBoard.h"

#include <cmath>

#include "core/NameText.h"
#include "personnel/DraftListFile.h"
#include "personnel/EntryDraftPage.h"
#include "personnel/ExpansionDraft.h"
#include "personnel/FreeAgents.h"
#include "personnel/PlayerMatch.h"
#include "personnel/Unassigned.h"
#include "platform/Text.h"

namespace tvk::personnel {
namespace {

// The most random picks in one run. A larger count in numRandoms_ is rewritten as "25".
constexpr double kMostRandoms = 25;

}  // namespace

DraftBoard::DraftBoard(core::LeagueState& state, platform::Ui& ui, platform::Random& random)
    : state_(state), ui_(ui), random_(random), draft_(state, ui) {}

// Sets up one board from state_.DraftMode: 1 unassigned players, 2 entry draft, 3 expansion draft,
// 4 free agents. Other values leave every list empty. teams_ is appended to and never cleared
// here.
void DraftBoard::Load() {
    mode_ = state_.DraftMode;
    switch (mode_) {
        case 1:
            caption_ = "Assign Unused Players";
            ListAllTeams();
            ListUnassigned();
            break;
        case 2:
            // No caption and no team list are set: Caption() and the team on the clock both come
            // from draft_.
            teamsHeading_ = "Pick";
            playersHeading_ = "Undrafted Players";
            ListUndrafted();
            draft_.Load();
            break;
        case 3:
            caption_ = "Expansion Draft";
            teamsHeading_ = "Expansion Teams";
            playersHeading_ = "Unprotected Players";
            for (std::uint8_t t : ExpansionTeams(state_))
                teams_.push_back({state_.Teams[t].Name, t});
            ListExposed();
            // The expansion board starts with no player selected.
            playerRow_ = -1;
            break;
        case 4:
            caption_ = "Free Agents";
            playersHeading_ = "Free Agents";
            ListAllTeams();
            // Each free agent's key is its index in placed_, which Act uses to find him.
            placed_ = FreeAgentList(state_);
            for (std::size_t i = 0; i < placed_.size(); ++i)
                players_.push_back({placed_[i].text, i});
            playerRow_ = players_.empty() ? -1 : 0;
            break;
        default:
            break;
    }
}

std::string DraftBoard::Caption() const {
    return mode_ == 2 ? draft_.Caption() : caption_;
}

void DraftBoard::ListAllTeams() {
    for (std::uint8_t t = 0; t < state_.League.NumTeams; ++t)
        teams_.push_back({state_.Teams[t].Name, t});
    teamRow_ = teams_.empty() ? -1 : 0;
}

void DraftBoard::ListUnassigned() {
    players_.clear();
    // Here a key is the player's record number in the unassigned file.
    for (const MatchEntry& entry : MatchList(state_.SwapDrs))
        players_.push_back({entry.text, entry.record});
    playerRow_ = players_.empty() ? -1 : 0;
}

void DraftBoard::ListUndrafted() {
    const std::vector<core::DraftListRec> list = ReadDraftList(state_.SwapDft);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Drafted == core::kFalse16) players_.push_back({list[i].Name, i + 1});
    playerRow_ = players_.empty() ? -1 : 0;
}

// ListUnprotected into the player list; nobody left ends the draft.
void DraftBoard::ListExposed() {
    // placed_ is replaced as a whole, and keys are indices into it. The two must be rebuilt
    // together.
    placed_ = ListUnprotected(state_, teams_.size());
    players_.clear();
    for (std::size_t i = 0; i < placed_.size(); ++i) players_.push_back({placed_[i].text, i});
    if (players_.empty()) ui_.MessageBox("Expansion Draft Complete", "Expansion Draft");
}

void DraftBoard::SelectTeam(int row) {
    // Any row outside the list means no team is selected.
    teamRow_ = row >= 0 && row < static_cast<int>(teams_.size()) ? row : -1;
}

void DraftBoard::SelectPlayer(int row) {
    playerRow_ = row >= 0 && row < static_cast<int>(players_.size()) ? row : -1;
}

bool DraftBoard::TeamSelected() const {
    return teamRow_ >= 0 && teamRow_ < static_cast<int>(teams_.size());
}

std::uint8_t DraftBoard::SelectedTeam() const {
    // Valid only when TeamSelected() is true; every caller checks that first.
    return static_cast<std::uint8_t>(teams_[teamRow_].key);
}

void DraftBoard::RemovePlayer(int row) {
    // Clears the selection. Add and AddRandom restore it afterwards with SelectRestored.
    players_.erase(players_.begin() + row);
    playerRow_ = -1;
}

// The selected row, or the one before it when it is the last.
int DraftBoard::RestoreIndex() const {
    const int last = static_cast<int>(players_.size()) - 1;
    // With 5 players and row 4 selected this gives 3, which still exists after that row is
    // removed. Row 2 gives 2.
    return playerRow_ >= 0 && playerRow_ == last ? playerRow_ - 1 : playerRow_;
}

// The row, or the last one when the list has grown shorter than that (none when it is empty).
void DraftBoard::SelectRestored(int index) {
    const int count = static_cast<int>(players_.size());
    // An empty list gives -1, meaning no selection.
    playerRow_ = index < count ? index : count - 1;
}

void DraftBoard::Act() {
    if (playerRow_ < 0 || playerRow_ >= static_cast<int>(players_.size())) return;
    // A copy, because the mode handlers erase rows from players_.
    const BoardEntry player = players_[playerRow_];
    switch (mode_) {
        case 1:
            return ActUnassigned(player);
        case 2:
            return ActEntryDraft(player);
        case 3:
            return ActExpansion(player);
        case 4:
            return ActFreeAgent(player);
        default:
            return;
    }
}

void DraftBoard::ActUnassigned(const BoardEntry& player) {
    if (!TeamSelected()) return;
    // Only a bulk run of more than one pick is quiet. Its messages are suppressed and the names
    // are gathered for the summary.
    const bool quiet = bulkRun_ && platform::ReadNumber(numRandoms_) > 1;
    const int row = playerRow_;
    const std::optional<std::string> name =
        AssignUnused(state_, ui_, player.key, SelectedTeam(), !quiet);
    if (!name) return;
    RemovePlayer(row);
    if (quiet) bulkText_ += *name + "\r";
}

void DraftBoard::ActEntryDraft(const BoardEntry& player) {
    const int row = playerRow_;
    // The team on the clock is taken before DraftPick is called, so the summary names the team
    // that made this pick.
    const std::string picker =
        draft_.OnTheClock() ? core::Condense(state_.Teams[draft_.PickTeam()].Name) : std::string();
    const PickOutcome outcome = draft_.DraftPick(player.key, player.text);
    if (outcome == PickOutcome::NotMade) return;
    // The summary of a bulk run names each team that picked, and whom.
    if (bulkRun_) bulkText_ += picker + ": " + core::Condense(player.text) + "\r";
    RemovePlayer(row);
    if (outcome == PickOutcome::DraftComplete) {
        closed_ = true;
        return;
    }
    // After a pick the first remaining player is selected.
    playerRow_ = players_.empty() ? -1 : 0;
}

void DraftBoard::ActExpansion(const BoardEntry& player) {
    if (!TeamSelected()) return;
    if (ExpansionPick(state_, ui_, placed_[player.key], SelectedTeam())) {
        // The exposed list is rebuilt from scratch, so keys stay matched to placed_.
        ListExposed();
        playerRow_ = -1;
    }
}

void DraftBoard::ActFreeAgent(const BoardEntry& player) {
    if (!TeamSelected()) return;
    const int row = playerRow_;
    if (SignFreeAgent(state_, ui_, placed_[player.key], SelectedTeam())) RemovePlayer(row);
}

void DraftBoard::Add() {
    // The pick is made, and then the selection is put back near where it was, unless the board
    // closed.
    if (closed_ || !PickOffered() || playerRow_ < 0) return;
    const int restore = RestoreIndex();
    Act();
    if (!closed_) SelectRestored(restore);
}

void DraftBoard::DoubleClick() {
    // A double-click acts only in modes 1 and 2.
    if (!closed_ && PickOffered() && (mode_ == 1 || mode_ == 2)) Act();
}

void DraftBoard::Delete() {
    // Deleting exists only for unassigned players.
    if (mode_ != 1 || playerRow_ < 0) return;
    const BoardEntry player = players_[playerRow_];
    const int restore = RestoreIndex();
    if (!DeleteUnassigned(state_, ui_, player.key, player.text)) return;
    // The records after the deleted one have moved one number down: list them anew.
    ListUnassigned();
    SelectRestored(restore);
}

void DraftBoard::Output() {
    switch (mode_) {
        case 1:
            return OutputUnassigned(state_, ui_);
        case 2:
            return OutputEntryDraft(state_, ui_, draft_.Tables());
        case 3:
            return OutputUnprotected(state_, ui_, teams_.size());
        case 4:
            return OutputFreeAgents(state_, ui_);
        default:
            return;
    }
}

void DraftBoard::AddRandom() {
    if (closed_ || !PickOffered()) return;
    bulkRun_ = true;
    // In the entry draft no team is selected: the lines of the picks name the teams.
    std::string team;
    if (TeamSelected()) team = core::Condense(state_.Teams[SelectedTeam()].Name);
    bulkText_ = team.empty() ? "Bulk Random Players Assigned\r"
                             : "Bulk Random Players Assigned to " + team + "\r";
    const int restore = RestoreIndex();
    if (platform::ReadNumber(numRandoms_) > kMostRandoms) numRandoms_ = "25";
    const double n = platform::ReadNumber(numRandoms_);
    // The count is read again after the cap. A count of 0, or text that reads as 0, makes no picks
    // but still shows the summary.
    for (int i = 1; i <= n; ++i) {
        // Running out of players ends the run early, with no summary message.
        if (players_.empty()) {
            bulkRun_ = false;
            return;
        }
        const double draw = static_cast<double>(random_.Next());
        // The row is the draw times the list's length, rounded down. A draw of 0.42 with 10
        // players gives row 4.
        playerRow_ = static_cast<int>(std::floor(draw * static_cast<double>(players_.size())));
        Act();
        if (closed_) {
            bulkRun_ = false;
            return;
        }
    }
    // After the run the next team is selected, so repeated runs spread players over the teams.
    if (TeamSelected() && teamRow_ < static_cast<int>(teams_.size()) - 1) ++teamRow_;
    SelectRestored(restore);
    ui_.MessageBox(bulkText_, "Bulk Random Players Assigned", platform::MsgIcon::Information);
    bulkRun_ = false;
}

void DraftBoard::AfterProspects() {
    // An activated prospect may have taken a listed database player onto his team.
    if (mode_ != 1) return;
    // The selected row is reused after the list is rebuilt, clamped to the new length.
    const int row = playerRow_;
    ListUnassigned();
    SelectRestored(row);
}

void DraftBoard::Close() {
    // Repeated calls do nothing, so the entry draft is written back once.
    if (closed_) return;
    closed_ = true;
    if (mode_ == 2) draft_.WriteBack();
}

}  // namespace tvk::personnel

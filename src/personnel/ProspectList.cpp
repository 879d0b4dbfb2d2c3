// Listing, adding, deleting and activating a team's prospects.
#include "personnel/ProspectList.h"

#include "core/NameText.h"
#include "core/TeamTransfer.h"
#include "personnel/MoveSteps.h"

namespace tvk::personnel {
namespace {

constexpr std::size_t kNameWidth = core::ProspectRec::kNameLength;

// An entry counts as free when its name is empty or starts with a NUL character.
bool IsFree(const std::string& name) {
    return name.empty() || name[0] == '\0';
}

}  // namespace

ProspectList::ProspectList(core::LeagueState& state, platform::Ui& ui) : state_(state), ui_(ui) {}

void ProspectList::Load() {
    // With no teams nothing is listed and team_ stays 0.
    if (state_.League.NumTeams > 0) ChooseTeam(0);
}

std::vector<std::string> ProspectList::TeamNames() const {
    std::vector<std::string> names;
    for (std::size_t t = 0; t < state_.League.NumTeams; ++t) names.push_back(state_.Teams[t].Name);
    return names;
}

// Entries keep the prospect entry index, and free entries are skipped, so a row number and a slot
// can differ; Delete and BeginActivate act on the slot.
void ProspectList::ChooseTeam(std::uint8_t team) {
    team_ = team;
    core::loadteam(state_, team, 0);
    entries_.clear();
    const core::ProspectRec& prospects = state_.Prospects[0];
    for (std::size_t k = 0; k < core::ProspectRec::kEntries; ++k)
        if (!IsFree(prospects.Name[k]))
            entries_.push_back({core::AsStored(prospects.Name[k], kNameWidth), k});
}

// The save result is discarded, the list is read back through loadteam, and changed_ is set
// whatever the save did.
void ProspectList::SaveAndList() {
    (void)SaveTeamOrSay(state_, ui_, team_, 0);
    ChooseTeam(team_);
    changed_ = true;
}

void ProspectList::Add() {
    if (state_.League.NumTeams == 0) return;
    state_.CurrentTeam = team_;
    core::ProspectRec& prospects = state_.Prospects[0];
    // The first free entry in index order: with entries 0 and 1 named and 2 free, slot becomes 2.
    std::size_t slot = 0;
    while (slot < core::ProspectRec::kEntries && !IsFree(prospects.Name[slot])) ++slot;
    if (slot == core::ProspectRec::kEntries) {
        ui_.MessageBox("No room on prospect list");
        return;
    }
    const std::optional<std::string> name = ui_.InputBox("Name of prospect", "Add Prospect");
    if (!name || name->empty()) return;
    prospects.Name[slot] = core::AsStored(*name, kNameWidth);
    SaveAndList();
}

void ProspectList::Delete(std::size_t row) {
    if (row >= entries_.size()) return;
    state_.CurrentTeam = team_;
    // CurrentPlayer is set to the prospect's entry index, not to a roster place.
    state_.CurrentPlayer = static_cast<std::uint8_t>(entries_[row].slot);
    state_.Prospects[0].Name[entries_[row].slot] = core::ZeroText(kNameWidth);
    SaveAndList();
}

std::optional<std::string> ProspectList::BeginActivate(std::size_t row) {
    if (row >= entries_.size()) return std::nullopt;
    // Only the league state is set here; nothing is written until EndActivate saves the team.
    state_.ActivatingProspect = true;
    state_.CurrentProspect = static_cast<std::uint8_t>(entries_[row].slot);
    state_.CurrentTeam = team_;
    return entries_[row].text;
}

void ProspectList::EndActivate() {
    SaveAndList();
}

void ProspectList::Close() {
    if (changed_) state_.LeagueChanged = true;
}

}  // namespace tvk::personnel

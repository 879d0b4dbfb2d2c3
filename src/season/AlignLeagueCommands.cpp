// The alignment window's commands.
#include "season/AlignLeagueCommands.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "core/MainLists.h"
#include "core/NameText.h"
#include "season/DeleteTeam.h"

namespace tvk::season {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

constexpr const char* kCR = "\r";
constexpr std::size_t kConferenceNameWidth = 12;
constexpr std::size_t kDivisionNameWidth = 10;

// List boxes sort without regard to case.
bool NameBefore(const std::string& a, const std::string& b) {
    // The comparison lowers each byte through unsigned char, so names that differ only in case
    // sort as equal.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

AlignLeagueCommands::AlignLeagueCommands(core::LeagueState& state, platform::Ui& ui)
    : state_(state), ui_(ui) {
    // kNone marks an empty team box.
    slotTeam_.fill(core::kNone);
}

void AlignLeagueCommands::Open() {
    try {
        slotTeam_.fill(core::kNone);
        unassigned_.clear();
        // Only teams with no conference go to the unassigned list, which InsertUnassigned keeps
        // sorted by name.
        for (std::uint8_t t = 0; t < state_.League.NumTeams && t < core::kMaxTeams; ++t)
            if (state_.Teams[t].Conference == core::kNone) InsertUnassigned(t);
        // The division count of conference 0 stands for both conferences on the slider.
        lastDivCount_ = state_.League.Conferences[0].NumDivs;
        slider_ = std::clamp(lastDivCount_, kMinDivsPerConf, kMaxDivsPerConf);
        ChooseConference(0);
        // After reopening, the first unassigned team is chosen, or none when the list is empty.
        chosenUnassigned_ = unassigned_.empty() ? -1 : 0;
    } catch (const std::exception&) {
        ui_.MessageBox("Unexpected error in AlignLeague.", "Unexpected error", MsgIcon::None,
                       MsgButtons::OK);
    }
}

std::vector<std::string> AlignLeagueCommands::ConferenceNames() const {
    return {state_.League.Conferences[0].Name, state_.League.Conferences[1].Name};
}

std::vector<std::string> AlignLeagueCommands::DivisionNames() const {
    return core::DivisionsOf(state_, conference_);
}

std::string AlignLeagueCommands::BoxText(int i) const {
    // at() rejects a box index outside the array, and an empty box shows no name.
    const std::uint8_t t = slotTeam_.at(static_cast<std::size_t>(i));
    return t == core::kNone ? std::string() : state_.Teams[t].Name;
}

void AlignLeagueCommands::ChooseConference(int c) {
    if (c < 0 || c > 1) return;
    conference_ = c;
    // Choosing a conference always returns to its first division.
    ChooseDivision(0);
}

void AlignLeagueCommands::ChooseDivision(int d) {
    const std::vector<std::string> names = DivisionNames();
    // A division index outside the conference's list is ignored, and the previous division stays
    // shown.
    if (d < 0 || d >= static_cast<int>(names.size())) return;
    division_ = d;
    FillBoxes();
    divisionCaption_ = names[static_cast<std::size_t>(d)];
}

void AlignLeagueCommands::ChooseUnassigned(int row) {
    chosenUnassigned_ = row >= 0 && row < static_cast<int>(unassigned_.size()) ? row : -1;
}

void AlignLeagueCommands::FillBoxes() {
    slotTeam_.fill(core::kNone);
    const std::vector<int> teams = core::TeamsOfDivision(state_, conference_, division_);
    // A division with more teams than there are boxes shows only the first ones.
    for (std::size_t i = 0; i < teams.size() && i < slotTeam_.size(); ++i)
        slotTeam_[i] = static_cast<std::uint8_t>(teams[i]);
}

void AlignLeagueCommands::InsertUnassigned(std::uint8_t team) {
    Unassigned entry{state_.Teams[team].Name, team};
    // The chosen team is remembered by its team index, because inserting the entry can shift its
    // row.
    const std::uint8_t chosen = chosenUnassigned_ >= 0
                                    ? unassigned_[static_cast<std::size_t>(chosenUnassigned_)].Team
                                    : core::kNone;
    // upper_bound puts a new name after any entry with an equal name, so among equal names the one
    // inserted first keeps its row.
    auto at = std::upper_bound(
        unassigned_.begin(), unassigned_.end(), entry,
        [](const Unassigned& a, const Unassigned& b) { return NameBefore(a.Name, b.Name); });
    unassigned_.insert(at, entry);
    // The chosen entry stays chosen.
    if (chosen != core::kNone)
        for (std::size_t k = 0; k < unassigned_.size(); ++k)
            if (unassigned_[k].Team == chosen) chosenUnassigned_ = static_cast<int>(k);
}

bool AlignLeagueCommands::ScheduleQuestion() {
    // The question is asked only when a schedule has been made. Going on in either case clears
    // ScheduleMade.
    if (state_.League.ScheduleMade != 0 &&
        ui_.MessageBox("This will disrupt current schedule! Continue?", "Align League",
                       MsgIcon::Critical, MsgButtons::YesNo) != MsgResult::Yes)
        return false;
    state_.League.ScheduleMade = core::kFalse16;
    return true;
}

void AlignLeagueCommands::ClickBox(int i) {
    if (i < 0 || i >= static_cast<int>(slotTeam_.size())) return;
    if (!ScheduleQuestion()) return;
    std::uint8_t& slot = slotTeam_[static_cast<std::size_t>(i)];
    int change = 0;
    // Clicking a filled box sends its team back to the unassigned list. Clicking an empty box
    // places the chosen unassigned team there.
    if (slot != core::kNone) {
        const std::uint8_t t = slot;
        slot = core::kNone;
        state_.Teams[t].Conference = core::kNone;
        state_.Teams[t].Division = core::kNone;
        InsertUnassigned(t);
        change = -1;
    } else {
        if (chosenUnassigned_ < 0) return;
        const auto entry = unassigned_.begin() + chosenUnassigned_;
        const std::uint8_t t = entry->Team;
        slot = t;
        state_.Teams[t].Conference = static_cast<std::uint8_t>(conference_);
        state_.Teams[t].Division = static_cast<std::uint8_t>(division_);
        unassigned_.erase(entry);
        // After a placement the choice moves to the first remaining unassigned team.
        chosenUnassigned_ = unassigned_.empty() ? -1 : 0;
        change = 1;
    }
    // The division's TeamCount moves by the same one team, down when a team is removed and up when
    // one is placed.
    std::uint8_t& count = state_.League.Conferences[conference_].Divisions[division_].TeamCount;
    count = static_cast<std::uint8_t>(count + change);
    state_.LeagueChanged = true;
}

void AlignLeagueCommands::AddTeam() {
    const std::string refusal = AddTeamRefusal(state_, conference_, division_);
    if (!refusal.empty()) {
        ui_.MessageBox(refusal, "Add Team", MsgIcon::Exclamation, MsgButtons::OK);
        return;
    }
    const std::optional<std::string> answer = ui_.InputBox("New Team Name", "Add Team");
    if (!answer || answer->empty()) return;
    // Read before AddTeam raises NumTeams, so `t` is the new team's index.
    const std::uint8_t t = state_.League.NumTeams;
    const core::FileResult written = season::AddTeam(state_, *answer, conference_, division_);
    // The new team goes into the first empty box. If no box is empty, it is in the division but
    // not shown.
    const auto box = std::find(slotTeam_.begin(), slotTeam_.end(), core::kNone);
    if (box != slotTeam_.end()) *box = t;
    // A failed write is only reported; the team stays added.
    if (!written)
        ui_.MessageBox(
            written.Message() + kCR + "The team is in the league; save the league to keep it.",
            "Add Team", MsgIcon::Critical, MsgButtons::OK);
}

void AlignLeagueCommands::DeleteTeam() {
    // Only a team chosen in the unassigned list can be deleted.
    if (chosenUnassigned_ < 0) return;
    const std::string refusal = DeleteTeamRefusal(state_);
    if (!refusal.empty()) {
        ui_.MessageBox(refusal, "Delete Team", MsgIcon::Exclamation, MsgButtons::OK);
        return;
    }
    if (!ScheduleQuestion()) return;
    const std::uint8_t e = unassigned_[static_cast<std::size_t>(chosenUnassigned_)].Team;
    const core::FileResult done = season::DeleteTeam(state_, e);
    if (!done) {
        ui_.MessageBox(done.Message() + kCR + "The team was not deleted.", "Delete Team",
                       MsgIcon::Critical, MsgButtons::OK);
        return;
    }
    // After the deletion every remembered team index above e, in the list and in the boxes, is
    // lowered by one.
    unassigned_.erase(unassigned_.begin() + chosenUnassigned_);
    chosenUnassigned_ = -1;
    for (Unassigned& entry : unassigned_)
        if (entry.Team > e) --entry.Team;
    for (std::uint8_t& slot : slotTeam_)
        if (slot != core::kNone && slot > e) --slot;
}

void AlignLeagueCommands::RenameConference() {
    const std::optional<std::string> answer =
        ui_.InputBox("New Conference Name?", "Rename Conference");
    if (!answer || answer->empty()) return;
    state_.League.Conferences[conference_].Name = core::AsStored(*answer, kConferenceNameWidth);
    state_.LeagueChanged = true;
    // After a rename the window returns to conference 0, division 0. Both conference captions of
    // the view are refreshed.
    ChooseConference(0);
    state_.View.Label1 = state_.League.Conferences[0].Name;
    state_.View.Label2 = state_.League.Conferences[1].Name;
    state_.View.Changed();
}

void AlignLeagueCommands::RenameDivision() {
    const std::optional<std::string> answer = ui_.InputBox("New Division Name?", "Rename Division");
    if (!answer || answer->empty()) return;
    state_.LeagueChanged = true;
    state_.League.Conferences[conference_].Divisions[division_].Name =
        core::AsStored(*answer, kDivisionNameWidth);
    // Choosing the same division again refreshes its caption with the new name.
    ChooseDivision(division_);
}

void AlignLeagueCommands::SliderMoved(int value) {
    slider_ = value;
    // The change is measured from the last count actually applied, not from the previous slider
    // position.
    const int delta = value - lastDivCount_;
    if (delta == 0) return;
    ChangeDivCount(delta);
    // Read back from the league, so a refused reduction leaves lastDivCount_ at the old count.
    lastDivCount_ = state_.League.Conferences[0].NumDivs;
}

std::string AlignLeagueCommands::BlockingTeams(int divisions) const {
    std::string lines;
    for (std::size_t t = 0; t < state_.League.NumTeams && t < core::kMaxTeams; ++t) {
        const core::TeamRec& team = state_.Teams[t];
        // A team blocks when its division index is at or above the new count. Example: reducing to
        // 3 divisions lists the teams in divisions 3 and up.
        if (team.Division == core::kNone || team.Division < divisions) continue;
        std::string conference = "?", division = "?";
        if (team.Conference < core::LeagueRec::kConferences) {
            const core::ConferenceRec& conf = state_.League.Conferences[team.Conference];
            conference = core::Condense(conf.Name);
            if (team.Division < core::ConferenceRec::kDivisions)
                division = core::Condense(conf.Divisions[team.Division].Name);
        }
        // Each blocking team adds a line of the form conference->division->team name, with a "?"
        // for a part that cannot be looked up.
        lines += kCR + conference + "->" + division + "->" + core::AsStored(team.Name, 10);
    }
    return lines;
}

void AlignLeagueCommands::ChangeDivCount(int delta) {
    core::LeagueRec& league = state_.League;
    if (delta < 0) {
        const std::string blocking = BlockingTeams(slider_);
        if (!blocking.empty()) {
            ui_.MessageBox(
                std::string("You cannot reduce the number of divisions per conference until") +
                    kCR + "the following teams have been pulled out of thie respective divisions:" +
                    kCR + blocking,
                "Unable to reduce division count", MsgIcon::Exclamation, MsgButtons::OK);
            slider_ = kMaxDivsPerConf;
        } else {
            for (core::ConferenceRec& conf : league.Conferences)
                conf.NumDivs = static_cast<std::uint8_t>(std::max(0, conf.NumDivs + delta));
            state_.LeagueChanged = true;
        }
    } else {
        state_.LeagueChanged = true;
        int added = 0;
        for (core::ConferenceRec& conf : league.Conferences)
            for (int k = 0; k < delta && conf.NumDivs < core::ConferenceRec::kDivisions; ++k) {
                ++conf.NumDivs;
                conf.Divisions[conf.NumDivs - 1u].Name =
                    core::AsStored("NewDiv" + std::to_string(++added), kDivisionNameWidth);
            }
    }
    // The boxes are refilled, and then the view returns to division 0 of the current conference.
    FillBoxes();
    ChooseConference(conference_);
}

void AlignLeagueCommands::Close() {
    core::SelectDivision(state_, 0, 1);
    core::SelectDivision(state_, 1, 1);
}

}  // namespace tvk::season

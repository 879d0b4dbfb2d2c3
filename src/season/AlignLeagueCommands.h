// What the league alignment window does, as logic: putting teams into the divisions and taking
// them out, adding and deleting teams, renaming conferences and divisions, the number of divisions
// per conference, and the main window's lists when the window closes. The window shows what this
// object holds after each command.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/LeagueState.h"
#include "platform/Ui.h"
#include "season/AddTeam.h"

namespace tvk::season {

inline constexpr int kMinDivsPerConf = 2;
inline constexpr int kMaxDivsPerConf = 3;

class AlignLeagueCommands {
public:
    // An entry of the unassigned teams' list.
    struct Unassigned {
        std::string Name;  // as stored, ten bytes
        std::uint8_t Team = 0;
    };

    AlignLeagueCommands(core::LeagueState& state, platform::Ui& ui);

    // The window opens: empty boxes, the unassigned teams sorted by name, the first conference
    // and its first division chosen, the first unassigned team chosen, the slider at the first
    // conference's division count.
    void Open();

    // What the window shows. Texts are as stored (Windows-1252).
    std::vector<std::string> ConferenceNames() const;
    std::vector<std::string> DivisionNames() const;  // of the chosen conference
    int ChosenConference() const { return conference_; }
    int ChosenDivision() const { return division_; }
    const std::string& DivisionCaption() const { return divisionCaption_; }
    // Team number shown in each box; 255 for an empty box.
    const std::array<std::uint8_t, kMaxDivisionTeams>& SlotTeam() const { return slotTeam_; }
    std::string BoxText(int i) const;
    const std::vector<Unassigned>& UnassignedTeams() const { return unassigned_; }
    int ChosenUnassigned() const { return chosenUnassigned_; }  // -1 = none
    int SliderValue() const { return slider_; }
    int LastDivCount() const { return lastDivCount_; }

    void ChooseConference(int c);
    void ChooseDivision(int d);
    void ChooseUnassigned(int row);

    // A click on box i: assigns the chosen unassigned team to the chosen division, or takes the
    // team shown back out. Asks first when a schedule exists (it is cleared).
    void ClickBox(int i);
    // cmdAdd: asks for the name; refused with a message with 50 teams or a full division.
    void AddTeam();
    // cmdDelete: deletes the chosen unassigned team after the checks and the schedule question.
    void DeleteTeam();
    void RenameConference();
    void RenameDivision();
    // The slider was moved to `value`.
    void SliderMoved(int value);

    // The window closes (OK or its close box): the main window's division lists are refilled with
    // their second division chosen. Teams added here go on waiting for the expansion draft.
    void Close();

private:
    bool ScheduleQuestion();
    void FillBoxes();
    void InsertUnassigned(std::uint8_t team);
    void ChangeDivCount(int delta);
    std::string BlockingTeams(int divisions) const;

    core::LeagueState& state_;
    platform::Ui& ui_;
    std::array<std::uint8_t, kMaxDivisionTeams> slotTeam_{};
    std::vector<Unassigned> unassigned_;
    int chosenUnassigned_ = -1;
    int conference_ = 0;
    int division_ = 0;
    std::string divisionCaption_ = "Division Teams";
    int slider_ = kMinDivsPerConf;
    int lastDivCount_ = kMinDivsPerConf;
};

}  // namespace tvk::season

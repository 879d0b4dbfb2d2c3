// The lines window's logic: the line block of CurrentTeam edited in LineBuffer against the dressed
// players of roster slot 0, the three views of the units, the assignment codes, the unit averages,
// Auto and the way out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/LeagueCodes.h"
#include "core/LeagueState.h"
#include "platform/Clock.h"
#include "platform/Ui.h"
#include "team/LinesExport.h"
#include "team/TeamState.h"

namespace tvk::team {

enum class LinesView { Even = 0, PP = 1, PK = 2 };

inline constexpr std::size_t kBoxes = 4;
inline constexpr std::size_t kBoxSlotLabels = 20;  // lblPlayer(0..19): 5 x box + slot
inline constexpr std::size_t kSlotLabels = 25;    // then 20 goalie, 21 extra skater, 22-24 shooters
inline constexpr std::size_t kSlotCaptions = 10;  // Label2(0..9)

struct LinesEntry {
    std::uint8_t place = 0;
    std::string text;  // the name field as stored
};

// The codes of each roster place's units ("E1C P1L K4C"), from units 0-11 of a line block.
std::array<std::string, core::kTeamPlaces> LineAssignments(const LineBlock& lines);

// True when a slot that a game needs is empty: a slot counts as filled only when it holds a
// roster place (0-49).
bool LinesIncomplete(const LineBlock& lines);

class LineEditor {
public:
    LineEditor(core::LeagueState& state, TeamState& team, platform::Ui& ui);

    // The window opens: LineBuffer from the team record, the Even view, the first dressed player
    // chosen. Tells the user when nobody is dressed.
    void Load();

    std::string Title() const;    // "Lines for " and the team's name field
    bool TextLinesShown() const;  // hidden in the edition titled exactly "Quillon"

    // The player list and its position filters (each change refills the list).
    void AddPlayers();
    const std::vector<LinesEntry>& Players() const { return players_; }
    void SetPositionShown(std::uint8_t position, bool shown);
    bool PositionShown(std::uint8_t position) const { return positionShown_[position]; }

    // The player chosen in the list (a click, or the window's own choice), nothing when none.
    void Select(std::optional<std::uint8_t> place);
    std::optional<std::uint8_t> Selected() const { return selected_; }
    // "<name> is assigned to:" for the chosen player.
    std::string AssignedCaption() const;
    // The assignment text of a place.
    const std::string& Assignment(std::uint8_t place) const { return assignments_[place]; }

    void SetView(LinesView view);
    LinesView View() const { return view_; }
    std::string BoxCaption(std::size_t box) const;
    std::string SlotCaption(std::size_t row) const;  // Label2(row)
    bool SlotLabelShown(std::size_t k) const;
    std::string SlotLabel(std::size_t k) const;  // lblPlayer(k)

    // A click on slot label k with the chosen player. False when nothing changed.
    bool ClickSlot(std::size_t k);
    // A click on box caption i highlights that box's unit of the view.
    void ClickBoxCaption(std::size_t box);

    // The highlighted unit (nothing until one is), its box, and its averages: the thirteen
    // ratings and Overall (index 13) as shown.
    std::optional<std::size_t> Highlighted() const { return highlighted_; }
    std::optional<std::size_t> HighlightedBox() const;
    const std::array<std::string, core::kRatingCount + 1>& Averages() const { return averages_; }

    // Auto: the automatic lines from twenty healthy dressed players.
    void Auto();
    // A click on the title: everything shown again, filters on, the first player chosen.
    void Refresh();
    // Rebuilds the assignment codes from LineBuffer.
    void ReadLineAssgts();

    bool Changed() const { return linesChanged_; }
    void SetChanged() { linesChanged_ = true; }

    // Load Lines: a lines file applied to the team; true when LineBuffer took its lines (the
    // changes are then held).
    bool LoadLines(const platform::Clock& clock);
    // Save Lines: LineBuffer with the slot's statuses exported under a typed password.
    void SaveLines(PasswordPrompt& prompt);
    // Text Lines: a text lines file read for the team; true when it changed the statuses and the
    // lines (everything is then shown again from the first player). Declining the changes
    // afterwards puts the statuses back as they were before.
    bool TextImport();

    // Exit: true when the window closes; false when the lines are kept but incomplete.
    bool Exit();
    // The close box: the changes are dropped, with a word when there were any.
    void CloseBox();

private:
    std::size_t BaseUnit() const;
    void HighlightLine(std::size_t unit);
    void SelectFirst();

    core::LeagueState& state_;
    TeamState& team_;
    platform::Ui& ui_;
    std::vector<LinesEntry> players_;
    std::array<bool, core::kPositionCount> positionShown_{true, true, true, true, true};
    std::optional<std::uint8_t> selected_;
    std::array<std::string, core::kTeamPlaces> assignments_;
    LinesView view_ = LinesView::Even;
    std::optional<std::size_t> highlighted_;
    std::array<std::string, core::kRatingCount + 1> averages_;
    bool linesChanged_ = false;
    // The slot's statuses before the first text import whose changes are not yet kept.
    std::optional<StatusBlock> statusesBeforeText_;
};

}  // namespace tvk::team

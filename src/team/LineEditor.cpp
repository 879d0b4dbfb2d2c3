// The lines window's logic: views, slots, assignment codes, averages, Auto and Exit.
#include "team/LineEditor.h"

#include "core/Edition.h"
#include "core/NameText.h"
#include "core/Ratings.h"
#include "platform/Text.h"
#include "team/AutoLines.h"
#include "team/LineTransfer.h"
#include "team/LinesImport.h"
#include "team/TeamSave.h"
#include "team/TextLines.h"

namespace tvk::team {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

// Each unit has kSlots line slots.
constexpr std::size_t kSlots = core::TeamRec::kLineSlots;
// Unit 12 holds the special slots that the labels from kBoxSlotLabels on show: the shooters and
// the starting goalie.
constexpr std::size_t kSpecialUnit = 12;
constexpr std::size_t kGoalieLabel = 20;
constexpr std::size_t kNameWidth = 22;
constexpr int kFullGameRoster = 20;

// Units 0-11 as the window treats them: code prefix, slots used, slot letters.
struct UnitRole {
    const char* prefix;
    std::size_t used;
    std::array<const char*, kSlots> letters;
};

// Units 0-3 are even strength, 4-5 power play 5 on 4, 6-7 power play 4 on 3, 8-9 penalty kill 4 on
// 5 and 10-11 penalty kill 3 on 5, matching the view captions below; prefix and letter make codes
// such as "E1C" or "K3D".
constexpr std::array<UnitRole, 12> kUnitRoles{{
    {"E1", 5, {"C", "L", "R", "D", "D"}},
    {"E2", 5, {"C", "L", "R", "D", "D"}},
    {"E3", 5, {"C", "L", "R", "D", "D"}},
    {"E4", 5, {"C", "L", "R", "D", "D"}},
    {"P1", 5, {"C", "L", "R", "D", "D"}},
    {"P2", 5, {"C", "L", "R", "D", "D"}},
    {"P3", 4, {"C", "W", "D", "D", ""}},
    {"P4", 4, {"C", "W", "D", "D", ""}},
    {"K1", 4, {"C", "W", "D", "D", ""}},
    {"K2", 4, {"C", "W", "D", "D", ""}},
    {"K3", 3, {"C", "D", "D", "", ""}},
    {"K4", 3, {"C", "D", "D", "", ""}},
}};

// base is the first of the four units a view's boxes show; hidden flags box labels by k = box *
// kSlots + slot.
struct ViewLayout {
    std::size_t base;
    std::array<const char*, kBoxes> boxes;
    std::array<const char*, kSlotCaptions> rows;
    std::array<bool, kBoxSlotLabels> hidden;
};

constexpr std::array<bool, kBoxSlotLabels> Hidden(std::initializer_list<std::size_t> labels) {
    std::array<bool, kBoxSlotLabels> hidden{};
    for (std::size_t k : labels) hidden[k] = true;
    return hidden;
}

const std::array<ViewLayout, 3> kViews{{
    {0,
     {"Even Strength Line 1", "Even Strength Line 2", "Even Strength Line 3",
      "Even Strength Line 4"},
     {"C", "LW", "RW", "D", "D", "C", "LW", "RW", "D", "D"},
     Hidden({})},
    {4,
     {"PP Line 1 (5 on 4)", "PP Line 2 (5 on 4)", "PP Line 1 (4 on 3)", "PP Line 2 (4 on 3)"},
     {"C", "LW", "RW", "D", "D", "C", "W", "D", "D", ""},
     Hidden({14, 19})},
    {8,
     {"PK Line 1 (4 on 5)", "PK Line 2 (4 on 5)", "PK Line 1 (3 on 5)", "PK Line 2 (3 on 5)"},
     {"C", "W", "D", "D", "", "C", "D", "D", "", ""},
     Hidden({4, 9, 13, 14, 18, 19})},
}};

bool HoldsPlace(std::uint8_t slot) {
    // A slot value of kTeamPlaces or more, such as kNone, means the slot is empty.
    return slot < core::kTeamPlaces;
}

// Players a unit averages over: five, four or three.
std::size_t UnitSize(std::size_t unit) {
    // Units past the twelve roles, the special unit among them, count all kSlots slots.
    return unit < kUnitRoles.size() ? kUnitRoles[unit].used : kSlots;
}

}  // namespace

std::array<std::string, core::kTeamPlaces> LineAssignments(const LineBlock& lines) {
    std::array<std::string, core::kTeamPlaces> codes;
    // Each place starts as "No Assignments" and is replaced by its first code.
    codes.fill("No Assignments");
    std::array<bool, core::kTeamPlaces> coded{};
    for (std::size_t u = 0; u < kUnitRoles.size(); ++u) {
        const UnitRole& role = kUnitRoles[u];
        for (std::size_t s = 0; s < role.used; ++s) {
            const std::uint8_t place = lines[u][s];
            if (!HoldsPlace(place)) continue;
            const std::string code = std::string(role.prefix) + role.letters[s];
            // A player in several slots collects his codes in unit order, joined by spaces, e.g.
            // "E1C P1C K3C"; the special unit is never coded.
            codes[place] = coded[place] ? codes[place] + " " + code : code;
            coded[place] = true;
        }
    }
    return codes;
}

bool LinesIncomplete(const LineBlock& lines) {
    // Every unit is checked up to its used size, and the special unit over all its slots, so one
    // empty shooter or goalie slot makes the lines incomplete.
    for (std::size_t u = 0; u < core::TeamRec::kLineUnits; ++u)
        for (std::size_t s = 0; s < UnitSize(u); ++s)
            if (!HoldsPlace(lines[u][s])) return true;
    return false;
}

LineEditor::LineEditor(core::LeagueState& state, TeamState& team, platform::Ui& ui)
    : state_(state), team_(team), ui_(ui) {}

void LineEditor::Load() {
    // The window edits a copy of the team's lines; the team record changes only through Exit.
    team_.LineBuffer = state_.Teams[state_.CurrentTeam].Lines;
    view_ = LinesView::Even;
    highlighted_.reset();
    averages_.fill({});
    positionShown_.fill(true);
    AddPlayers();
    SelectFirst();
    ReadLineAssgts();
    if (!selected_)
        ui_.MessageBox("There are not enough players. Set roster first", "Roster warning",
                       MsgIcon::Information);
    // The flag is cleared last, so the setup above counts as no change.
    linesChanged_ = false;
}

std::string LineEditor::Title() const {
    return "Lines for " + state_.Teams[state_.CurrentTeam].Name;
}

bool LineEditor::TextLinesShown() const {
    return !core::IsPlainManagerEdition(state_.AppTitle);
}

void LineEditor::AddPlayers() {
    players_.clear();
    for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
        const core::PlayerRec& player = state_.RosterBuffer[0][i];
        // Listing uses the stored Status in the roster buffer, not the working statuses, and lists
        // dressed players in place order.
        if (core::RosterLevel(player.Status) != core::kDressed ||
            player.Position >= core::kPositionCount || !positionShown_[player.Position])
            continue;
        players_.push_back({static_cast<std::uint8_t>(i), core::AsStored(player.Name, kNameWidth)});
    }
    // Clearing the selection after every refill means a player hidden by a toggle cannot stay
    // selected.
    selected_.reset();
}

void LineEditor::SetPositionShown(std::uint8_t position, bool shown) {
    if (position >= core::kPositionCount) return;
    positionShown_[position] = shown;
    AddPlayers();
}

void LineEditor::SelectFirst() {
    Select(players_.empty() ? std::nullopt : std::optional<std::uint8_t>(players_.front().place));
}

void LineEditor::Select(std::optional<std::uint8_t> place) {
    selected_ = place;
    // Clearing the selection leaves CurrentPlayer as it was.
    if (place) state_.CurrentPlayer = *place;
}

std::string LineEditor::AssignedCaption() const {
    if (!selected_) return "Assigned to";
    return core::Condense(state_.RosterBuffer[0][*selected_].Name) + " is assigned to:";
}

void LineEditor::ReadLineAssgts() {
    assignments_ = LineAssignments(team_.LineBuffer);
}

std::size_t LineEditor::BaseUnit() const {
    return kViews[static_cast<std::size_t>(view_)].base;
}

void LineEditor::SetView(LinesView view) {
    view_ = view;
    // Switching view highlights the view's first unit, which also recomputes the averages.
    HighlightLine(BaseUnit());
}

std::string LineEditor::BoxCaption(std::size_t box) const {
    return box < kBoxes ? kViews[static_cast<std::size_t>(view_)].boxes[box] : "";
}

std::string LineEditor::SlotCaption(std::size_t row) const {
    return row < kSlotCaptions ? kViews[static_cast<std::size_t>(view_)].rows[row] : "";
}

bool LineEditor::SlotLabelShown(std::size_t k) const {
    if (k >= kSlotLabels) return false;
    // The special labels are shown in every view; box labels follow the view's hidden flags.
    return k >= kBoxSlotLabels || !kViews[static_cast<std::size_t>(view_)].hidden[k];
}

std::string LineEditor::SlotLabel(std::size_t k) const {
    if (k >= kSlotLabels) return {};
    const bool special = k >= kBoxSlotLabels;
    // A box label maps to unit BaseUnit() + k / kSlots, slot k % kSlots; in the power play view, k
    // = 7 is unit 5, slot 2.
    const std::uint8_t slot = special ? team_.LineBuffer[kSpecialUnit][k - kBoxSlotLabels]
                                      : team_.LineBuffer[BaseUnit() + k / kSlots][k % kSlots];
    if (HoldsPlace(slot)) return core::Condense(state_.RosterBuffer[0][slot].Name);
    // An empty special slot reads "Select Shooter" and an empty box slot reads nothing.
    return special ? "Select Shooter" : "";
}

bool LineEditor::ClickSlot(std::size_t k) {
    if (!selected_ || !SlotLabelShown(k)) return false;
    const std::uint8_t p = *selected_;
    const bool goalie = state_.RosterBuffer[0][p].Position == core::kGoalie;
    if (k < kBoxSlotLabels) {
        if (goalie) return false;
        const std::size_t unit = BaseUnit() + k / kSlots;
        auto& slots = team_.LineBuffer[unit];
        // A player may appear only once within a unit, though he may hold slots in other units.
        for (std::uint8_t held : slots)
            if (held == p) return false;
        // The click replaces whoever held the slot.
        slots[k % kSlots] = p;
        linesChanged_ = true;
        HighlightLine(unit);
    } else {
        // The starting goalie's label takes only a goalie, the other four only skaters.
        if (goalie != (k == kGoalieLabel)) return false;
        team_.LineBuffer[kSpecialUnit][k - kBoxSlotLabels] = p;
        linesChanged_ = true;
    }
    ReadLineAssgts();
    return true;
}

void LineEditor::ClickBoxCaption(std::size_t box) {
    if (box < kBoxes) HighlightLine(BaseUnit() + box);
}

std::optional<std::size_t> LineEditor::HighlightedBox() const {
    if (!highlighted_) return std::nullopt;
    // View bases are multiples of four, so the remainder gives the box; unit 9 is box 1 of the
    // penalty kill view.
    return *highlighted_ % kBoxes;
}

void LineEditor::HighlightLine(std::size_t unit) {
    highlighted_ = unit;
    const std::size_t n = UnitSize(unit);
    std::array<int, core::kRatingCount + 1> sums{};
    // Empty slots add nothing yet still count in the divisor, so a unit that is not full averages
    // lower.
    for (std::size_t s = 0; s < n; ++s) {
        const std::uint8_t place = team_.LineBuffer[unit][s];
        if (!HoldsPlace(place)) continue;
        const core::PlayerRec& player = state_.RosterBuffer[0][place];
        for (std::size_t r = 0; r < core::kRatingCount; ++r)
            sums[r] += player.*core::kRatingFields[r];
        sums[core::kRatingCount] += core::Overall(state_, 0, place);
    }
    for (std::size_t r = 0; r < sums.size(); ++r)
        averages_[r] = platform::PlainNumber(platform::Int(double(sums[r]) / double(n) + 0.5));
}

void LineEditor::Auto() {
    int healthyDressed = 0;
    for (std::size_t i = 0; i < core::kTeamPlaces; ++i)
        if (state_.RosterBuffer[0][i].Status == core::kDressed) ++healthyDressed;
    if (healthyDressed != kFullGameRoster) {
        ui_.MessageBox("There are only " + std::to_string(healthyDressed) +
                           " players on the roster.\rSet roster first",
                       "Auto Lines", MsgIcon::Information);
        return;
    }
    (void)AutoLines(state_, team_, 0, 0);  // without a save it cannot fail
    ReadLineAssgts();
    // The position filters are reset so every dressed player is listed again.
    positionShown_.fill(true);
    AddPlayers();
    SelectFirst();
    linesChanged_ = true;
}

void LineEditor::Refresh() {
    ReadLineAssgts();
    positionShown_.fill(true);
    AddPlayers();
    SelectFirst();
}

bool LineEditor::LoadLines(const platform::Clock& clock) {
    if (!ImportLinesSub(state_, team_, ui_, clock, 0)) return false;
    // The file's moves stand (waiver placements among them): declining keeps them.
    statusesBeforeText_.reset();
    linesChanged_ = true;
    return true;
}

void LineEditor::SaveLines(PasswordPrompt& prompt) {
    (void)SaveLinesFile(state_, team_, ui_, prompt, 0);
}

bool LineEditor::TextImport() {
    std::optional<StatusBlock> before = ImportTextLines(state_, team_, ui_, 0);
    if (!before) return false;
    // Only the first snapshot is kept, so after several imports a restore goes back to the
    // statuses from before the first one.
    if (!statusesBeforeText_) statusesBeforeText_ = before;
    Refresh();
    linesChanged_ = true;
    return true;
}

bool LineEditor::Exit() {
    bool kept = false;
    if (linesChanged_ && ui_.MessageBox("Keep Line Changes?", "Keep Changes", MsgIcon::Question,
                                        MsgButtons::YesNo) == MsgResult::Yes) {
        // Incomplete lines keep the window open with the buffer and snapshot as they are; the
        // false result tells the caller not to close.
        if (LinesIncomplete(team_.LineBuffer)) {
            ui_.MessageBox("Lines are not complete", "Edit Lines", MsgIcon::Critical);
            return false;
        }
        if (!lines::TransferBuffer(state_, team_, 0))
            TellTeamNotSaved(state_, ui_, state_.CurrentTeam);
        state_.LeagueChanged = true;
        kept = true;
    }
    // Declining, or having made no change, puts back the statuses changed by text imports.
    if (!kept && statusesBeforeText_) RestoreStatuses(state_, 0, *statusesBeforeText_);
    statusesBeforeText_.reset();
    linesChanged_ = false;
    return true;
}

void LineEditor::CloseBox() {
    if (linesChanged_) ui_.MessageBox("Changes were not saved", "Edit Lines", MsgIcon::Critical);
    // Closing by the box always restores the statuses from before the first text import.
    if (statusesBeforeText_) RestoreStatuses(state_, 0, *statusesBeforeText_);
    statusesBeforeText_.reset();
    linesChanged_ = false;
}

}  // namespace tvk::team

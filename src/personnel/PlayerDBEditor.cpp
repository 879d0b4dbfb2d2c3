// The player database editor: box rules, list, file operations, players page and merge.
#include "personnel/PlayerDBEditor.h"

#include <algorithm>
#include <unordered_map>

#include "core/HtmlText.h"
#include "core/NameText.h"
#include "core/PageFiles.h"
#include "core/PlayerDatabase.h"
#include "core/Ratings.h"
#include "core/Renumber.h"
#include "core/SharedTables.h"
#include "core/TeamTransfer.h"
#include "personnel/ListOrder.h"
#include "platform/Text.h"
#include "sim/EngineText.h"

namespace tvk::personnel {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

// Names are compared and shown at 22 characters, their stored width.
constexpr std::size_t kNameWidth = 22;
constexpr std::size_t kBirthplaceWidth = 3;
constexpr const char* kTitle = "Player Database";
constexpr const char* kMergeTitle = "Merge Database";

// Rounds half to even before the narrowing cast; callers check the range first.
std::uint8_t Rounded(double v) {
    return static_cast<std::uint8_t>(platform::RoundHalfEven(v));
}

// A box whose number must lie in a range: stored rounded to a whole number when it does.
template <class Accept>
BoxOutcome StoreIf(const std::string& text, Accept accept, std::uint8_t& field) {
    // The range is checked on the unrounded value, so an Age of 64.6 passes (below 65) and is
    // stored as 65, and a Height of 84.7 is stored as 85.
    const double v = platform::ReadNumber(text);
    if (!accept(v)) return BoxOutcome::Refused;
    field = Rounded(v);
    return BoxOutcome::Show;
}

std::string PositionText(std::uint8_t position) {
    // A code beyond the table gives an empty text.
    return position < core::PositionCodes.size() ? std::string(core::PositionCodes[position]) : "";
}

std::string Trimmed(std::string_view text) {
    // Only leading spaces go; an empty or all-blank text gives an empty string.
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? "" : std::string(text.substr(first));
}

}  // namespace

BoxOutcome AcceptBox(DBBox box, std::size_t rating, const std::string& text,
                     core::PlayerDBRec& rec) {
    core::PlayerRec& p = rec.Player;
    switch (box) {
        case DBBox::Name:
            // The only box that answers Stored rather than Show; the name is kept at its stored
            // width.
            p.Name = core::AsStored(text, kNameWidth);
            return BoxOutcome::Stored;
        case DBBox::Pos: {
            // Matched without regard to case against the whole code text; no match is refused and
            // the position stays.
            const std::string upper = sim::UpperCase(text);
            for (std::size_t code = 0; code < core::PositionCodes.size(); ++code)
                if (upper == core::PositionCodes[code]) {
                    p.Position = static_cast<std::uint8_t>(code);
                    return BoxOutcome::Show;
                }
            return BoxOutcome::Refused;
        }
        case DBBox::Age:
            return StoreIf(
                text, [](double v) { return v > 14 && v < 65; }, p.Age);
        case DBBox::Hand: {
            const std::string upper = sim::UpperCase(text);
            if (upper != "L" && upper != "R") return BoxOutcome::Refused;
            // R stores 1 and L stores 0, after upper-casing, so "r" and "l" are taken too.
            p.Hand = upper == "R" ? 1 : 0;
            return BoxOutcome::Show;
        }
        case DBBox::Rating: {
            // The boxes are shown again whether or not the rating was taken.
            const double v = platform::ReadNumber(text);
            // An out-of-range index or a value outside 15 to below 100 is ignored; a taken value
            // goes through platform::Int rather than the half-even rounding of the other boxes.
            if (rating < core::kRatingCount && v >= 15 && v < 100)
                p.*core::kRatingFields[rating] = static_cast<std::uint8_t>(platform::Int(v));
            return BoxOutcome::Show;
        }
        case DBBox::Number:
            return StoreIf(
                text, [](double v) { return v >= 0 && v <= 99; }, p.Number);
        case DBBox::Height:
            return StoreIf(
                text, [](double v) { return v > 60 && v < 85; }, p.Height);
        case DBBox::Weight:
            return StoreIf(
                text, [](double v) { return v > 110 && v <= 255; }, p.Weight);
        case DBBox::Contract:
            return StoreIf(
                text, [](double v) { return v >= 0 && v < 20; }, p.Contract);
        case DBBox::Salary: {
            const std::string_view amount =
                !text.empty() && text[0] == '$' ? std::string_view(text).substr(1) : text;
            const double v = platform::ReadNumber(amount);
            if (v < 0 || v >= 50000000) return BoxOutcome::Refused;
            p.Salary = static_cast<std::int32_t>(platform::RoundHalfEven(v));
            return BoxOutcome::Show;
        }
        case DBBox::Birthplace:
            // The first three characters, upper-cased and kept at that width.
            p.Birthplace =
                core::AsStored(sim::UpperCase(text.substr(0, kBirthplaceWidth)), kBirthplaceWidth);
            return BoxOutcome::Show;
    }
    // Reached only for a box value the switch does not name.
    return BoxOutcome::Refused;
}

std::optional<DBBoxTexts> ShowDBPlayer(const core::PlayerDBRec& rec) {
    const core::PlayerRec& p = rec.Player;
    if (!core::HoldsPlayer(p)) return std::nullopt;
    DBBoxTexts boxes;
    boxes.name = core::AsStored(p.Name, kNameWidth);
    boxes.goalie = p.Position == core::kGoalie;
    for (std::size_t i = 0; i < core::kRatingCount; ++i)
        boxes.ratings[i] = std::to_string(p.*core::kRatingFields[i]);
    // Goalies show na for the defence and scoring ratings, though the stored values stay.
    if (boxes.goalie) boxes.ratings[kDefenceRating] = boxes.ratings[kScoringRating] = "na";
    boxes.overall = std::to_string(core::Overall(p));
    boxes.age = std::to_string(p.Age);
    boxes.hand = p.Hand != 0 ? "R" : "L";
    boxes.pos = PositionText(p.Position);
    boxes.number = std::to_string(p.Number);
    boxes.height = std::to_string(p.Height);
    boxes.weight = std::to_string(p.Weight);
    boxes.contract = std::to_string(p.Contract);
    boxes.salary = std::to_string(p.Salary);
    boxes.birthplace = p.Birthplace;
    return boxes;
}

std::vector<std::string> PlayersPageLines(const std::string& leagueName,
                                          const std::vector<DBEntry>& entries,
                                          const std::vector<core::PlayerDBRec>& records) {
    std::vector<std::string> lines = {
        "<HTML>",
        "<TITLE>" + core::HtmlText(leagueName) + " Players</TITLE>",
        "<BODY><H1>" + core::HtmlText(sim::UpperCase(leagueName)) + " Players</H1>",
        "<PRE>Player                 AG   PO IT SP ST EN DU DI SK PA PC DF SC EX LD OV",
    };
    for (const DBEntry& entry : entries) {
        // Entry record numbers count from 1; 0 or a number beyond the records read is skipped.
        if (entry.record == 0 || entry.record > records.size()) continue;
        const core::PlayerRec& p = records[entry.record - 1].Player;
        const std::string name = platform::AlignLeft(core::Condense(p.Name), kNameWidth);
        std::string age = platform::PrintNumber(p.Age);
        // The age is padded so name and age fill 26 columns: a 22-character name and age 31 give
        // "31" plus two blanks.
        if (name.size() + age.size() < 26) age.resize(26 - name.size(), ' ');
        // Only the name is escaped; the age is digits and blanks.
        std::string line = core::HtmlText(name) + age;
        line += platform::AlignRight(Trimmed(PositionText(p.Position)), 4);
        for (core::RatingField field : core::kRatingFields)
            line += p.*field == 0 ? " NA" : " " + std::to_string(p.*field);
        line += " " + std::to_string(core::Overall(p));
        lines.push_back(line);
    }
    lines.push_back("</PRE>");
    lines.push_back("</BODY></HTML>");
    return lines;
}

// The editor keeps references, so state and ui must outlive it.
PlayerDBEditor::PlayerDBEditor(core::LeagueState& state, platform::Ui& ui)
    : state_(state), ui_(ui) {}

void PlayerDBEditor::LoadPlayerList() {
    entries_.clear();
    // The selection is cleared since list positions change.
    selected_.reset();
    // All records are reread; free ones are skipped and each entry keeps its record number, its
    // index plus 1.
    const std::vector<core::PlayerDBRec> records = core::ReadAllDrsRecords(state_.SwapDrs);
    for (std::size_t i = 0; i < records.size(); ++i)
        if (!core::IsFreeDrsRecord(records[i])) entries_.push_back({records[i].Player.Name, i + 1});
    SortAsList(entries_);
}

void PlayerDBEditor::ClickEntry(std::size_t i) {
    // An index past the list is ignored; otherwise working_ is replaced by the record as stored,
    // dropping unsaved box edits.
    if (i >= entries_.size()) return;
    selected_ = i;
    working_ = core::ReadDrsRecord(state_.SwapDrs, entries_[i].record);
}

void PlayerDBEditor::Add() {
    core::PlayerDBRec rec = working_;
    // The copy is added as not in the league, whatever working_ holds.
    rec.InLeague = core::kFalse16;
    const std::size_t n = core::AddDrsRecord(state_.SwapDrs, rec);
    // 0 is taken as a failure; otherwise n is the new entry's record number.
    if (n == 0) return Report("Could not write " + state_.SwapDrs.string() + ".");
    // The selection stays with its player while the new entry takes its sorted place.
    const std::optional<std::size_t> selectedRecord =
        selected_ ? std::optional<std::size_t>(entries_[*selected_].record) : std::nullopt;
    entries_.push_back({rec.Player.Name, n});
    SortAsList(entries_);
    if (selectedRecord)
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].record == *selectedRecord) selected_ = i;
    state_.LeagueChanged = true;
}

void PlayerDBEditor::Update() {
    // Kept as a list index, not a record number: after a rename that moves the entry, the player
    // now at that index is selected and read.
    const std::optional<std::size_t> position = selected_;
    if (position && !core::WriteDrsRecord(state_.SwapDrs, entries_[*position].record, working_))
        Report("Could not write " + state_.SwapDrs.string() + ".");
    LoadPlayerList();
    if (position) ClickEntry(*position);
    // Marked changed even when nothing was selected or written.
    state_.LeagueChanged = true;
}

bool PlayerDBEditor::Delete() {
    if (!selected_) return false;
    const std::size_t position = *selected_;
    if (ui_.MessageBox("Delete " + core::AsStored(working_.Player.Name, kNameWidth) + " ?", kTitle,
                       MsgIcon::Critical, MsgButtons::YesNo) != MsgResult::Yes)
        return false;
    if (!core::DeleteDrsRecord(state_.SwapDrs, entries_[position].record))
        Report("Could not write " + state_.SwapDrs.string() + ".");
    LoadPlayerList();
    // The same index is reselected, or the last one when the deleted entry was last: deleting
    // index 4 of 5 selects index 3; an emptied list selects nothing.
    if (!entries_.empty()) ClickEntry(std::min(position, entries_.size() - 1));
    state_.LeagueChanged = true;
    return true;
}

void PlayerDBEditor::ClearDB() {
    if (ui_.MessageBox("Clear all players?", kTitle, MsgIcon::Critical, MsgButtons::YesNo) !=
        MsgResult::Yes)
        return;
    // A failed clear is reported, and the list is still reread from the file.
    if (!core::ClearDrs(state_.SwapDrs)) Report("Could not write " + state_.SwapDrs.string() + ".");
    LoadPlayerList();
    state_.LeagueChanged = true;
}

void PlayerDBEditor::OutputList() {
    // An empty list returns without a message.
    if (entries_.empty()) return;
    const std::vector<std::string> lines =
        PlayersPageLines(state_.LeagueName, entries_, core::ReadAllDrsRecords(state_.SwapDrs));
    if (core::FileResult written =
            core::WritePage(state_, core::PagePath(state_, "Players.html"), lines);
        !written)
        return Report(written.Message());
    ui_.MessageBox("Players Outputted", "Output Complete", MsgIcon::None, MsgButtons::OK);
}

void PlayerDBEditor::MergeDB() {
    // Asked first; a Yes also copies each matched player's salary and contract.
    const bool newSalaries = ui_.MessageBox("Use New Salaries?", kMergeTitle, MsgIcon::Question,
                                            MsgButtons::YesNo) == MsgResult::Yes;
    const int teams = state_.League.NumTeams;
    // The progress runs from 0 to teams - 1, one step per team.
    ui_.ShowProgress("Merging Player Database", "", teams - 1);
    // Every in-league flag is cleared before matching marks them again; a failure here stops
    // before anything else is written.
    if (!core::ClearDrsInLeague(state_.SwapDrs)) {
        ui_.CloseProgress();
        return Report("Could not write " + state_.SwapDrs.string() + "; nothing was merged.");
    }
    std::vector<core::PlayerDBRec> records = core::ReadAllDrsRecords(state_.SwapDrs);
    // The first record of each name, as FindDrsRecord finds it.
    std::unordered_map<std::string, std::size_t> byName;
    // Walked from the end so earlier records overwrite later ones: with two records of one name at
    // indexes 3 and 7, the map keeps 3.
    for (std::size_t i = records.size(); i-- > 0;)
        byName[core::AsStored(records[i].Player.Name, kNameWidth)] = i;

    bool written = true;
    for (int t = 0; t < teams; ++t) {
        const auto team = static_cast<std::uint8_t>(t);
        ui_.UpdateProgress(t, core::Condense(state_.Teams[team].Name));
        core::loadteam(state_, team, 0);
        bool positionChanged = false;
        for (std::size_t place = 0; place < core::kTeamPlaces; ++place) {
            core::PlayerRec& p = state_.RosterBuffer[0][place];
            if (!core::HoldsPlayer(p)) continue;
            // Players are matched by name at stored width; a league player with no record keeps
            // his data.
            auto found = byName.find(core::AsStored(p.Name, kNameWidth));
            if (found == byName.end()) continue;
            core::PlayerDBRec& rec = records[found->second];
            const core::PlayerRec& db = rec.Player;
            for (core::RatingField field : core::kRatingFields) p.*field = db.*field;
            // Compared before Position is overwritten below.
            positionChanged = positionChanged || p.Position != db.Position;
            p.Height = db.Height;
            p.Weight = db.Weight;
            p.Position = db.Position;
            p.Age = db.Age;
            p.Birthplace = db.Birthplace;
            p.Hand = db.Hand;
            p.Number = db.Number;
            if (newSalaries) {
                p.Salary = db.Salary;
                p.Contract = db.Contract;
            }
            rec.InLeague = core::kTrue16;
            // The write comes first in the expression so it runs after an earlier failure too;
            // written stays false once any write fails.
            written = core::WriteDrsRecord(state_.SwapDrs, found->second + 1, rec) && written;
        }
        // Lines built for his old position no longer fit.
        if (positionChanged) state_.Teams[team].LinesValid = core::kFalse16;
        // Renumber works on slot 0, where this team was read, before it is saved.
        core::Renumber(state_, 0);
        written = core::SaveTeam(state_, team, 0) && written;
    }
    ui_.CloseProgress();
    // All failures are reported once; Done is still shown and the league is marked changed.
    if (!written)
        Report("Some files of the merge could not be written in " + state_.AppDir.string());
    ui_.MessageBox("Done", kMergeTitle, MsgIcon::Information, MsgButtons::OK);
    state_.LeagueChanged = true;
}

void PlayerDBEditor::Report(const std::string& text) {
    // Every editor error uses the same title and critical icon.
    ui_.MessageBox(text, kTitle, MsgIcon::Critical, MsgButtons::OK);
}

}  // namespace tvk::personnel

// The waiver wire: listing, claims, recalls and the priority order.
#include "personnel/WaiverWire.h"

#include <algorithm>

#include "core/HtmlText.h"
#include "core/LeagueCodes.h"
#include "core/NameText.h"
#include "core/News.h"
#include "core/TeamTransfer.h"
#include "core/records/RecordFile.h"
#include "personnel/TeamCash.h"
#include "team/GameRoster.h"
#include "team/WaiverFinalise.h"

namespace tvk::personnel {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;

// Waiver names are compared with the roster name as stored in a field this wide.
constexpr std::size_t kNameWidth = 22;
constexpr const char* kTitle = "Waivers";

core::RecordFile WaiverFile(const core::LeagueState& state) {
    return core::RecordFile(state.SwapWvr, core::WaiverRec::kLength);
}

// Moves the player at place `from` of slot `fromSlot` to place `to` of slot `toSlot`, onto the
// pro roster undressed with his injury class kept; his old place becomes all zeros.
void MoveToProRoster(core::LeagueState& state, std::uint8_t fromSlot, std::uint8_t from,
                     std::uint8_t toSlot, std::uint8_t to) {
    // The destination is copied first and the source is then cleared. His roster level becomes
    // scratched, and the rest of his status is kept.
    core::PlayerRec& player = state.RosterBuffer[toSlot][to];
    player = state.RosterBuffer[fromSlot][from];
    player.Status = core::WithRosterLevel(player.Status, core::kScratched);
    state.RosterBuffer[fromSlot][from] = core::PlayerRec{};
}

std::string TeamName(const core::LeagueState& state, std::uint8_t t) {
    return core::Condense(state.Teams[t].Name);
}

}  // namespace

WaiverWire::WaiverWire(core::LeagueState& state, platform::Ui& ui, const platform::Clock& clock)
    : state_(state), ui_(ui), clock_(clock) {}

void WaiverWire::Load() {
    // Loading drops any team held in mid-move and leaves priority editing.
    picked_ = kNoTeamPicked;
    editing_ = false;
    if (core::FileResult done = team::UpdateWaivers(state_, clock_); !done) Report(done.Message());
    rows_ = team::ReadPriorityOrder(state_);
    // If the stored order does not hold every team exactly once, the file is rebuilt and the order
    // in memory falls back to team numbers 0 to NumTeams − 1.
    if (!team::IsWholeOrder(rows_, state_.League.NumTeams)) {
        if (core::FileResult rebuilt = team::RebuildPriorityFile(state_); !rebuilt)
            Report(rebuilt.Message());
        rows_.resize(state_.League.NumTeams);
        for (std::size_t t = 0; t < rows_.size(); ++t) rows_[t] = static_cast<std::uint8_t>(t);
    }
    players_.clear();
    listed_.reset();
    // The first team in the priority order is listed at load.
    if (!rows_.empty()) ListWaived(rows_.front());
}

void WaiverWire::ListWaived(std::uint8_t team) {
    players_.clear();
    listed_ = team;
    const core::RecordFile file = WaiverFile(state_);
    std::vector<core::WaiverRec> records;
    // Waiver records are numbered from 1, so list entry i is record i + 1.
    file.ReadMany(1, file.RecordCount(), records);
    const double now = platform::ToOleDate(clock_.Now());
    bool unwritten = false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const core::WaiverRec& rec = records[i];
        // Records that are empty or older than the list period are overwritten with an empty
        // record instead of listed.
        if (!team::HoldsWaiver(rec) || team::WaiverAge(rec, now) > team::kWaiverListDays) {
            // The write comes before the "||", so every stale record is written even after an
            // earlier write failed. A single message follows the loop.
            unwritten = !file.Write(i + 1, core::WaiverRec{}) || unwritten;
            continue;
        }
        // A team sees a player only while its own claim flag on him is set and it has no claim
        // pending.
        if (rec.ClaimFlag(team) != core::kFalse16 &&
            state_.Teams[team].ClaimPending == core::kFalse16)
            players_.push_back({i + 1, rec.Name});
    }
    if (unwritten) Report("Could not write " + file.Path().string() + ".");
}

void WaiverWire::ClickTeamRow(std::size_t row) {
    // Outside edit mode, a click lists the claimable players of the team in that row.
    if (!editing_) {
        if (row < rows_.size()) ListWaived(rows_[row]);
        return;
    }
    // Editing takes two clicks. The first lifts a team out of the order, and the second puts it
    // back before the clicked row, or at the end. With rows [3, 1, 2], clicking row 0 and then row
    // 5 gives [1, 2, 3].
    if (picked_ == kNoTeamPicked) {
        if (row >= rows_.size()) return;
        picked_ = rows_[row];
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
        return;
    }
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(std::min(row, rows_.size())), picked_);
    picked_ = kNoTeamPicked;
}

bool WaiverWire::RecallAllowed(std::size_t entry) const {
    if (!listed_ || entry >= players_.size()) return false;
    // The record is read again from the file, so a waiver changed since listing is judged as it is
    // now.
    const core::WaiverRec rec = ReadRecord(players_[entry].record);
    return team::HoldsWaiver(rec) && rec.OriginalTeam == *listed_ &&
           rec.ClaimFlag(*listed_) != core::kFalse16;
}

void WaiverWire::Claim(std::size_t entry) {
    if (editing_ || !listed_ || entry >= players_.size()) return;
    const std::size_t n = players_[entry].record;
    core::WaiverRec rec = ReadRecord(n);
    // c is the listed team making the claim, and h is the team holding the player.
    const std::uint8_t c = *listed_;
    const std::uint8_t h = rec.HoldingTeam;
    if (!team::HoldsWaiver(rec)) return Relist();
    if (!InLeague(h) || !InLeague(rec.OriginalTeam))
        return Cancel(n, rec,
                      "The waiver of " + core::Condense(rec.Name) +
                          " names a team that is not in the league");
    if (h == c) {
        ui_.MessageBox(TeamName(state_, c) + " already holds " + core::Condense(rec.Name) +
                           ". A team takes back a player it placed on waivers with Recall Player.",
                       kTitle, MsgIcon::Exclamation, MsgButtons::OK);
        return;
    }
    // The claimer is read into slot 0 before HolderStillHasHim reads the holder into slot 1.
    // MoveToProRoster and both saves depend on these slots.
    core::loadteam(state_, c, 0);
    if (!HolderStillHasHim(n, rec, 1)) return;
    const std::optional<std::uint8_t> q = team::FirstEmptyPlace(state_, 0);
    if (!q) {
        ui_.MessageBox("No room on roster", "", MsgIcon::None, MsgButtons::OK);
        return;
    }
    const std::string line = core::HtmlText(TeamName(state_, c)) + " claim " +
                             core::HtmlText(core::Condense(players_[entry].name)) +
                             " from waivers<BR><BR>";
    // The news line is written before the move. A failed append is reported, but the claim goes
    // ahead.
    if (core::FileResult logged = core::AppendNews(state_, line, core::NewsLogs::Pending); !logged)
        Report(logged.Message());

    MoveToProRoster(state_, 1, rec.Place, 0, *q);
    rec.ClaimingTeam = c;
    rec.HoldingTeam = c;
    rec.Place = *q;
    // The claimer pays the waiver fee to the holder.
    AddCash(state_.Teams[c], -kWaiverFee);
    AddCash(state_.Teams[h], kWaiverFee);
    state_.Teams[c].ClaimPending = core::kTrue16;
    // A holder that was itself a claimer loses its pending claim as the player passes on. The
    // original team had no pending claim to clear.
    if (h != rec.OriginalTeam) state_.Teams[h].ClaimPending = core::kFalse16;
    // The claimer and every team after it in the order may no longer claim him.
    auto from = std::find(rows_.begin(), rows_.end(), c);
    // If rows_ is [4, 2, 7, 1] and 7 claims, flags are cleared for 7 and 1, so 4 and 2 can still
    // claim him. If c is missing from the order, find gives end and no flag is cleared.
    for (auto it = from; it != rows_.end(); ++it) rec.ClaimFlag(*it) = core::kFalse16;

    // If the claimer's save fails, the holder is not saved. The waiver record is written either
    // way.
    const bool saved = core::SaveTeam(state_, c, 0) && core::SaveTeam(state_, h, 1);
    if (!saved) Report("Could not write the team working copies in " + state_.AppDir.string());
    (void)WriteRecord(n, rec);
    state_.LeagueChanged = true;
    // The claimer now has a claim pending, so its list comes back empty.
    ListWaived(c);
}

void WaiverWire::Recall(std::size_t entry) {
    if (editing_ || !listed_ || entry >= players_.size()) return;
    const std::size_t n = players_[entry].record;
    const core::WaiverRec rec = ReadRecord(n);
    const std::uint8_t o = *listed_;
    const std::uint8_t h = rec.HoldingTeam;
    if (!team::HoldsWaiver(rec) || rec.OriginalTeam != o || rec.ClaimFlag(o) == core::kFalse16)
        return Relist();
    if (!InLeague(h))
        return Cancel(n, rec,
                      "The waiver of " + core::Condense(rec.Name) +
                          " names a team that is not in the league");
    bool saved = true;
    // The original team still holds him, so only his roster level is set back and the waiver is
    // cleared.
    if (h == o) {
        if (!HolderStillHasHim(n, rec, 0)) return;
        core::PlayerRec& player = state_.RosterBuffer[0][rec.Place];
        player.Status = core::WithRosterLevel(player.Status, core::kScratched);
        saved = core::SaveTeam(state_, o, 0);
        (void)WriteRecord(n, core::WaiverRec{});
    } else {
        core::loadteam(state_, o, 0);
        if (!HolderStillHasHim(n, rec, 1)) return;
        const std::optional<std::uint8_t> q = team::FirstEmptyPlace(state_, 0);
        if (!q) {
            ui_.MessageBox("No room on roster", "", MsgIcon::None, MsgButtons::OK);
            return;
        }
        (void)WriteRecord(n, core::WaiverRec{});
        MoveToProRoster(state_, 1, rec.Place, 0, *q);
        // The original team pays the fee to the team that held him, whose pending claim ends.
        AddCash(state_.Teams[o], -kWaiverFee);
        AddCash(state_.Teams[h], kWaiverFee);
        state_.Teams[h].ClaimPending = core::kFalse16;
        const std::string line = core::HtmlText(TeamName(state_, o)) + " recall " +
                                 core::HtmlText(core::Condense(players_[entry].name)) +
                                 " from waivers<BR><BR>";
        if (core::FileResult logged = core::AppendNews(state_, line, core::NewsLogs::Pending);
            !logged)
            Report(logged.Message());
        saved = core::SaveTeam(state_, o, 0) && core::SaveTeam(state_, h, 1);
    }
    if (!saved) Report("Could not write the team working copies in " + state_.AppDir.string());
    // The player is back: the league has changed, and his record is gone from the list.
    state_.LeagueChanged = true;
    Relist();
}

void WaiverWire::StartPriorityEdit() {
    editing_ = true;
}

void WaiverWire::EndPriorityEdit() {
    if (!editing_) return;
    // A team lifted out but not yet dropped is put at the end, so none is lost from the order.
    if (picked_ != kNoTeamPicked) {
        rows_.push_back(picked_);
        picked_ = kNoTeamPicked;
    }
    if (core::FileResult written = team::WritePriorityOrder(state_, rows_); !written)
        Report(written.Message());
    state_.LeagueChanged = true;
    editing_ = false;
}

void WaiverWire::SetDraftOrder() {
    // Each team's priority is its row, so the first row gets 0.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        state_.Teams[rows_[i]].Priority = static_cast<std::uint8_t>(i);
    // The draft order is part of the team records: unsaved, it would be lost at exit.
    state_.LeagueChanged = true;
}

core::WaiverRec WaiverWire::ReadRecord(std::size_t n) const {
    return WaiverFile(state_).Read<core::WaiverRec>(n);
}

bool WaiverWire::WriteRecord(std::size_t n, const core::WaiverRec& rec) {
    if (WaiverFile(state_).Write(n, rec)) return true;
    Report("Could not write " + state_.SwapWvr.string() + ".");
    return false;
}

bool WaiverWire::HolderStillHasHim(std::size_t n, const core::WaiverRec& rec, std::uint8_t slot) {
    const std::uint8_t h = rec.HoldingTeam;
    // The place is range-checked before the roster buffer is read. A bad place cancels the waiver
    // like a name mismatch does.
    if (rec.Place < core::kTeamPlaces) {
        core::loadteam(state_, h, slot);
        // The holder is read into the given slot, overwriting whatever that slot held.
        const core::PlayerRec& there = state_.RosterBuffer[slot][rec.Place];
        if (core::HoldsPlayer(there) &&
            core::AsStored(there.Name, kNameWidth) == core::AsStored(rec.Name, kNameWidth))
            return true;
    }
    Cancel(n, rec,
           core::Condense(rec.Name) + " is no longer where " + TeamName(state_, h) +
               " had him on waivers");
    return false;
}

void WaiverWire::Cancel(std::size_t n, const core::WaiverRec& rec, const std::string& why) {
    ui_.MessageBox(why + ", so his waiver is cancelled.", kTitle, MsgIcon::Exclamation,
                   MsgButtons::OK);
    (void)WriteRecord(n, core::WaiverRec{});
    // A claimer's pending claim ends with the waiver.
    if (InLeague(rec.HoldingTeam) && rec.HoldingTeam != rec.OriginalTeam)
        state_.Teams[rec.HoldingTeam].ClaimPending = core::kFalse16;
    // The league is marked changed whether or not the record write succeeded, and the list is
    // rebuilt without the cancelled waiver.
    state_.LeagueChanged = true;
    Relist();
}

void WaiverWire::Report(const std::string& text) {
    ui_.MessageBox(text, kTitle, MsgIcon::Critical, MsgButtons::OK);
}

void WaiverWire::Relist() {
    // With no team listed yet, nothing is reread.
    if (listed_) ListWaived(*listed_);
}

}  // namespace tvk::personnel

// One pick of the entry draft, the next pick, and the end of the draft.
#include "personnel/EntryDraft.h"

#include "core/LeagueCodes.h"
#include "core/NameText.h"
#include "core/PlayerDatabase.h"
#include "core/TeamTransfer.h"
#include "personnel/DraftListFile.h"
#include "personnel/EntryDraftPage.h"
#include "personnel/MoveSteps.h"
#include "team/GameRoster.h"

namespace tvk::personnel {
namespace {

using platform::MsgIcon;

constexpr char kTitle[] = "Entry Draft";

std::optional<std::size_t> FreeProspectSlot(const core::ProspectRec& prospects) {
    for (std::size_t k = 0; k < core::ProspectRec::kEntries; ++k)
        if (prospects.Name[k].empty() || prospects.Name[k][0] == '\0') return k;
    return std::nullopt;
}

}  // namespace

EntryDraft::EntryDraft(core::LeagueState& state, platform::Ui& ui) : state_(state), ui_(ui) {}

void EntryDraft::Load() {
    // The tables are read once and held in tables_ while the window is open; picks clear entries
    // only in this copy until WriteBack.
    tables_ = ReadPickTables(state_);
    NextPick();
}

void EntryDraft::NextPick() {
    const core::LeagueRec& league = state_.League;
    held_ = FindHeldPick(state_, tables_, league.DraftRound, league.PickInRound);
    // The league is marked changed even when no team holds the pick.
    state_.LeagueChanged = true;
    if (held_) {
        const core::TeamRec& holder = state_.Teams[held_->holder];
        ownerLabel_ = holder.Name;
        // For a traded pick the next-pick label names the original team while the owner label
        // names the holder; otherwise both name the holder.
        nextPickLabel_ =
            PickTraded() ? core::Condense(state_.Teams[held_->team].Name) : holder.Name;
        return;
    }
    const std::optional<std::uint8_t> team =
        TeamOfPick(state_, league.DraftRound, league.PickInRound);
    ownerLabel_.clear();
    // With no holder, the label still names the team whose place in the order this is, or is left
    // empty when no team has that place.
    nextPickLabel_ = team ? core::Condense(state_.Teams[*team].Name) : std::string();
    ui_.MessageBox("No team holds pick " + OverallLabel() + " of the entry draft (round " +
                       std::to_string(league.DraftRound + 1) + ", pick " + PickInRoundLabel() +
                       "), so no team is on the clock. Give the pick to a team, then continue "
                       "the draft.",
                   kTitle, MsgIcon::Exclamation);
}

std::string EntryDraft::Caption() const {
    return "Entry Draft - Round " + std::to_string(state_.League.DraftRound + 1);
}

std::string EntryDraft::OverallLabel() const {
    return std::to_string(OverallPick(state_.League));
}

std::string EntryDraft::PickInRoundLabel() const {
    return std::to_string(state_.League.PickInRound + 1);
}

// The drafted name onto the team in roster slot 0: its roster when the database knows him and it
// has room (`record` is then his database record, marked as in the league), else its prospect
// list (`record` 0). False when neither can take him (after a message).
bool EntryDraft::PlaceDrafted(const std::string& name, std::size_t& record) {
    // A record of 0 means no database player; with no empty roster place, the name also goes to
    // the prospect list.
    record = core::FindDrsRecord(state_.SwapDrs, name);
    const std::optional<std::uint8_t> place = team::FirstEmptyPlace(state_, 0);
    if (!place) record = 0;
    if (record != 0) {
        core::PlayerDBRec rec = core::ReadDrsRecord(state_.SwapDrs, record);
        rec.InLeague = core::kTrue16;
        // The database is written before the roster changes, so a failed write leaves nothing
        // placed.
        if (!core::WriteDrsRecord(state_.SwapDrs, record, rec)) {
            ui_.MessageBox("The player database " + state_.SwapDrs.string() +
                               " could not be written, so no pick was made.",
                           kTitle, MsgIcon::Critical);
            return false;
        }
        state_.RosterBuffer[0][*place] = rec.Player;
        // A released player keeps his old roster level in the database; he joins as a newcomer.
        team::SettleNewPlayer(state_.RosterBuffer[0][*place]);
        return true;
    }
    core::ProspectRec& prospects = state_.Prospects[0];
    const std::optional<std::size_t> slot = FreeProspectSlot(prospects);
    if (!slot) {
        ui_.MessageBox("No room on prospect list", kTitle, MsgIcon::Critical);
        return false;
    }
    prospects.Name[*slot] = name;  // the slot keeps its position, salary, age and contract
    return true;
}

PickOutcome EntryDraft::DraftPick(std::size_t record, const std::string& entryText) {
    if (!held_) return PickOutcome::NotMade;
    // The name is brought to its 22-character stored form before it is looked up or placed.
    const std::string name = core::AsStored(entryText, 22);
    // The holder, not the team the pick first belonged to, makes the pick and receives the player.
    const std::uint8_t pickTeam = held_->holder;
    // The holder is loaded into slot 0, the slot PlaceDrafted fills.
    core::loadteam(state_, pickTeam, 0);
    std::size_t dbRecord = 0;
    if (!PlaceDrafted(name, dbRecord)) return PickOutcome::NotMade;
    // When the team cannot be saved, the database mark is undone and the team reloaded, so the
    // buffer drops the unsaved player and the draft counters stay where they were.
    if (!SaveTeamOrSay(state_, ui_, pickTeam, 0)) {
        if (dbRecord != 0) {  // no longer in the league: the database offers him again
            core::PlayerDBRec rec = core::ReadDrsRecord(state_.SwapDrs, dbRecord);
            rec.InLeague = core::kFalse16;
            (void)core::WriteDrsRecord(state_.SwapDrs, dbRecord, rec);
        }
        core::loadteam(state_, pickTeam, 0);
        return PickOutcome::NotMade;
    }
    ui_.MessageBox(
        core::Condense(name) + (dbRecord != 0 ? " added to roster" : " added to prospect list"),
        kTitle, MsgIcon::Information);
    // RecordPick reads DraftRound and the overall number before the counters advance below, so the
    // record describes this pick.
    RecordPick(record);
    // Once the entry is cleared, FindHeldPick no longer finds this pick in the table.
    tables_[pickTeam].Picks[held_->entry] = core::PickRec{};

    core::LeagueRec& league = state_.League;
    state_.LeagueChanged = true;
    // Example: with 20 teams, PickInRound 19 becomes 20, which is ≥ 20, so play moves to pick 0 of
    // the next round.
    if (++league.PickInRound >= league.NumTeams) {
        league.PickInRound = 0;
        ++league.DraftRound;
    }
    // Example: with 7 rounds, the draft ends when DraftRound reaches 7, after the last pick of
    // round index 6.
    if (league.DraftRound >= league.DraftRounds) {
        Complete();
        return PickOutcome::DraftComplete;
    }
    NextPick();
    return PickOutcome::Made;
}

// The draft-list record of the pick: who drafted him, whose pick it was, round and number.
void EntryDraft::RecordPick(std::size_t record) {
    core::DraftListRec rec = ReadDraftListRecord(state_.SwapDft, record);
    rec.Drafted = core::kTrue16;
    // DraftedBy is the holder and FromTeam the original team; the page adds "(from …)" when they
    // differ.
    rec.DraftedBy = state_.Teams[held_->holder].Name;
    rec.FromTeam = state_.Teams[held_->team].Name;
    rec.Round = state_.League.DraftRound;
    rec.OverallPick = static_cast<std::int16_t>(OverallPick(state_.League));
    // A failed write is only reported; the pick stays made, and the counters still advance.
    if (!WriteDraftListRecord(state_.SwapDft, record, rec))
        ui_.MessageBox("The draft list " + state_.SwapDft.string() +
                           " could not be written: the pick is made, but the list does not show "
                           "it.",
                       kTitle, MsgIcon::Critical);
}

void EntryDraft::Complete() {
    // With held_ cleared, OnTheClock is false and any later DraftPick returns NotMade.
    held_.reset();
    state_.League.EntryDraftInProgress = core::kFalse16;
    state_.Menus.Enable("EntryDraft");
    // Whatever window the main window returns from next, there is no draft left to continue.
    state_.Menus.Disable("ConEntryDraft");
    // Passing 0 advances CurrentYear; every pick left for this draft, used or not, leaves the
    // tables.
    const std::vector<MissedPicks> missed = UpdatePicks(state_, tables_, 0);
    if (!missed.empty()) {
        std::string text =
            "These teams hold the most draft picks a team may hold, so their new picks five years "
            "ahead were not added:";
        for (const MissedPicks& m : missed) {
            text += "\r" + core::Condense(state_.Teams[m.team].Name) + ": round";
            // Example: rounds 0 and 3 missed read ": rounds 1, 4".
            text += m.rounds.size() > 1 ? "s" : "";
            for (std::size_t i = 0; i < m.rounds.size(); ++i)
                text += (i == 0 ? " " : ", ") + std::to_string(m.rounds[i] + 1);
        }
        ui_.MessageBox(text, kTitle, MsgIcon::Exclamation);
    }
    ui_.MessageBox("Draft Complete", kTitle, MsgIcon::Information);
    state_.Menus.SetCaption("EntryDraft", "Begin Entry Draft");
    // The page is built from tables_ in memory, so it is written before WriteBack stores them.
    OutputEntryDraft(state_, ui_, tables_);
    // Because written_ is now set, a later WriteBack when the window closes does nothing more.
    WriteBack();
}

void EntryDraft::WriteBack() {
    // Both Complete and the window's close reach this, so the flag keeps the tables from being
    // written twice.
    if (written_) return;
    written_ = true;
    if (!WritePickTables(state_, tables_))
        ui_.MessageBox("The draft picks could not be written to " + state_.SwapDpk.string() + ".",
                       kTitle, MsgIcon::Critical);
}

bool EntryDraft::EndPastLastPick() {
    // A pick is still to come, so nothing is read or ended.
    if (state_.League.DraftRound < state_.League.DraftRounds) return false;
    // This path runs without Load, so the tables are read here before Complete turns them a year
    // on.
    tables_ = ReadPickTables(state_);
    state_.LeagueChanged = true;
    Complete();
    return true;
}

bool ContinueEndsDraft(core::LeagueState& state, platform::Ui& ui) {
    // With no draft in progress there is nothing to end; the item is simply disabled.
    if (state.League.EntryDraftInProgress == core::kFalse16) {
        state.Menus.Disable("ConEntryDraft");
        return true;
    }
    // A temporary draft whose Complete writes the turned tables back through WriteBack.
    EntryDraft draft(state, ui);
    return draft.EndPastLastPick();
}

}  // namespace tvk::personnel

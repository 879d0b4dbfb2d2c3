// Update Player Stats: the new database copied in, then each team's roster and prospect passes.
#include "season/UpdatePlayerStats.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "core/NameText.h"
#include "core/PlayerDatabase.h"
#include "core/Ratings.h"
#include "core/Renumber.h"
#include "core/TeamTransfer.h"
#include "core/WorkingCopies.h"
#include "platform/Text.h"
#include "season/AutoFormat.h"

namespace tvk::season {

namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

// Title of every message box this command shows.
constexpr const char* kTitle = "Update Ratings";
// A prospect's salary is held in hundreds of dollars in a 16-bit field, so 5,000,000 dollars
// (50000 hundreds) cannot be held and is lowered to this.
constexpr std::int16_t kMaxProspectSalary = 32767;  // hundreds of dollars

// A stored name whose first byte is zero counts as empty, the same as an empty string.
bool Named(const std::string& name) {
    return !name.empty() && name[0] != '\0';
}

// Both ends are included: 70 and 89 are both in 70..89.
bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

// The position's bonus: 50000 for one of its two ratings in 70-89, `top` for one at 90 or more.
std::int32_t Bonus(int first, int second, std::int32_t top) {
    // Both bonuses can add up. With first 75, second 92 and top 150000, the result is 50000 +
    // 150000 = 200000. With both at 80, it is 50000 only once.
    std::int32_t bonus = 0;
    if (InRange(first, 70, 89) || InRange(second, 70, 89)) bonus += 50000;
    if (first >= 90 || second >= 90) bonus += top;
    return bonus;
}

// Each item is preceded by a carriage return, so the list starts on a new line after the heading
// it is appended to. An empty list gives an empty string.
std::string Lines(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += "\r" + item;
    return text;
}

// Whether the file can be read and holds whole 88-byte records.
bool IsReadableDatabase(const std::filesystem::path& file) {
    // Opening the stream checks that the file can be read before its size is checked for whole
    // records.
    std::ifstream in(file, std::ios::binary);
    return in.good() && core::IsWholeDrsFile(file);
}

// One run over the league with the new database held in memory for the name look-ups (the
// records are written back one by one as they are marked).
class UpdateRun {
public:
    // All records of SwapDrs are read once, here. UpdatePlayerStats builds the run only after the
    // new database is copied in and its in-league marks are cleared, so the look-ups see the new
    // database.
    UpdateRun(core::LeagueState& state, platform::Ui& ui, bool newSalaries)
        : state_(state),
          ui_(ui),
          newSalaries_(newSalaries),
          records_(core::ReadAllDrsRecords(state.SwapDrs)) {}

    void UpdateTeam(std::uint8_t t);

    std::vector<std::string> unwritten;  // files and teams that could not be written
    std::vector<std::string> kept;       // players that found no free prospect entry

private:
    // The first record of `name`, 0 when none (as FindDrsRecord, on the records read).
    std::size_t Find(const std::string& name) const {
        // Both sides go through AsStored at the database name width, so a difference only in
        // padding still matches. The scan runs in record order and returns the 1-based number of
        // the first match.
        const std::string wanted = core::AsStored(name, core::kDrsNameWidth);
        for (std::size_t n = 1; n <= records_.size(); ++n)
            if (core::AsStored(records_[n - 1].Player.Name, core::kDrsNameWidth) == wanted)
                return n;
        return 0;
    }
    // Marks record n as taken by a roster place and returns its player, his ratings within the
    // league's 0..99 (the database record keeps what it holds).
    core::PlayerRec Take(std::size_t n) {
        // The in-memory record is marked first, so it is written back with the mark. A failed
        // write is only listed in unwritten: the player is still taken.
        core::PlayerDBRec& rec = records_[n - 1];
        rec.InLeague = core::kTrue16;
        if (!core::WriteDrsRecord(state_.SwapDrs, n, rec))
            unwritten.push_back(state_.SwapDrs.string() + " (record " + std::to_string(n) + ")");
        // LimitRatings works on the copy, so the database record keeps ratings above 99.
        core::PlayerRec player = rec.Player;
        core::LimitRatings(player);
        return player;
    }
    bool UpdateRosterPlace(std::uint8_t t, std::size_t i);
    bool ToProspects(std::uint8_t t, core::PlayerRec& player);
    bool PromoteProspect(std::size_t k);

    core::LeagueState& state_;
    platform::Ui& ui_;
    bool newSalaries_;
    std::vector<core::PlayerDBRec> records_;
};

// Returns true when the place changed. Its player is either replaced from the database or moved to
// the prospect list. Returns false for an empty place, or when the prospect list is full (the
// player stays and is listed in kept).
bool UpdateRun::UpdateRosterPlace(std::uint8_t t, std::size_t i) {
    core::PlayerRec& place = state_.RosterBuffer[0][i];
    if (!Named(place.Name)) return false;
    // Find returns 0 for a name not in the database, so the if-initializer takes this branch only
    // for a found record.
    if (const std::size_t n = Find(place.Name)) {
        // The old values are copied before Take overwrites the place, because suspension, contract
        // and, optionally, salary come from them.
        const core::PlayerRec old = place;
        place = Take(n);
        // Every refreshed player comes back with farm status, whatever his status before.
        place.Status = core::kFarm;
        place.Suspension = old.Suspension;
        place.Contract = old.Contract;
        if (!newSalaries_) place.Salary = old.Salary;
        // DBIndex holds the 1-based database record of each place; 0 means none.
        state_.DBIndex[0][i] = static_cast<std::int16_t>(n);
        return true;
    }
    // The place is emptied only after the player is safely on the prospect list.
    if (!ToProspects(t, place)) return false;
    place = core::PlayerRec{};
    state_.DBIndex[0][i] = 0;
    return true;
}

// The player not in the database onto the team's prospect list; false when it is full.
bool UpdateRun::ToProspects(std::uint8_t t, core::PlayerRec& player) {
    // Slot 0 holds the team UpdateTeam loaded.
    core::ProspectRec& prospects = state_.Prospects[0];
    const auto free = std::find_if(prospects.Name.begin(), prospects.Name.end(),
                                   [](const std::string& name) { return !Named(name); });
    if (free == prospects.Name.end()) {
        kept.push_back(core::Condense(player.Name) + " (" + core::Condense(state_.Teams[t].Name) +
                       ")");
        return false;
    }
    // Index of the first entry without a name; the player's fields are copied into this same index
    // in every prospect array.
    const std::size_t k = static_cast<std::size_t>(free - prospects.Name.begin());
    prospects.Name[k] = player.Name;
    prospects.Contract[k] = player.Contract;
    prospects.Age[k] = player.Age;
    prospects.Position[k] = player.Position;
    // Salary in dollars turned into hundreds: 1,250,000 gives 12500.
    const double hundreds = player.Salary / 100.0;
    if (hundreds > kMaxProspectSalary) {
        prospects.Salary[k] = kMaxProspectSalary;
        ui_.MessageBox("Warning " + core::AsStored(player.Name, core::kDrsNameWidth) +
                       " new salary is greater than the maximum integer size. It has been "
                       "lowered to 32,767");
    } else {
        // Salaries below -32768 hundreds are raised to it, so the cast never overflows downward.
        prospects.Salary[k] =
            static_cast<std::int16_t>(std::max(platform::Int(hundreds), -32768.0));
    }
    return true;
}

// The prospect k, found in the database, onto the first free place; false when he stays.
bool UpdateRun::PromoteProspect(std::size_t k) {
    core::ProspectRec& prospects = state_.Prospects[0];
    // A prospect not in the new database stays on the list.
    const std::size_t n = Find(prospects.Name[k]);
    if (n == 0) return false;
    core::RosterSlot& roster = state_.RosterBuffer[0];
    // A free place is the first of the team places that holds no player. When all are taken, the
    // prospect stays.
    const auto free = std::find_if(roster.begin(), roster.begin() + core::kTeamPlaces,
                                   [](const core::PlayerRec& p) { return !core::HoldsPlayer(p); });
    if (free == roster.begin() + core::kTeamPlaces) return false;
    const std::size_t j = static_cast<std::size_t>(free - roster.begin());
    core::PlayerRec& player = roster[j];
    // The player must be in place j before the salary line, because Overall rates place j of slot
    // 0.
    player = Take(n);
    state_.DBIndex[0][j] = static_cast<std::int16_t>(n);
    if (prospects.Age[k] > 0) player.Age = prospects.Age[k];
    // The prospect's salary is in hundreds, so 2500 becomes 250000 dollars. With none,
    // PromotedSalary sets it.
    player.Salary = prospects.Salary[k] > 0 ? 100 * prospects.Salary[k]
                                            : PromotedSalary(player, core::Overall(state_, 0, j));
    // With no contract on the prospect entry, the contract is 4.
    player.Contract = prospects.Contract[k] > 0 ? prospects.Contract[k] : 4;
    // The entry is cleared to zero bytes so Named treats it as free.
    prospects.Name[k] = core::ZeroText(core::ProspectRec::kNameLength);
    prospects.Age[k] = prospects.Contract[k] = 0;
    prospects.Salary[k] = 0;
    return true;
}

// The roster pass runs before the prospect pass. Players moved off the roster are not in the
// database, so the prospect pass cannot bring them back, and the places the roster pass empties
// can take promoted prospects.
void UpdateRun::UpdateTeam(std::uint8_t t) {
    core::loadteam(state_, t, 0);
    bool changed = false;
    for (std::size_t i = 0; i < core::kTeamPlaces; ++i)
        changed = UpdateRosterPlace(t, i) || changed;
    for (std::size_t k = 0; k < core::ProspectRec::kEntries; ++k)
        if (Named(state_.Prospects[0].Name[k])) changed = PromoteProspect(k) || changed;
    core::Renumber(state_, 0);
    // The lines name places whose players have changed: the roster and lines are made anew.
    if (changed) state_.Teams[t].LinesValid = core::kFalse16;
    // A team that cannot be saved is listed, and the run goes on with the next team.
    if (!core::SaveTeam(state_, t, 0))
        unwritten.push_back("team " + core::Condense(state_.Teams[t].Name));
}

bool CopyDatabaseIn(core::LeagueState& state, platform::Ui& ui,
                    const std::filesystem::path& chosen) {
    // With an error_code, equivalent does not throw when a path is missing; it returns false, and
    // the copy is made.
    std::error_code ec;
    // The chosen file is already the working copy, so there is nothing to copy.
    if (std::filesystem::equivalent(chosen, state.SwapDrs, ec)) return true;
    // The working copy can be written whatever the chosen file's permissions.
    const core::FileResult copied = core::CopyToWorkingCopy(chosen, state.SwapDrs);
    if (copied) return true;
    ui.MessageBox("The player database " + chosen.string() + " could not be copied to " +
                      state.SwapDrs.string() + ": " + copied.reason + ". Nothing was changed.",
                  kTitle, MsgIcon::Critical);
    return false;
}

}  // namespace

// For example, overall 60 gives 300000. A forward with Passing 80 and Scoring 91 adds 50000 +
// 150000, for 500000. Overall 50 to 55 gives 275000, and 86 or more gives 375000.
std::int32_t PromotedSalary(const core::PlayerRec& player, int overall) {
    std::int32_t salary = overall < 50   ? 250000
                          : overall < 56 ? 275000
                          : overall < 66 ? 300000
                          : overall < 76 ? 325000
                          : overall < 86 ? 350000
                                         : 375000;
    switch (player.Position) {
        case core::kCentre:
        case core::kLeftWing:
        case core::kRightWing:
            return salary + Bonus(player.Passing, player.Scoring, 150000);
        case core::kDefenceman:
            return salary + Bonus(player.Strength, player.Defence, 125000);
        case core::kGoalie:
            return salary + Bonus(player.Speed, player.PuckControl, 100000);
        // Any other position value gets the base salary only.
        default:
            return salary;
    }
}

void UpdatePlayerStats(core::LeagueState& state, team::TeamState& team, platform::Ui& ui,
                       const platform::Clock& clock) {
    // Any answer but Yes leaves before anything is changed.
    if (ui.MessageBox("Current statistics will be lost. Update Player Ratings?", kTitle,
                      MsgIcon::Critical, MsgButtons::YesNo) != MsgResult::Yes)
        return;
    const bool newSalaries = ui.MessageBox("Use New Salaries?", kTitle, MsgIcon::Question,
                                           MsgButtons::YesNo) == MsgResult::Yes;
    const std::string chosen = ui.OpenFileDialog(
        {"Select Player DB", {"All Files (*.*)", "Data Files (*.drs)"}, 1, {}, {}, {}});
    // An empty path means the dialog was cancelled.
    if (chosen.empty()) return;
    // The file is checked before it is copied, so a bad file changes nothing.
    if (!IsReadableDatabase(chosen)) {
        ui.MessageBox("The file " + chosen +
                          " is not a player database: it cannot be read, or it does not hold "
                          "whole player records of 88 bytes. Nothing was changed.",
                      kTitle, MsgIcon::Critical);
        return;
    }
    if (!CopyDatabaseIn(state, ui, chosen)) return;
    // The league counts as changed as soon as the working database is replaced, even if a later
    // step stops the update.
    state.LeagueChanged = true;
    // The in-league marks of the new database are cleared before any team is touched; if they
    // cannot be written, no team is changed.
    if (!core::ClearDrsInLeague(state.SwapDrs)) {
        ui.MessageBox("The player database " + state.SwapDrs.string() +
                          " could not be written. No player was updated.",
                      kTitle, MsgIcon::Critical);
        return;
    }

    // The team count is capped at kMaxTeams, so the loop never reads past the team table.
    const int teams = std::min<int>(state.League.NumTeams, core::kMaxTeams);
    // UpdateProgress goes from 0 to teams - 1. The max keeps the bound at 0 when there are no
    // teams.
    ui.ShowProgress("Updating Player Ratings", "", std::max(teams - 1, 0));
    // The run is built after the marks are cleared, so the records it reads hold the cleared
    // marks.
    UpdateRun run(state, ui, newSalaries);
    for (int t = 0; t < teams; ++t) {
        ui.UpdateProgress(t, core::Condense(state.Teams[t].Name));
        run.UpdateTeam(static_cast<std::uint8_t>(t));
    }
    ui.CloseProgress();
    (void)AutoFormat(state, team, ui, clock);  // names the teams it could not save itself
    if (!run.kept.empty())
        ui.MessageBox(
            "These players are not in the new player database, but their teams' prospect lists "
            "are full, so they stay on their rosters:" +
                Lines(run.kept),
            kTitle, MsgIcon::Exclamation);
    if (!run.unwritten.empty())
        ui.MessageBox("These could not be written:" + Lines(run.unwritten), kTitle,
                      MsgIcon::Critical);
    ui.MessageBox("Done", kTitle, MsgIcon::Information);
}

}  // namespace tvk::season

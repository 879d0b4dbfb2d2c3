// Deleting a team: the working copies rebuilt in memory and replaced together, then the tables.
#include "season/DeleteTeam.h"

#include <algorithm>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

#include "core/DraftPicks.h"
#include "core/FileHelpers.h"
#include "core/FileTransaction.h"
#include "core/NameText.h"
#include "core/PlayerDatabase.h"
#include "core/records/CoachRec.h"
#include "core/records/FreeAgentOffersRec.h"
#include "core/records/PlayerDBRec.h"
#include "core/records/SplitStatsRec.h"
#include "core/records/WaiverRec.h"
#include "season/RecordImage.h"
#include "team/EmailList.h"

namespace tvk::season {

namespace fs = std::filesystem;
using core::FileResult;
using core::kTeamPlaces;

namespace {

// Line break between the reasons in the refusal text.
constexpr const char* kCR = "\r";

// True when some record of the file, read as `length`-byte records, is in use by `inUse`.
template <class Pred>
bool AnyRecordInUse(const fs::path& file, std::size_t length, Pred inUse) {
    // The whole file is read into the image; records are numbered from 1.
    RecordImage image(file, length);
    for (std::size_t n = 1; n <= image.RecordCount(); ++n)
        if (inUse(image.Bytes(n))) return true;
    return false;
}

bool NameInUse(std::span<const std::uint8_t> bytes, std::size_t nameOffset) {
    // A record is in use when the first byte of its name is not 0; waiver names begin at byte 0,
    // split-statistics names at byte 1.
    return bytes[nameOffset] != 0;
}

bool AnyByteSet(std::span<const std::uint8_t> bytes) {
    // A free-agent offer record is in use when any of its bytes is non-zero.
    return std::any_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b != 0; });
}

// Every record of the team-numbered files after e moves down one team; the last team's records
// become zero.
void MoveTeamsDown(RecordImage& image, std::size_t recordsPerTeam, std::size_t e, std::size_t n) {
    // The records of teams e + 1 to n - 1 go onto team e's first record; e.g. with one record per
    // team, n = 5 and e = 1, records 3 to 5 land on 2 to 4, then record 5 is zeroed.
    image.MoveDown(e * recordsPerTeam + 1, (e + 1) * recordsPerTeam + 1,
                   (n - e - 1) * recordsPerTeam);
    image.Zero((n - 1) * recordsPerTeam + 1, recordsPerTeam);
}

std::uint8_t Renumbered(std::uint8_t team, std::uint8_t e) {
    // Numbers above e drop one; e and lower stay, so callers must deal with e itself before
    // renumbering.
    return team > e ? static_cast<std::uint8_t>(team - 1) : team;
}

void DropTeamPicks(RecordImage& picks, std::uint8_t e, std::size_t n) {
    std::vector<core::PickTableRec> tables;
    for (std::size_t k = 1; k <= n; ++k) {
        core::PickTableRec table = picks.Get<core::PickTableRec>(k);
        for (std::size_t i = 1; i < core::PickTableRec::kEntries; ++i) {
            core::PickRec& pick = table.Picks[i];
            // Invalid entries are left untouched.
            if (pick.Valid == core::kFalse16) continue;
            if (pick.OriginalTeam == e) {
                // A pick first owned by the deleted team is cleared outright rather than
                // renumbered.
                pick = core::PickRec{};
                continue;
            }
            pick.OriginalTeam = Renumbered(pick.OriginalTeam, e);
            pick.Holder = Renumbered(pick.Holder, e);
        }
        // Entries emptied in place would hide the picks after them from the futures page.
        if (k != e + 1u) tables.push_back(core::CanonicalPickTable(table));
    }
    for (std::size_t k = 0; k < tables.size(); ++k) picks.Put(k + 1, tables[k]);
    // The n - 1 kept tables fill records 1 to n - 1 and record n, the old last team's, is written
    // blank.
    picks.Put(n, core::PickTableRec{});
}

void ClosePriorityPlace(RecordImage& priority, std::uint8_t p, std::uint8_t e, std::size_t n) {
    std::vector<std::uint8_t> order(n);
    // The priority file holds one byte per place: record k + 1 gives the team at place k.
    for (std::size_t k = 0; k < n; ++k) order[k] = priority.Bytes(k + 1)[0];
    // Places after p each move one place earlier; e.g. p = 1 puts place 2's team at place 1, place
    // 3's at 2.
    for (std::size_t k = std::size_t{p} + 1; k < n; ++k) order[k - 1] = order[k];
    // Written back with every team number above e lowered by one.
    for (std::size_t k = 0; k < n; ++k) priority.Bytes(k + 1)[0] = Renumbered(order[k], e);
}

void MoveCoaches(RecordImage& coaches, std::uint8_t e, std::size_t n) {
    for (std::size_t k = 1; k <= coaches.RecordCount(); ++k) {
        core::CoachRec coach = coaches.Get<core::CoachRec>(k);
        // Coaches of teams below e, or of numbers at or above n, are neither changed nor
        // rewritten.
        if (coach.Team == e)
            coach.Team = core::kNone;
        else if (coach.Team > e && coach.Team < n)
            coach.Team = static_cast<std::uint8_t>(coach.Team - 1);
        else
            continue;
        coaches.Put(k, coach);
    }
}

// Removes a temporary file when the deletion ends, however it ends.
struct TemporaryFile {
    fs::path path;
    ~TemporaryFile() {
        std::error_code ec;
        // The error_code form keeps the destructor from throwing; a file never written is simply
        // not there.
        fs::remove(path, ec);
    }
};

// Marks every named player of team e's roster as not in the league in the database image.
void FreePlayers(const core::LeagueState& state, RecordImage& database, std::uint8_t e) {
    // Reads the roster working copy from disk, so e's players are still at e's places whatever the
    // in-memory images hold.
    RecordImage roster(state.SwapRos, core::PlayerRec::kLength);
    for (std::size_t i = 0; i < kTeamPlaces; ++i) {
        // Team e's places are records e × kTeamPlaces + 1 onward.
        const auto player = roster.Get<core::PlayerRec>(e * kTeamPlaces + i + 1);
        if (!core::HoldsPlayer(player)) continue;
        const std::size_t found = core::FindDrsRecord(state.SwapDrs, player.Name);
        // A player with no database record (0) is skipped.
        if (found == 0) continue;
        auto rec = database.Get<core::PlayerDBRec>(found);
        rec.InLeague = core::kFalse16;
        database.Put(found, rec);
    }
}

void MoveTablesDown(core::LeagueState& state, std::uint8_t e, std::size_t n) {
    // Read before the tables move; every priority above it drops one so the order stays without
    // gaps.
    const std::uint8_t p = state.Teams[e].Priority;
    for (std::size_t t = 0; t < n; ++t)
        if (state.Teams[t].Priority > p) --state.Teams[t].Priority;
    for (std::size_t t = e; t + 1 < n; ++t) {
        state.Teams[t] = state.Teams[t + 1];
        state.FarmTeams[t] = state.FarmTeams[t + 1];
    }
    state.Teams[n - 1] = core::TeamRec{};
    state.FarmTeams[n - 1] = core::FarmRec{};
    state.League.NumTeams = static_cast<std::uint8_t>(n - 1);
    // The current team follows its team's new number, or becomes 0 when it was the deleted one.
    state.CurrentTeam = state.CurrentTeam == e ? 0 : Renumbered(state.CurrentTeam, e);
    state.LeagueChanged = true;
}

}  // namespace

std::string DeleteTeamRefusal(const core::LeagueState& state) {
    std::vector<std::string> reasons;
    if (state.League.InPlayoffs != 0) reasons.push_back("The league is in the playoffs.");
    // Each of the four checks is made, so the message lists every reason that applies, in a fixed
    // order.
    if (AnyRecordInUse(state.SwapWvr, core::WaiverRec::kLength,
                       [](auto bytes) { return NameInUse(bytes, 0); }))
        reasons.push_back("Players are on the waiver wire.");
    if (AnyRecordInUse(state.SwapCsr, core::SplitStatsRec::kLength,
                       [](auto bytes) { return NameInUse(bytes, 1); }))
        reasons.push_back("Traded players have split statistics this season.");
    if (AnyRecordInUse(state.SwapFas, core::FreeAgentOffersRec::kLength, AnyByteSet))
        reasons.push_back("Free-agent offers are on file.");
    if (reasons.empty()) return {};
    std::string text = "No team can be deleted now:";
    for (const std::string& reason : reasons) text += kCR + reason;
    text += std::string(kCR) + kCR +
            "These records hold team numbers that a deletion would leave pointing at the "
            "wrong teams.";
    return text;
}

FileResult DeleteTeam(core::LeagueState& state, std::uint8_t e) {
    const std::size_t n = state.League.NumTeams;
    // Checked before any image is read, so a bad number changes nothing.
    if (e >= n || n > core::kMaxTeams)
        return FileResult::Failed(state.SwapTms, "team " + std::to_string(e) + " is not a team");

    RecordImage rosters(state.SwapRos, core::PlayerRec::kLength);
    RecordImage prospects(state.SwapPct, core::ProspectRec::kLength);
    RecordImage teams(state.SwapTms, core::TeamRec::kLength);
    RecordImage picks(state.SwapDpk, core::PickTableRec::kLength);
    RecordImage priority(state.SwapPri, 1);
    RecordImage coaches(state.SwapCoa, core::CoachRec::kLength);
    RecordImage database(state.SwapDrs, core::PlayerDBRec::kLength);
    for (const RecordImage* image :
         {&rosters, &prospects, &teams, &picks, &priority, &coaches, &database})
        if (!image->Readable()) return FileResult::Failed(image->Path(), "it cannot be read");

    // The addresses of the teams after e move down one team. The rewritten list is written beside
    // the working copy first and comes into place with the other files.
    std::optional<team::TeamEmails> emails;
    // Declared before the early returns so the .moved file is removed on every path, including
    // after it has been copied into place.
    const TemporaryFile movedEmails{state.SwapEml.string() + ".moved"};
    if (core::FileExists(state.SwapEml)) {
        emails = team::ReadEmailList(state.SwapEml, n);
        if (!emails) return FileResult::Failed(state.SwapEml, "it cannot be read");
        // The list read holds n teams' addresses; removing element e moves every later team's down
        // one.
        emails->erase(emails->begin() + e);
        if (FileResult written = team::WriteEmailList(movedEmails.path, *emails); !written)
            return written;
    }

    // Done while the roster file still holds team e's players.
    if (database.Exists()) FreePlayers(state, database, e);
    MoveTeamsDown(rosters, kTeamPlaces, e, n);
    MoveTeamsDown(prospects, 1, e, n);
    MoveTeamsDown(teams, 1, e, n);
    DropTeamPicks(picks, e, n);
    // Teams[e].Priority is still e's here: the in-memory tables only move after the commit.
    ClosePriorityPlace(priority, state.Teams[e].Priority, e, n);
    MoveCoaches(coaches, e, n);

    core::FileTransaction tx;
    bool staged = true;
    for (const RecordImage* image : {&rosters, &prospects, &teams, &picks, &priority})
        staged = staged && tx.StageBytes(image->Path(), image->AllBytes());
    for (const RecordImage* image : {&coaches, &database})
        if (image->Exists()) staged = staged && tx.StageBytes(image->Path(), image->AllBytes());
    if (emails) staged = staged && tx.StageCopy(state.SwapEml, movedEmails.path);
    if (!staged) return FileResult::Failed(tx.FailedFile(), tx.FailureReason());
    if (!tx.Commit()) return FileResult::Failed(tx.FailedFile(), tx.FailureReason());

    // Memory changes only after a successful commit, so a failed write leaves the tables and
    // NumTeams as they were.
    MoveTablesDown(state, e, n);
    return FileResult::Ok();
}

}  // namespace tvk::season

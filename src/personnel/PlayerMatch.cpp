// The player-database match: the list, Use Selected and Manual Create.
#include "personnel/PlayerMatch.h"

#include <array>

#include "core/HtmlText.h"
#include "core/LeagueCodes.h"
#include "core/NameText.h"
#include "core/News.h"
#include "core/PlayerDatabase.h"
#include "team/GameRoster.h"

namespace tvk::personnel {
namespace {

using platform::MsgIcon;

// Width handed to core::AsStored for player names, so each entry's text and FindEntry's comparison
// use the same 22-character stored form.
constexpr std::size_t kNameWidth = 22;
constexpr std::size_t kTeamNameWidth = 10;
// Numbers 0 to 100 get a flag each; a number above 100 on the roster is not marked as taken.
constexpr std::size_t kNumberTable = 101;  // jersey numbers 0-100 are looked up

}  // namespace

// Reads the whole database file and keeps record numbers 1-based: index i becomes record i + 1,
// which is the number UseSelected later hands to WriteDrsRecord.
std::vector<MatchEntry> MatchList(const std::filesystem::path& drs) {
    std::vector<MatchEntry> entries;
    const std::vector<core::PlayerDBRec> records = core::ReadAllDrsRecords(drs);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const core::PlayerDBRec& rec = records[i];
        // Any InLeague value other than kFalse16 counts as being on a roster, and free records are
        // skipped.
        if (rec.InLeague != core::kFalse16 || core::IsFreeDrsRecord(rec)) continue;
        entries.push_back({i + 1, core::AsStored(rec.Player.Name, kNameWidth), rec.Player});
    }
    return entries;
}

// Example: named places wearing 0, 1 and 3 mark taken[0], taken[1] and taken[3], so the loop stops
// at n = 2; places for which HoldsPlayer is false are ignored.
std::uint8_t LowestFreeNumber(const core::LeagueState& state, std::uint8_t Tm) {
    std::array<bool, kNumberTable> taken{};
    for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
        const core::PlayerRec& p = state.RosterBuffer[Tm][i];
        if (core::HoldsPlayer(p) && p.Number < kNumberTable) taken[p.Number] = true;
    }
    std::size_t n = 0;
    while (n < kNumberTable - 1 && taken[n]) ++n;
    return static_cast<std::uint8_t>(n);
}

PlayerMatch::PlayerMatch(core::LeagueState& state, platform::Ui& ui) : state_(state), ui_(ui) {}

// entries_ is replaced whole, so the indices given to UseSelected and FindEntry refer to the
// latest Load.
void PlayerMatch::Load() {
    entries_ = MatchList(state_.SwapDrs);
}

std::optional<std::size_t> PlayerMatch::FindEntry(const std::string& storedName) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].text == storedName) return i;
    return std::nullopt;
}

// The activated prospect leaves the team's prospect list: his name is emptied, the rest of his
// entry stays.
void PlayerMatch::FreeProspect() {
    // Acts only while a prospect is being activated and CurrentProspect indexes a real entry;
    // Prospects[0] is the prospect list of roster slot 0, the team the player joins.
    if (!state_.ActivatingProspect || state_.CurrentProspect >= core::ProspectRec::kEntries) return;
    state_.Prospects[0].Name[state_.CurrentProspect] = core::ZeroText(kNameWidth);
}

void PlayerMatch::Announce(const core::PlayerRec& player) {
    const core::TeamRec& team = state_.Teams[state_.CurrentTeam];
    // A failed news append only adds a second message; the player stays on the roster either way.
    ui_.MessageBox(core::Condense(player.Name) + " added to the " +
                   core::AsStored(team.Name, kTeamNameWidth));
    const core::FileResult logged =
        core::AppendNews(state_,
                         core::HtmlText(core::Condense(team.Name)) + " sign " +
                             core::HtmlText(core::Condense(player.Name)) + "<BR><BR>",
                         core::NewsLogs::PendingAndSeason);
    if (!logged) ui_.MessageBox(logged.Message(), {}, MsgIcon::Critical);
}

bool PlayerMatch::UseSelected(std::optional<std::size_t> entry) {
    // Room is checked before the entry, so a full roster is reported even when nothing is
    // selected.
    const std::optional<std::uint8_t> place = team::FirstEmptyPlace(state_, 0);
    if (!place) {
        ui_.MessageBox("You cannot have more than 50 players on your roster", "No Room on Roster",
                       MsgIcon::Critical);
        return false;
    }
    if (!entry || *entry >= entries_.size()) return false;
    const MatchEntry& chosen = entries_[*entry];
    core::PlayerRec& newcomer = state_.RosterBuffer[0][*place];
    // A copy of the place as it was, so that a failed database write can put it back.
    const core::PlayerRec emptyPlace = newcomer;
    newcomer = chosen.player;
    team::SettleNewPlayer(newcomer);

    // A fresh database record holding the player as he stands after SettleNewPlayer, marked
    // kTrue16 so that the next MatchList leaves him out.
    core::PlayerDBRec marked;
    marked.InLeague = core::kTrue16;
    marked.Player = newcomer;
    if (!core::WriteDrsRecord(state_.SwapDrs, chosen.record, marked)) {
        // Unmarked, the record would offer him to the league a second time.
        newcomer = emptyPlace;
        ui_.MessageBox("The player database " + state_.SwapDrs.string() +
                           " could not be written, so " + core::Condense(chosen.player.Name) +
                           " was not added.",
                       "No Match", MsgIcon::Critical);
        return false;
    }
    // The prospect is freed and the signing announced only after the database record has been
    // written.
    FreeProspect();
    Announce(newcomer);
    return true;
}

bool PlayerMatch::ManualCreate(const std::function<void()>& openCard) {
    const std::optional<std::uint8_t> place = team::FirstEmptyPlace(state_, 0);
    if (!place) {
        ui_.MessageBox("No room on roster");
        return false;
    }
    std::optional<std::string> name;
    // While a prospect is being activated his stored name is used and his entry is freed before
    // the player is built, so no name is asked.
    if (state_.ActivatingProspect && state_.CurrentProspect < core::ProspectRec::kEntries) {
        name = state_.Prospects[0].Name[state_.CurrentProspect];
        FreeProspect();
    } else {
        name = ui_.InputBox("Name of new player", "Name Player");
        // A cancelled or empty answer changes nothing and leaves the place empty.
        if (!name || name->empty()) return false;
    }

    core::PlayerRec& newcomer = state_.RosterBuffer[0][*place];
    // Starting values only: height 72, weight 200, age 25, birthplace CAN and 50 for every rating,
    // which the user then changes on the card.
    newcomer.Name = core::AsStored(*name, kNameWidth);
    newcomer.Number = LowestFreeNumber(state_, 0);
    newcomer.Height = 72;
    newcomer.Weight = 200;
    newcomer.Age = 25;
    newcomer.Birthplace = "CAN";
    for (core::RatingField rating : core::kRatingFields) newcomer.*rating = 50;
    // Set before the card opens, so the card shows this place.
    state_.CurrentPlayer = *place;
    if (openCard) openCard();
    // The place is read again after the card, so changes made there, such as the name, are what
    // the message and the news carry.
    Announce(state_.RosterBuffer[0][*place]);
    return true;
}

}  // namespace tvk::personnel

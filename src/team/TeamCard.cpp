// The team card: opening, filling, the editors and the save.
#include "team/TeamCard.h"

#include <algorithm>
#include <cmath>

#include "core/Edition.h"
#include "core/NameText.h"
#include "core/TeamTransfer.h"
#include "platform/Text.h"
#include "team/TeamSave.h"

namespace tvk::team {

namespace {

// Cash is a 32-bit signed field; SaveChanges clamps the 64-bit pending cash to plus or minus this
// before narrowing, so a pending 1,500,000,000 stores as 1,000,000,000.
constexpr std::int64_t kCashLimit = 1'000'000'000;
// CashAdjustment refuses any amount whose magnitude is above this, so the rounded result fits in
// int64_t.
constexpr double kLargestAdjustment = 1e12;
// The ticket price is kept in an unsigned byte, so Limited and StoredWhole hold ticket answers to
// 0..255.
constexpr int kMaxTicket = 255;

// A number with optional thousands commas and decimals, and nothing else.
std::optional<double> AmountOf(std::string text) {
    // Every comma is removed wherever it stands, so "1,500" and "15,00" both become "1500";
    // ExactNumber then decides whether what remains is a number at all.
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return platform::ExactNumber(text);
}

// A capacity or ticket answer as the field then shows it: the answer, or the limit it passed.
std::string Limited(const std::string& answer, int hi) {
    // The value is used only for the range test: an answer inside 0..hi is returned exactly as
    // typed, and rounding waits for StoredWhole. With hi 32767, "40000" becomes "32767" and "-5"
    // becomes "0".
    const double n = platform::ReadNumber(answer);
    if (n > hi) return std::to_string(hi);
    if (n < 0) return "0";
    return answer;
}

// Turns a pending capacity or ticket text into the number SaveChanges stores. Empty gives 0;
// otherwise the value is clamped to 0..hi and rounded half to even, so "12.5" stores as 12 and
// "13.5" as 14.
int StoredWhole(const std::string& field, int hi) {
    if (field.empty()) return 0;
    return static_cast<int>(
        platform::RoundHalfEven(std::clamp(platform::ReadNumber(field), 0.0, double(hi))));
}

// A conference index past the league's table yields an empty name instead of an out-of-range read.
std::string ConferenceName(const core::LeagueRec& league, const core::TeamRec& team) {
    if (team.Conference >= core::LeagueRec::kConferences) return {};
    return core::Condense(league.Conferences[team.Conference].Name);
}

// Both indexes are checked before the nested lookup; either one out of range shows an empty
// division.
std::string DivisionName(const core::LeagueRec& league, const core::TeamRec& team) {
    if (team.Conference >= core::LeagueRec::kConferences ||
        team.Division >= core::ConferenceRec::kDivisions)
        return {};
    return core::Condense(league.Conferences[team.Conference].Divisions[team.Division].Name);
}

}  // namespace

std::optional<std::int64_t> CashAdjustment(const std::string& answer) {
    const std::string text(platform::TrimBlanks(answer));
    std::optional<double> amount;
    // rfind(x, 0) == 0 is a prefix test. "$-250" and "-$250" both drop two characters and negate
    // the rest, so "-$1,500" gives -1500; a plain "-250" takes the last branch and is read as a
    // signed number.
    if (text.rfind("$-", 0) == 0 || text.rfind("-$", 0) == 0) {
        amount = AmountOf(text.substr(2));
        if (amount) *amount = -*amount;
    } else if (text.rfind('$', 0) == 0) {
        amount = AmountOf(text.substr(1));
    } else {
        amount = AmountOf(text);
    }
    // Unreadable text and magnitudes above 1e12 give nullopt. std::round takes halves away from
    // zero, so 2.5 gives 3 and -2.5 gives -3.
    if (!amount || std::fabs(*amount) > kLargestAdjustment) return std::nullopt;
    return static_cast<std::int64_t>(std::round(*amount));
}

TeamCard::TeamCard(core::LeagueState& state, platform::Ui& ui) : state_(state), ui_(ui) {}

// team_ is set by Open; before that it is 0.
core::TeamRec& TeamCard::Team() {
    return state_.Teams[team_];
}

bool TeamCard::Editable() const {
    return !core::IsPlainManagerEdition(state_.AppTitle);
}

bool TeamCard::Open() {
    // This guards the indexing by team_ that follows. With no teams, or CurrentTeam past the last
    // team, nothing is loaded and the card stays empty.
    if (state_.League.NumTeams == 0 || state_.CurrentTeam >= state_.League.NumTeams) return false;
    team_ = state_.CurrentTeam;
    // Roster slot 0 is the slot ComputeCardFigures counts, so the team must be loaded there before
    // DisplayTeamInfo runs.
    core::loadteam(state_, team_, 0);
    // Cleared so the next DisplayTeamInfo copies the team's stored values into the pending fields
    // afresh.
    cardFilled_ = false;
    if (std::optional<TeamEmails> emails = ReadEmailList(state_.SwapEml, state_.League.NumTeams)) {
        emails_ = std::move(*emails);
    } else {
        // Without a readable list, the addresses become blanks, one per team, so emails_[team_]
        // can still be indexed. emailsRead_ false then blocks EditEmail and the rewrite in
        // SaveChanges.
        emailsRead_ = false;
        emails_.assign(state_.League.NumTeams, std::string());
        ui_.MessageBox("TVK could not read the e-mail list " + state_.SwapEml.string() +
                           "\rThe addresses cannot be shown or changed.",
                       "Team Info", platform::MsgIcon::Critical);
    }
    DisplayTeamInfo();
    // Reset after the fill so that opening the card never counts as an edit; Close saves only when
    // this is set.
    changed_ = false;
    return true;
}

void TeamCard::DisplayTeamInfo() {
    // Reloading slot 0 lets a roster or coach change made in another window show in the counts and
    // the finance figures.
    core::loadteam(state_, team_, 0);
    CardFigures figures = ComputeCardFigures(state_, team_);
    // With no pro player the averages come back empty, so the previous averages are carried over.
    if (!figures.AvgAge) {
        figures.AvgAge = figures_.AvgAge;
        figures.AvgHeight = figures_.AvgHeight;
        figures.AvgWeight = figures_.AvgWeight;
    }
    figures_ = std::move(figures);
    const core::TeamRec& team = Team();
    // Only the first fill after Open copies the record. Later refills leave owner_, cash_ and the
    // other pending values alone, so an unsaved edit survives the roster window.
    if (!cardFilled_) {
        owner_ = team.Owner;
        arena_ = team.Arena;
        seats_ = std::to_string(team.Seats);
        ticket_ = std::to_string(team.TicketPrice);
        abbrev_ = team.Abbrev;
        imid_ = team.IMID;
        password_ = team.Password;
        cash_ = team.Cash;
    }
    // Name and farm team are written to the records directly by their editors, and coach,
    // conference and division are not edited here, so these are read from the records on every
    // fill.
    fields_.Name = core::Condense(team.Name);
    fields_.Conf = ConferenceName(state_.League, team);
    fields_.Div = DivisionName(state_.League, team);
    fields_.Coach = core::Condense(team.Coach.Name);
    fields_.FarmTeam = core::Condense(state_.FarmTeams[team_].Name);
    ShowPending();
    cardFilled_ = true;
}

// Rebuilds the shown fields from the pending values; Applied calls it after every edit.
void TeamCard::ShowPending() {
    fields_.Owner = core::Condense(owner_);
    fields_.Arena = core::Condense(arena_);
    fields_.Seats = seats_;
    fields_.Ticket = ticket_;
    fields_.Abbrev = core::Condense(abbrev_);
    fields_.IMID = core::Condense(imid_);
    // An empty list is guarded before it is indexed by team_.
    fields_.Email = emails_.empty() ? std::string() : emails_[team_];
    // The mask hides the length: any non-empty password shows as eight asterisks, and an empty one
    // as a blank field.
    fields_.Password = core::Condense(password_).empty() ? std::string() : kPasswordMask;
    fields_.CurFin = MoneyText(cash_);
}

// Uses the pending cash, so an adjustment not yet saved already moves the balance.
std::string TeamCard::ProjectedBalanceText() const {
    return MoneyText(ProjectedBalance(figures_, cash_));
}

bool TeamCard::BalanceNegative() const {
    return ProjectedBalance(figures_, cash_) < 0;
}

std::optional<std::string> TeamCard::Ask(const std::string& prompt, const std::string& title,
                                         bool emptyCounts, bool masked) {
    std::optional<std::string> answer = ui_.InputBox(prompt, title, {}, masked);
    // Cancel gives nullopt, and so does an empty answer unless emptyCounts is set. EditName and
    // EditPassword set it, so a blank name or a cleared password is taken.
    if (!answer || (answer->empty() && !emptyCounts)) return std::nullopt;
    return answer;
}

void TeamCard::Applied() {
    changed_ = true;
    ShowPending();
}

bool TeamCard::EditName() {
    if (!Editable()) return false;
    bool applied = false;
    // Only the name asks for confirmation first. It goes straight into the team record rather than
    // into a pending value, and the field is refreshed even on No or Cancel.
    if (ui_.MessageBox("Change team name?", {}, platform::MsgIcon::Question,
                       platform::MsgButtons::YesNo) == platform::MsgResult::Yes) {
        if (std::optional<std::string> name = Ask("What is the new name?", "New Team Name", true)) {
            Team().Name = core::AsStored(*name, 10);
            changed_ = applied = true;
        }
    }
    fields_.Name = core::Condense(Team().Name);
    return applied;
}

bool TeamCard::EditAbbrev() {
    if (!Editable()) return false;
    std::optional<std::string> answer = Ask("New Abbreviation", "Change Abbreviation");
    if (!answer) return false;
    // Keeps the first three characters; SaveChanges passes 3 to AsStored again.
    abbrev_ = answer->substr(0, 3);
    Applied();
    return true;
}

bool TeamCard::EditArena() {
    if (!Editable()) return false;
    std::optional<std::string> answer = Ask("New Arena Name", "Change Arena Name");
    if (!answer) return false;
    arena_ = *answer;
    Applied();
    return true;
}

bool TeamCard::EditSeats() {
    if (!Editable()) return false;
    std::optional<std::string> answer = Ask("New Arena Capacity", "Change Arena Capacity");
    if (!answer) return false;
    // The pending text is capped here; the whole-number rounding waits for SaveChanges.
    seats_ = Limited(*answer, kMaxSeats);
    Applied();
    return true;
}

bool TeamCard::EditTicket() {
    if (!Editable()) return false;
    std::optional<std::string> answer = Ask("New Ticket Price", "Change Ticket Price");
    if (!answer) return false;
    // Only a leading dollar sign is removed, so "$12" is read as 12.
    if (answer->rfind('$', 0) == 0) answer->erase(0, 1);
    ticket_ = Limited(*answer, kMaxTicket);
    Applied();
    return true;
}

bool TeamCard::EditOwner() {
    if (!Editable()) return false;
    std::optional<std::string> answer = Ask("New Owner Name", "Change Team Owner");
    if (!answer) return false;
    owner_ = *answer;
    Applied();
    return true;
}

bool TeamCard::EditEmail() {
    if (!Editable()) return false;
    // Editing is refused here because the list held in emails_ is then blank placeholders, and
    // writing it back would replace the file's addresses with blanks.
    if (!emailsRead_) {
        ui_.MessageBox("The e-mail list could not be read, so no address can be changed.",
                       "Change Team Email", platform::MsgIcon::Critical);
        return false;
    }
    std::optional<std::string> answer = Ask("New Email Address", "Change Team Email");
    if (!answer) return false;
    // EmailReadsBack checks the address before it joins the list.
    if (!EmailReadsBack(*answer)) {
        ui_.MessageBox("An e-mail address cannot contain a comma or a double quote.",
                       "Change Team Email", platform::MsgIcon::Exclamation);
        return false;
    }
    // The shared list changes at once; it reaches the file only in SaveChanges.
    emails_[team_] = *answer;
    Applied();
    return true;
}

bool TeamCard::EditIMID() {
    if (!Editable()) return false;
    std::optional<std::string> answer = Ask("New Instant Messenger ID", "Change IM ID");
    if (!answer) return false;
    imid_ = *answer;
    Applied();
    return true;
}

bool TeamCard::EditFarmTeam() {
    if (!Editable()) return false;
    std::optional<std::string> answer = Ask("New name for farm team", "Change Farm Team");
    if (!answer) return false;
    // The name is written straight into the farm team record, passed through AsStored with 10 and
    // then with 15. League state changes at once, with no pending value.
    state_.FarmTeams[team_].Name = core::AsStored(core::AsStored(*answer, 10), 15);
    fields_.FarmTeam = core::Condense(state_.FarmTeams[team_].Name);
    Applied();
    return true;
}

bool TeamCard::EditPassword() {
    if (!Editable()) return false;
    std::optional<std::string> answer = Ask("New Password", "Change Password", true, true);
    if (!answer) return false;
    password_ = *answer;
    // Once copied to password_, the answer's characters are overwritten with zeros, so its own
    // buffer no longer holds the text.
    answer->assign(answer->size(), '\0');
    Applied();
    return true;
}

bool TeamCard::AdjustCash() {
    if (!Editable()) return false;
    const std::string prompt = "Adjust " + core::AsStored(Team().Name, 10) +
                               " cash by how much?\r(prefix - for deductions)";
    std::optional<std::string> answer = Ask(prompt, "Adjust Money");
    if (!answer) return false;
    // On a refused answer the pending cash stays as it was.
    std::optional<std::int64_t> amount = CashAdjustment(*answer);
    if (!amount) {
        ui_.MessageBox("Type an amount of dollars, such as 1,500 or -250.", "Adjust Money",
                       platform::MsgIcon::Exclamation);
        return false;
    }
    // Adjustments add up in the 64-bit pending value and are clamped only when saved.
    cash_ += *amount;
    Applied();
    return true;
}

void TeamCard::Close() {
    // With no applied edit nothing is saved and the league is not marked changed. SaveChanges has
    // already told the user of any failure, so its result is dropped.
    if (!changed_) return;
    (void)SaveChanges();
    state_.LeagueChanged = true;
}

bool TeamCard::SaveChanges() {
    core::TeamRec& team = Team();
    // Pending values enter the team record only here.
    team.Owner = core::AsStored(owner_, 25);
    team.Arena = core::AsStored(arena_, 30);
    team.Seats = static_cast<std::int16_t>(StoredWhole(seats_, kMaxSeats));
    team.TicketPrice = static_cast<std::uint8_t>(StoredWhole(ticket_, kMaxTicket));
    // The clamp comes before the narrowing cast: pending cash of -2,000,000,000 stores as
    // -1,000,000,000.
    team.Cash = static_cast<std::int32_t>(std::clamp(cash_, -kCashLimit, kCashLimit));
    team.Abbrev = core::AsStored(abbrev_, 3);
    team.IMID = core::AsStored(imid_, 12);
    bool ok = true;
    // The list is rewritten only when it was read and this team has a non-empty address, so a team
    // without an address never causes a write.
    if (emailsRead_ && !emails_[team_].empty()) {
        if (core::FileResult written = WriteEmailList(state_.SwapEml, emails_); !written) {
            ui_.MessageBox(written.Message(), "Team Info", platform::MsgIcon::Critical);
            ok = false;
        }
    }
    team.Password = core::AsStored(password_, 10);
    // The team save runs even when the list write failed, and true needs both to succeed. Slot 0
    // is the slot Open loaded.
    return SaveTeamOrTell(state_, ui_, team_, 0) && ok;
}

}  // namespace tvk::team

// The player card's logic and its status editor.
#include "team/PlayerCard.h"

#include <algorithm>

#include "core/Edition.h"
#include "core/NameText.h"
#include "core/Ratings.h"
#include "core/SharedTables.h"
#include "platform/Text.h"
#include "team/TeamSave.h"

namespace tvk::team {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

// A stored rating byte of 255 means the player has no such rating: Open shows it as an empty value
// and SaveChanges never writes over it.
constexpr std::uint8_t kNoRating = 255;
// The value Release writes into ReleasePending, the same one roster TransferBuffer looks for when
// it releases players.
constexpr std::uint8_t kReleaseAsked = 1;
constexpr int kMinAge = 15, kMaxAge = 45;
// Below kMinHeight, Height() shows the fixed text "5 ft 6".
constexpr int kMinHeight = 66, kMaxHeight = 84;
// ClickNumber cycles jersey numbers through 1..99 only, so it never picks 0.
constexpr int kLastNumber = 99;
// The two rating indexes that a goalie's card shows as "N/A".
constexpr std::size_t kDefenceRating = 9, kScoringRating = 10;
constexpr std::size_t kBirthplaceWidth = 3;
constexpr std::size_t kNameWidth = 22;

std::string Whole(double v) {
    return platform::PlainNumber(v);
}

// Rounds half to even and then clamps to a byte: 130.5 gives 130, 300 gives 255 and -4 gives 0.
std::uint8_t StoredByte(double v) {
    return static_cast<std::uint8_t>(std::clamp(platform::RoundHalfEven(v), 0.0, 255.0));
}

std::uint8_t ShownClass(std::uint8_t status) {
    return core::ShownInjuryClass(status);
}

}  // namespace

PlayerCard::PlayerCard(core::LeagueState& state, platform::Ui& ui) : state_(state), ui_(ui) {}

void PlayerCard::Open() {
    // A CurrentPlayer outside the team's places falls back to place 0.
    place_ = state_.CurrentPlayer < core::kTeamPlaces ? state_.CurrentPlayer : 0;
    cardChanged_ = false;
    // Marks the number of every player in slot 0, this player included, so ClickNumber can skip
    // taken numbers; numbers of 100 or more are not marked.
    numberUsed_.fill(false);
    for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
        const core::PlayerRec& p = state_.RosterBuffer[0][i];
        if (core::HoldsPlayer(p) && p.Number < numberUsed_.size()) numberUsed_[p.Number] = true;
    }
    // Status, suspension, experience and shutout edits go straight into this copy, while the other
    // values live in the fields below until SaveChanges.
    state_.EditedPlayer = Stored();
    const core::PlayerRec& p = state_.EditedPlayer;
    position_ = p.Position;
    number_ = p.Number;
    rightHanded_ = p.Hand != 0;
    height_ = p.Height;
    weight_ = p.Weight;
    age_ = p.Age;
    contract_ = p.Contract;
    salary_ = p.Salary;
    birthplace_ = p.Birthplace;
    for (std::size_t r = 0; r < core::kRatingCount; ++r) {
        const std::uint8_t value = p.*core::kRatingFields[r];
        ratings_[r] = value == kNoRating ? std::nullopt : std::optional<double>(value);
    }
    // A goalie's defence and scoring ratings are emptied whatever is stored, so they show "N/A"
    // and SaveChanges keeps the stored bytes.
    if (p.Position == core::kGoalie) ratings_[kDefenceRating] = ratings_[kScoringRating] = {};
    // Computed once from the stored record, so rating edits on the card do not change the Overall
    // shown.
    overall_ = core::Overall(state_, 0, place_);
}

bool PlayerCard::Editable() const {
    return !core::IsPlainManagerEdition(state_.AppTitle);
}

std::string PlayerCard::Title() const {
    return core::Condense(state_.EditedPlayer.Name) + " (" +
           core::Condense(state_.Teams[state_.CurrentTeam].Name) + ")";
}

std::string PlayerCard::Pos() const {
    return position_ < core::PositionCodes.size() ? std::string(core::PositionCodes[position_])
                                                  : std::string();
}

std::string PlayerCard::Num() const {
    return std::to_string(number_);
}

std::string PlayerCard::Hand() const {
    return rightHanded_ ? "R" : "L";
}

std::string PlayerCard::Height() const {
    if (height_ < kMinHeight) return "5 ft 6";
    // Splits inches into feet and inches: 74 gives "6 ft 2".
    return std::to_string(height_ / 12) + " ft " + std::to_string(height_ % 12);
}

std::string PlayerCard::Weight() const {
    return Whole(weight_);
}

std::string PlayerCard::Age() const {
    return std::to_string(age_);
}

std::string PlayerCard::StatusText() const {
    const core::PlayerRec& p = state_.EditedPlayer;
    const std::uint8_t c = ShownClass(p.Status);
    // An injury is checked first, so a player who is both injured and suspended shows only the
    // injury.
    if (c > 0) return "Injured " + std::string(core::InjuryCodes[c]);
    if (p.Suspension > 0) return "Suspended " + std::to_string(p.Suspension) + " games";
    return "Healthy";
}

std::string PlayerCard::ConditionText() const {
    const std::uint8_t condition = state_.EditedPlayer.Condition;
    // A stored condition of 0 is shown as 100.
    return std::to_string(condition == 0 ? 100 : condition);
}

std::string PlayerCard::Contract() const {
    return Whole(contract_);
}

bool PlayerCard::SalaryShownInTenths() const {
    const core::PlayerRec& p = state_.EditedPlayer;
    return !core::IsPro(p.Status) && p.GP < state_.League.TwoWayGP;
}

std::string PlayerCard::Salary() const {
    // Integer division for a non-pro who has played fewer than TwoWayGP games: a stored 450000 is
    // shown as 45000.
    const std::int64_t shown = SalaryShownInTenths() ? salary_ / 10 : salary_;
    return platform::FormatNumber(shown, "0,000");
}

std::string PlayerCard::Birthplace() const {
    return core::Condense(birthplace_);
}

std::string PlayerCard::Experience() const {
    return state_.EditedPlayer.Rookie != 0 ? "Rookie" : "Veteran";
}

std::string PlayerCard::Rating(std::size_t index) const {
    if (index == kOverallDisplay) return std::to_string(overall_);
    if (index >= core::kRatingCount) return {};
    // A held value is printed whole; an empty one reads "N/A" for a goalie's defence and scoring
    // and "n/a" otherwise.
    if (ratings_[index]) return Whole(*ratings_[index]);
    const bool goalieSkill = IsGoalie() && (index == kDefenceRating || index == kScoringRating);
    return goalieSkill ? "N/A" : "n/a";
}

CardStats PlayerCard::Stats() const {
    const core::PlayerRec& p = state_.EditedPlayer;
    CardStats s;
    s.shown.fill(true);
    auto n = [](auto v) { return std::to_string(v); };
    if (!IsGoalie()) {
        s.headings = {"GP",  "G",  "A",  "P",     "PIM", "+/-", "PPG",
                      "SHG", "GW", "GT", "Shots", "Sh%", "Hits"};
        // Goals per hundred shots, so 12 goals on 150 shots gives 8.0; with no shots it shows
        // "0.0" and avoids dividing by zero.
        const std::string shooting =
            p.Shots > 0
                ? platform::FormatNumber(static_cast<double>(p.Goals) / p.Shots * 100.0, "0.0")
                : "0.0";
        s.values = {
            n(p.GP),        n(p.Goals),   n(p.Assists), n(p.Goals + p.Assists), n(p.PIM),
            n(p.PlusMinus), n(p.PPGoals), n(p.SHGoals), n(p.GameWinningGoals),  n(p.GameTyingGoals),
            n(p.Shots),     shooting,     n(p.Hits)};
        return s;
    }
    s.headings = {"GP", "W", "L", "T", "GA", "GAA", "PIM", "As", "SO", "", "Shots", "Sv%", "Hits"};
    const int against = core::ShotsAgainst(p);
    const int goals = core::GoalsAgainst(p);
    const int minutes = core::GoalieMinutes(p);
    std::string gaa = "0";
    std::string saves = "N/A";
    // GAA is goals per 60 minutes (30 goals in 1200 minutes gives 1.50) and needs minutes as well
    // as shots; Sv% is the share of shots saved (30 goals on 300 shots gives 0.900).
    if (against > 0) {
        if (minutes > 0) gaa = platform::FormatNumber(goals / (minutes / 60.0), "0.00");
        saves = platform::FormatNumber(double(against - goals) / against, "0.000");
    }
    s.values = {n(p.GP),
                n(core::GoalieWins(p)),
                n(core::GoalieLosses(p)),
                n(core::GoalieTies(p)),
                n(goals),
                gaa,
                n(core::GoaliePIM(p)),
                n(p.Assists),
                n(core::Shutouts(p)),
                "",
                n(against),
                saves,
                ""};
    // A goalie has no game-tying or hits value, so those two columns are hidden.
    s.shown[kGtStat] = false;
    s.shown[kHitsStat] = false;
    return s;
}

void PlayerCard::ClickAge(MouseButton button) {
    if (!Editable()) return;
    // Left raises and right lowers within the limits; any other button changes nothing but still
    // marks the card changed.
    if (button == MouseButton::Left) age_ = std::min(age_ + 1, kMaxAge);
    if (button == MouseButton::Right) age_ = std::max(age_ - 1, kMinAge);
    cardChanged_ = true;
}

void PlayerCard::ClickHeight(MouseButton button) {
    if (!Editable()) return;
    if (button == MouseButton::Left) height_ = std::min(height_ + 1, kMaxHeight);
    if (button == MouseButton::Right) height_ = std::max(height_ - 1, kMinHeight);
    cardChanged_ = true;
}

void PlayerCard::ClickPosition(MouseButton button) {
    if (!Editable()) return;
    const int count = static_cast<int>(core::kPositionCount);
    // Wraps in both directions: right from position 0 goes to the last position.
    if (button == MouseButton::Left) position_ = static_cast<std::uint8_t>((position_ + 1) % count);
    if (button == MouseButton::Right)
        position_ = static_cast<std::uint8_t>((position_ + count - 1) % count);
    cardChanged_ = true;
}

void PlayerCard::ClickNumber(MouseButton button) {
    if (!Editable()) return;
    int candidate = number_;
    // Walks at most 99 steps to the next free number, wrapping 99 to 1 or 1 to 99; with 12 held
    // and 13 taken, a left click gives 14.
    for (int step = 0; step < kLastNumber; ++step) {
        if (button == MouseButton::Left)
            candidate = candidate >= kLastNumber ? 1 : candidate + 1;
        else
            candidate = candidate <= 1 ? kLastNumber : candidate - 1;
        if (!numberUsed_[candidate]) {
            // Frees the old number so that later clicks can return to it.
            if (number_ < numberUsed_.size()) numberUsed_[number_] = false;
            numberUsed_[candidate] = true;
            number_ = static_cast<std::uint8_t>(candidate);
            break;
        }
    }
    // Set even when every number was taken and number_ stayed the same.
    cardChanged_ = true;
}

void PlayerCard::ClickHand() {
    if (!Editable()) return;
    rightHanded_ = !rightHanded_;
    cardChanged_ = true;
}

void PlayerCard::ClickExperience() {
    if (!Editable()) return;
    core::PlayerRec& p = state_.EditedPlayer;
    // Toggled in EditedPlayer itself, which SaveChanges copies as the base record.
    p.Rookie = p.Rookie != 0 ? core::kFalse16 : core::kTrue16;
    cardChanged_ = true;
}

std::optional<double> PlayerCard::AskNumber(const std::string& prompt, const std::string& title) {
    const std::optional<std::string> answer = ui_.InputBox(prompt, title);
    // A cancelled or empty answer leaves the value untouched.
    if (!answer || answer->empty()) return std::nullopt;
    return platform::ReadNumber(*answer);
}

void PlayerCard::ClickBirthplace() {
    if (!Editable()) return;
    const std::optional<std::string> answer =
        ui_.InputBox("Enter New Birthplace (3 letters)", "Edit Player");
    if (!answer || answer->empty()) return;
    // Only the first three characters are kept; SaveChanges pads them to the stored width.
    birthplace_ = answer->substr(0, kBirthplaceWidth);
    cardChanged_ = true;
}

void PlayerCard::ClickContract() {
    if (!Editable()) return;
    if (const auto v = AskNumber("Enter New Contract Length", "Edit Player")) {
        // Clamped to 0..10; a fraction is kept until SaveChanges rounds it to a byte.
        contract_ = std::clamp(*v, 0.0, 10.0);
        cardChanged_ = true;
    }
}

void PlayerCard::ClickSalary() {
    if (!Editable()) return;
    const std::optional<std::string> answer = ui_.InputBox("Enter New Pro Salary", "New Salary");
    if (!answer || answer->empty()) return;
    std::string digits = *answer;
    // Commas are dropped so "1,250,000" reads as 1250000, and the amount is then rounded and
    // clamped to 0..100,000,000.
    std::erase(digits, ',');
    const double amount = platform::RoundHalfEven(platform::ReadNumber(digits));
    // The full amount is kept even when the display shows tenths.
    salary_ = static_cast<std::int64_t>(std::clamp(amount, 0.0, 100'000'000.0));
    cardChanged_ = true;
}

void PlayerCard::ClickWeight() {
    if (!Editable()) return;
    if (const auto v = AskNumber("Enter Player Weight", "Player Weight")) {
        weight_ = std::clamp(*v, 130.0, 255.0);
        cardChanged_ = true;
    }
}

void PlayerCard::ClickRating(std::size_t index) {
    if (!Editable() || index >= core::kRatingCount) return;
    if (const auto v = AskNumber("New Rating", "Change Player Rating")) {
        // Clamped to 25..99; a value typed for a rating the player lacks is dropped by
        // SaveChanges.
        ratings_[index] = std::clamp(*v, 25.0, 99.0);
        cardChanged_ = true;
    }
}

void PlayerCard::ClickShutouts() {
    if (!Editable() || !IsGoalie()) return;
    if (const auto v = AskNumber("Enter New Value for Shutouts", "Edit Player")) {
        // Written into EditedPlayer at once, rounded and clamped to a byte.
        core::Shutouts(state_.EditedPlayer) = StoredByte(*v);
        cardChanged_ = true;
    }
}

void PlayerCard::StatusEdited() {
    const core::PlayerRec& edited = state_.EditedPlayer;
    // Only sets the changed mark and never clears one that is already set.
    if (edited.Status != Stored().Status || edited.Suspension != Stored().Suspension)
        cardChanged_ = true;
}

bool PlayerCard::Release() {
    const MsgResult answer = ui_.MessageBox("Release " + core::AsStored(Stored().Name, kNameWidth),
                                            "Release Player", MsgIcon::Question, MsgButtons::YesNo);
    if (answer != MsgResult::Yes) return false;
    // Marks the slot's stored record directly, so the mark holds even if the card's other changes
    // are refused in Close.
    Stored().ReleasePending = kReleaseAsked;
    return true;
}

void PlayerCard::Close() {
    // An unchanged card closes without asking.
    if (!cardChanged_) return;
    if (ui_.MessageBox("Keep Changes?", "Keep Changes", MsgIcon::Question, MsgButtons::YesNo) ==
        MsgResult::Yes) {
        SaveChanges();
        // Set only on Yes; on No the card's values are dropped and the stored player keeps his old
        // values.
        state_.LeagueChanged = true;
    }
    cardChanged_ = false;
}

void PlayerCard::SaveChanges() {
    core::PlayerRec& rec = Stored();
    // Starts from EditedPlayer, so status, suspension, condition, experience, shutouts and
    // statistics come from the card's copy.
    core::PlayerRec out = state_.EditedPlayer;
    // Keeps a release mark that Release set on the stored record while the card was open.
    out.ReleasePending = rec.ReleasePending;
    // A rating whose display holds no number (a goalie's "N/A") keeps what is stored.
    for (std::size_t r = 0; r < core::kRatingCount; ++r)
        if (rec.*core::kRatingFields[r] != kNoRating && ratings_[r])
            out.*core::kRatingFields[r] = StoredByte(*ratings_[r]);
    out.Salary = static_cast<std::int32_t>(salary_);
    out.Contract = StoredByte(contract_);
    out.Position = position_;
    out.Hand = rightHanded_ ? 1 : 0;
    out.Height = static_cast<std::uint8_t>(height_);
    out.Weight = StoredByte(weight_);
    out.Age = static_cast<std::uint8_t>(age_);
    out.Number = number_;
    out.Birthplace = core::AsStored(birthplace_, kBirthplaceWidth);
    // Replaces the slot's player and then saves the current team from slot 0.
    rec = out;
    (void)SaveTeamOrTell(state_, ui_, state_.CurrentTeam, 0);
    cardChanged_ = false;
}

StatusEditor::StatusEditor(core::PlayerRec& edited)
    : edited_(edited), oldClass_(core::InjuryClass(edited.Status)) {}

std::string StatusEditor::SuspensionText() const {
    return std::to_string(edited_.Suspension);
}

int StatusEditor::SelectedClass() const {
    return ShownClass(edited_.Status);
}

void StatusEditor::Exit(int selectedClass, std::string_view suspensionText) {
    // The suspension is always read back, rounded and clamped to 0..255, even when the class is
    // unchanged.
    edited_.Suspension = StoredByte(platform::ReadNumber(suspensionText));
    selectedClass = std::clamp(selectedClass, 0, int{core::kMaxInjuryClass});
    // An unchanged class leaves the status and condition as they were.
    if (selectedClass == oldClass_) return;
    // Class 0 restores full condition; any other class takes its condition from the
    // InjuryCondition table.
    edited_.Condition = selectedClass == 0 ? 100 : core::InjuryCondition[selectedClass];
    edited_.Status =
        core::WithInjuryClass(edited_.Status, static_cast<std::uint8_t>(selectedClass));
}

}  // namespace tvk::team

// The coach windows' logic.
#include "personnel/Coaches.h"

#include <algorithm>

#include "core/CoachFile.h"
#include "core/HtmlText.h"
#include "core/NameText.h"
#include "core/News.h"
#include "platform/Text.h"

namespace tvk::personnel {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

constexpr std::size_t kNameWidth = 22;
// The coaches_ array has 255 slots. Slot 0 is left empty, and coach number n lives in slot n, so
// at most 253 records fit in slots 1 to 253.
constexpr std::size_t kMaxReadCoach = 253;
constexpr const char* kCR = "\r";
constexpr int kMinRating = 50;
constexpr int kMaxRating = 99;
// Salaries are entered and shown in these units, but stored doubled. Create stores 75000 as
// 150000, and the displays halve it again.
constexpr double kMinSalary = 50000;
constexpr double kMaxSalary = 10000000;

std::array<std::string, kCoachRatings> RatingTexts(const core::CoachRec& coach) {
    return {std::to_string(coach.Offensive), std::to_string(coach.Defensive),
            std::to_string(coach.Experience), std::to_string(coach.Leadership)};
}

// Returns the field itself, so callers can assign through it. SAL would fall to Leadership;
// BoxClicked handles SAL before calling this.
std::uint8_t& Rating(core::CoachRec& coach, CoachBox box) {
    switch (box) {
        case CoachBox::OF:
            return coach.Offensive;
        case CoachBox::DF:
            return coach.Defensive;
        case CoachBox::EX:
            return coach.Experience;
        default:
            return coach.Leadership;
    }
}

std::string TeamName(const core::LeagueState& state, std::uint8_t t) {
    return core::Condense(state.Teams[t].Name);
}

}  // namespace

// Returns a card with shown false when the current team is outside the league, or when its coach
// record is 0 (no coach) or above 100. Otherwise it also sets the team's coaching style. The
// salary comes from the team's copy, halved: 400000 shows as "200000".
CoachCard ShowCoach(core::LeagueState& state) {
    CoachCard card;
    if (state.CurrentTeam >= state.League.NumTeams) return card;
    core::TeamRec& team = state.Teams[state.CurrentTeam];
    const std::size_t n = team.CoachRecord;
    if (n == 0 || n > kMaxShownCoach) return card;
    const core::CoachRec coach = core::ReadCoach(state, n);
    card.shown = true;
    card.ratings = RatingTexts(coach);
    card.salary = std::to_string(team.Coach.Salary / 2);
    card.name = core::Condense(coach.Name);
    team.Coach.Style = core::CoachStyle(coach);
    return card;
}

void RefuseCoachEdit(platform::Ui& ui) {
    ui.MessageBox(std::string("You cannot change coach attributes here.") + kCR +
                      "Hire a new coach or change ratings from Manager | View All Coaches.",
                  "Edit Coach Info", MsgIcon::Information, MsgButtons::OK);
}

bool IsFreeCoach(const core::LeagueState& state, const core::CoachRec& coach) {
    return coach.Team == core::kFreeCoach || coach.Team >= state.League.NumTeams;
}

CoachList::CoachList(core::LeagueState& state, platform::Ui& ui) : state_(state), ui_(ui) {}

void CoachList::UpdateCoaches(bool keepPosition) {
    const std::optional<std::size_t> before = selected_;
    std::vector<core::CoachRec> all = core::ReadAllCoaches(state_);
    // The read is cut to 253 records, so the copy below fits slots 1 to 253.
    if (all.size() > kMaxReadCoach) all.resize(kMaxReadCoach);
    // Slots are cleared first, so records from an earlier, longer read don't remain past the new
    // end.
    coaches_.fill(core::CoachRec{});
    std::copy(all.begin(), all.end(), coaches_.begin() + 1);
    entries_.clear();
    // Empty records are skipped, so an entry's index is not its coach number. If coaches 1 and 3
    // are held and 2 is empty, entry 1 is coach 3.
    for (std::size_t n = 1; n <= std::min(all.size(), kMaxListedCoach); ++n)
        if (core::HoldsCoach(coaches_[n])) entries_.push_back({coaches_[n].Name, n});
    selected_.reset();
    if (entries_.empty()) return;
    // The old position is clamped to the new list. Position 5 with 4 entries left becomes 3;
    // without keepPosition it is always 0.
    selected_ = keepPosition && before ? std::min(*before, entries_.size() - 1) : 0;
}

void CoachList::Select(std::size_t entry) {
    // An index past the list is ignored and the selection stays.
    if (entry < entries_.size()) selected_ = entry;
}

std::optional<std::size_t> CoachList::SelectedNumber() const {
    if (!selected_) return std::nullopt;
    return entries_[*selected_].number;
}

std::optional<CoachDetails> CoachList::DisplayCoaches() const {
    const std::optional<std::size_t> n = SelectedNumber();
    if (!n) return std::nullopt;
    const core::CoachRec& coach = coaches_[*n];
    CoachDetails details;
    details.ratings = RatingTexts(coach);
    // A free coach shows the asking salary from his own record. An employed coach shows his team's
    // copy. Both are halved, so 300000 shows as 150000.
    std::int32_t salary = coach.Salary;
    if (IsFreeCoach(state_, coach)) {
        details.status = core::Condense(coach.Name) + " asking:";
    } else {
        details.status = "Salary with " + TeamName(state_, coach.Team) + ":";
        salary = state_.Teams[coach.Team].Coach.Salary;
    }
    details.salary = platform::SignedNumber(salary / 2.0);
    return details;
}

bool CoachList::AskRating(const std::string& prompt, const std::string& title,
                          std::uint8_t& rating) {
    for (;;) {
        const std::optional<std::string> answer = ui_.InputBox(prompt, title);
        // Cancel or an empty answer abandons the prompt. Any other answer out of range asks again
        // without limit.
        if (!answer || answer->empty()) return false;
        const double value = platform::ReadNumber(*answer);
        // 100 itself is asked again, whatever the prompt says.
        if (value >= kMinRating && value < kMaxRating + 1) {
            rating = static_cast<std::uint8_t>(platform::RoundHalfEven(value));
            return true;
        }
    }
}

void CoachList::Create() {
    const std::optional<std::string> name = ui_.InputBox("Name of New Coach", "New Coach");
    if (!name || name->empty()) return;
    core::CoachRec coach;
    coach.Name = core::AsStored(*name, kNameWidth);
    const std::pair<const char*, const char*> prompts[] = {
        {"Offensive Rating (50-100)", "Offensive Rating"},
        {"Defensive Rating (50-100)", "Defensive Rating"},
        {"Experience Rating (50-100)", "Experience Rating"},
        {"Leadership Rating (50-100)", "Leadership Rating"},
    };
    const CoachBox boxes[] = {CoachBox::OF, CoachBox::DF, CoachBox::EX, CoachBox::LD};
    // The first refused prompt ends Create with nothing written.
    for (std::size_t i = 0; i < std::size(prompts); ++i)
        if (!AskRating(prompts[i].first, prompts[i].second, Rating(coach, boxes[i]))) return;
    for (;;) {
        const std::optional<std::string> answer = ui_.InputBox("Salary (50000-10000000)", "Salary");
        if (!answer || answer->empty()) return;
        const double value = platform::ReadNumber(*answer);
        if (value >= kMinSalary && value <= kMaxSalary) {
            // Rounding happens before doubling, so the stored salary is always even: 60000.4
            // stores 120000.
            coach.Salary = static_cast<std::int32_t>(platform::RoundHalfEven(value)) * 2;
            break;
        }
    }
    coach.Team = core::kFreeCoach;
    // A result of 0 is treated as a failed write.
    if (core::AppendCoach(state_, coach) == 0)
        return Report("Could not write " + state_.SwapCoa.string() + ".");
    ui_.MessageBox(core::Condense(coach.Name) + " added to coach file", "Coach Added",
                   MsgIcon::None, MsgButtons::OK);
    state_.LeagueChanged = true;
    // The list is read again so the new coach appears. The selection returns to the first entry.
    UpdateCoaches();
}

void CoachList::Delete() {
    const std::optional<std::size_t> n = SelectedNumber();
    if (!n) return;
    // The question uses the entry's stored name, which may carry padding that Condense removes
    // elsewhere.
    if (ui_.MessageBox("Delete " + entries_[*selected_].text + " from coach file?", "Delete Coach",
                       MsgIcon::Critical, MsgButtons::YesNo) != MsgResult::Yes)
        return;
    if (!core::ClearCoach(state_, *n))
        return Report("Could not write " + state_.SwapCoa.string() + ".");
    // A team he coached would point at an empty record: it has no coach now.
    for (std::size_t t = 0; t < state_.League.NumTeams; ++t)
        if (state_.Teams[t].CoachRecord == *n) core::ClearTeamCoach(state_.Teams[t]);
    state_.LeagueChanged = true;
    UpdateCoaches();
}

void CoachList::HireCoach() {
    const std::optional<std::size_t> n = SelectedNumber();
    const std::uint8_t t = state_.CurrentTeam;
    if (!n || t >= state_.League.NumTeams) return;
    const core::CoachRec& chosen = coaches_[*n];
    core::TeamRec& team = state_.Teams[t];
    if (!IsFreeCoach(state_, chosen)) {
        ui_.MessageBox(core::Condense(chosen.Name) + " is already coaching for " +
                           TeamName(state_, chosen.Team) + "!" + kCR +
                           "They have to fire him first!",
                       "Coach Already Employed", MsgIcon::Critical, MsgButtons::OK);
        return;
    }
    if (ui_.MessageBox("Hire " + core::Condense(chosen.Name) + " to " + TeamName(state_, t) + "?",
                       "Hire Coach", MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
        return;

    std::vector<std::string> failures;
    // A CoachRecord of 0 means the team has no coach, so there is nobody to fire.
    if (team.CoachRecord != 0) {
        // His record is freed only when it names this team; otherwise the team's link was broken
        // and the record belongs to somebody else.
        core::CoachRec old = core::ReadCoach(state_, team.CoachRecord);
        // The team's copy of the name is the fallback when the record does not name this team. The
        // firing is logged even if rewriting his record fails.
        std::string oldName = core::Condense(team.Coach.Name);
        if (core::HoldsCoach(old) && old.Team == t) {
            oldName = core::Condense(old.Name);
            old.Team = core::kFreeCoach;
            if (!core::WriteCoach(state_, team.CoachRecord, old))
                failures.push_back(state_.SwapCoa.string());
        }
        if (!oldName.empty())
            (void)core::AppendNews(state_,
                                   core::HtmlText(TeamName(state_, t)) + " fire Head Coach " +
                                       core::HtmlText(oldName) + "<BR><BR>",
                                   core::NewsLogs::Pending);
    }
    // The coach is read from the file rather than the list's copy. The team therefore takes the
    // stored name and salary, not unsaved box edits.
    core::CoachRec hired = core::ReadCoach(state_, *n);
    team.Coach.Name = hired.Name;
    team.Coach.Salary = hired.Salary;
    team.CoachRecord = static_cast<std::uint8_t>(*n);
    hired.Team = t;
    if (!core::WriteCoach(state_, *n, hired)) failures.push_back(state_.SwapCoa.string());
    // Each write is attempted even after an earlier one failed. Failures are gathered, and only
    // the first is reported.
    if (core::FileResult logged =
            core::AppendNews(state_,
                             core::HtmlText(TeamName(state_, t)) + " hire Head Coach " +
                                 core::HtmlText(core::Condense(hired.Name)) + "<BR><BR>",
                             core::NewsLogs::Pending);
        !logged)
        failures.push_back(logged.file.string());
    state_.LeagueChanged = true;
    UpdateCoaches(true);
    if (!failures.empty()) Report("Could not write " + failures.front() + ".");
}

std::string CoachList::BoxClicked(CoachBox box, const std::string& text) {
    const std::optional<std::size_t> n = SelectedNumber();
    // With nothing selected the text is returned as it is, and changed_ stays unset.
    if (!n) return text;
    changed_ = true;
    core::CoachRec& coach = coaches_[*n];
    double value = platform::ReadNumber(text);
    std::string shown = text;
    if (box == CoachBox::SAL) {
        // An out-of-range salary is pinned to the nearer bound and the box shows it: 20000 shows
        // "50000" and stores 100000. In range, the typed text stays.
        if (value > kMaxSalary || value < kMinSalary) {
            value = value > kMaxSalary ? kMaxSalary : kMinSalary;
            shown = std::to_string(static_cast<long>(value));
        }
        // Doubling comes before rounding, so a half unit survives: 50000.5 stores 100001.
        coach.Salary = static_cast<std::int32_t>(platform::RoundHalfEven(value * 2));
        return shown;
    }
    // Ratings here are clamped to 50 to 99, so 120 becomes "99". Text in range, such as "72.5",
    // stays shown while 72 is stored.
    if (value > kMaxRating || value < kMinRating) {
        value = value > kMaxRating ? kMaxRating : kMinRating;
        shown = std::to_string(static_cast<int>(value));
    }
    Rating(coach, box) = static_cast<std::uint8_t>(platform::RoundHalfEven(value));
    return shown;
}

void CoachList::SaveCoaches() {
    // Declining the question leaves changed_ set, so the question comes again on the next call.
    if (!changed_) return;
    if (ui_.MessageBox("Save changes?", "Modified Coach", MsgIcon::Information,
                       MsgButtons::YesNo) != MsgResult::Yes)
        return;
    bool written = true;
    for (const CoachEntry& entry : entries_) {
        const core::CoachRec& coach = coaches_[entry.number];
        // Every listed coach is written, not just edited ones. WriteCoach is called before the &&
        // so a failure never skips the later writes.
        written = core::WriteCoach(state_, entry.number, coach) && written;
        // Employed coaches also copy their name and salary into their team's record.
        if (IsFreeCoach(state_, coach)) continue;
        core::TeamRec& team = state_.Teams[coach.Team];
        team.Coach.Name = coach.Name;
        team.Coach.Salary = coach.Salary;
    }
    // The flag is cleared even when a write failed; the failure is only reported.
    changed_ = false;
    state_.LeagueChanged = true;
    if (!written) Report("Could not write " + state_.SwapCoa.string() + ".");
}

void CoachList::Report(const std::string& text) {
    ui_.MessageBox(text, "Coaches", MsgIcon::Critical, MsgButtons::OK);
}

}  // namespace tvk::personnel

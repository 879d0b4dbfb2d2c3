// ValidateLeague: roster minimums, the invalid-rosters report and the team-coach links.
#include "season/ValidateLeague.h"

#include <algorithm>
#include <array>

#include "core/CoachFile.h"
#include "core/NameText.h"
#include "core/TeamTransfer.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace tvk::season {

namespace {

using core::Condense;
using platform::MsgButtons;
using platform::MsgIcon;

// kCR breaks lines in message boxes; kCRLF breaks lines in the report viewer's text.
constexpr const char* kCR = "\r";
constexpr const char* kCRLF = "\r\n";
// The coach list read from the file is cut to this many records before any check.
constexpr std::size_t kMaxCoachRecords = 252;

// One roster minimum: the count required and the text that follows the count in the report line.
struct Minimum {
    int required;
    const char* text;
};

// Players first, then C, LW, RW, D, G.
constexpr std::array<Minimum, 6> kMinimums{{
    {20, " of 20 players available"},
    {3, " of the 3 required Centres available"},
    {3, " of the 3 required Left Wingers available"},
    {3, " of the 3 required Right Wingers available"},
    {5, " of 5 required Defencemen available"},
    {2, " of 2 required Goaltenders available"},
}};

// A number as the legacy Str() writes it: a blank before a number that is not negative.
std::string WithSignPlace(int n) {
    // For example, 7 gives " 7" and -3 gives "-3".
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

// The first two lines of the report: a heading and the quoted path of the league's .ros file in
// the program folder.
std::vector<std::string> ReportHeader(const core::LeagueState& state) {
    return {"Invalid roster configurations were detected in the following league files:",
            "\"" + (state.AppDir / (Condense(state.League.Name) + ".ros")).string() + "\""};
}

// The file gets a timestamp line, the body and a blank line. If it cannot be written, a message
// says so, but the viewer is still shown with the same body.
void ShowReport(core::LeagueState& state, platform::Ui& ui, const platform::Clock& clock,
                core::ReportViewer& reports, const std::vector<std::string>& body) {
    std::filesystem::path file = state.AppDir / kInvalidRostersFile;
    platform::DateTime now = clock.Now();
    std::vector<std::string> lines{"League Roster Validation performed " +
                                   platform::DayDateText(now) + " " + platform::TimeAmPmText(now)};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.push_back("");
    if (!platform::WriteTextLines(file, lines))
        ui.MessageBox("TVK was unable to write the report file " + file.string(),
                      "Validate Rosters", MsgIcon::Critical, MsgButtons::OK);
    std::string text =
        "Details saved in " + std::string(kCRLF) + "\"" + file.string() + "\"" + kCRLF;
    for (const std::string& line : body) text += line + kCRLF;
    reports.ShowReport("Invalid Rosters Detected",
                       "Games cannot be run with invalid rosters:", text);
}

// Coach records employed by a team that does not exist become free.
void FreeOrphanedCoaches(core::LeagueState& state, platform::Ui& ui,
                         std::vector<core::CoachRec>& coaches) {
    // Empty records, free coaches and coaches of an existing team are skipped. With 20 teams, a
    // coach of team 23 is freed and a coach of team 19 is kept.
    for (std::size_t i = 0; i < coaches.size(); ++i) {
        core::CoachRec& coach = coaches[i];
        if (!core::HoldsCoach(coach) || coach.Team == core::kFreeCoach ||
            coach.Team < state.League.NumTeams)
            continue;
        ui.MessageBox("Coach " + Condense(coach.Name) +
                          " seems to be hired by a team that doesn't exist." + kCR +
                          "Removing employment link to team #" + WithSignPlace(coach.Team),
                      "Validate Coaches", MsgIcon::None, MsgButtons::OK);
        // Coach records are numbered from 1, so vector index i is written as record i + 1.
        coach.Team = core::kFreeCoach;
        (void)core::WriteCoach(state, i + 1, coach);  // a failed repair is skipped
    }
}

// Coach names are compared condensed. The loop does not stop at the first match: each matching
// record is linked to team t, and the team ends with the last match's name, style, salary and
// record number.
void RelinkByName(core::LeagueState& state, platform::Ui& ui, std::uint8_t t,
                  std::vector<core::CoachRec>& coaches) {
    core::TeamRec& team = state.Teams[t];
    std::string wanted = Condense(team.Coach.Name);
    for (std::size_t i = 0; i < coaches.size(); ++i) {
        core::CoachRec& coach = coaches[i];
        if (!core::HoldsCoach(coach) || Condense(coach.Name) != wanted) continue;
        ui.MessageBox("Found a match for " + wanted + " at record " +
                          WithSignPlace(static_cast<int>(i + 1)) + kCR + "Relinking to " +
                          team.Name + ".",
                      "Validate Coaches", MsgIcon::Exclamation, MsgButtons::OK);
        team.Coach.Name = coach.Name;
        team.Coach.Style = core::CoachStyle(coach);
        team.Coach.Salary = coach.Salary;
        // CoachRecord is the 1-based coach record number.
        team.CoachRecord = static_cast<std::uint8_t>(i + 1);
        coach.Team = t;
        (void)core::WriteCoach(state, i + 1, coach);
    }
}

void CheckTeamCoach(core::LeagueState& state, platform::Ui& ui, std::uint8_t t,
                    std::vector<core::CoachRec>& coaches) {
    core::TeamRec& team = state.Teams[t];
    // n: the number of the record after the last one read.
    const std::size_t n = coaches.size() + 1;
    // Any number outside 1..size, 0 included, yields an empty name.
    auto recordName = [&](std::size_t number) {
        return number >= 1 && number <= coaches.size() ? Condense(coaches[number - 1].Name)
                                                       : std::string();
    };
    const std::string teamName = Condense(team.Name);
    // A record number past n is cleared before the name check, so held is computed after the
    // clear.
    if (team.CoachRecord > n) {
        ui.MessageBox(teamName + " coach link is corrupted." + kCR + "Removing link to between " +
                          teamName + " and " + recordName(team.CoachRecord),
                      "Validate Coaches", MsgIcon::Critical, MsgButtons::OK);
        core::ClearTeamCoach(team);
    }
    const std::string held = recordName(team.CoachRecord);
    // The link is sound when the team's coach name matches the name in the record it points to.
    if (Condense(team.Coach.Name) == held) return;
    ui.MessageBox(teamName + " coach link is corrupted." + kCR + "Team Files say " + teamName +
                      " coach is " + Condense(team.Coach.Name) + kCR + "However, coach record #" +
                      WithSignPlace(team.CoachRecord) + " is held by " + held + kCR +
                      "Attempting to relink the team to its previous coach by name.",
                  "Validate Coaches", MsgIcon::Critical, MsgButtons::OK);
    RelinkByName(state, ui, t, coaches);
}

}  // namespace

// Only places holding a player whose condition is above 90 count. A position value outside the
// range counts toward players but toward no position.
RosterCount CountAvailable(const core::RosterSlot& players) {
    RosterCount count;
    for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
        const core::PlayerRec& p = players[i];
        if (!core::HoldsPlayer(p) || p.Condition <= 90) continue;
        ++count.players;
        if (p.Position < core::kPositionCount) ++count.byPosition[p.Position];
    }
    return count;
}

// Entry 0 of kMinimums is the player total; entry k checks byPosition[k - 1], in the order C, LW,
// RW, D, G. For example, two centres give "- only 2 of the 3 required Centres available".
std::vector<std::string> MissedMinimums(const RosterCount& count) {
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < kMinimums.size(); ++k) {
        int have = k == 0 ? count.players : count.byPosition[k - 1];
        if (have < kMinimums[k].required)
            lines.push_back("- only " + std::to_string(have) + kMinimums[k].text);
    }
    return lines;
}

std::vector<std::string> RosterReportLines(const RosterCount& count) {
    std::vector<std::string> lines = MissedMinimums(count);
    if (lines.empty()) lines.push_back("- Roster OK!");
    return lines;
}

bool ValidateLeague(core::LeagueState& state, platform::Ui& ui, const platform::Clock& clock,
                    core::ReportViewer& reports) {
    const int teams = std::min<int>(state.League.NumTeams, core::kMaxTeams);
    // The progress bound is at least 1, even for a single team or none.
    ui.ShowProgress("Validating Rosters", teams > 0 ? Condense(state.Teams[0].Name) : "",
                    std::max(teams - 1, 1));
    std::vector<std::string> body = ReportHeader(state);
    bool allValid = true;
    for (int t = 0; t < teams; ++t) {
        const core::TeamRec& team = state.Teams[t];
        // CurrentTeam is set before each load, so it is left at the last team.
        state.CurrentTeam = static_cast<std::uint8_t>(t);
        core::loadteam(state, state.CurrentTeam, 0);
        const RosterCount count = CountAvailable(state.RosterBuffer[0]);
        if (!MissedMinimums(count).empty()) allValid = false;
        std::vector<std::string> lines = RosterReportLines(count);
        // The report lists every team, valid ones with "- Roster OK!", but it is shown only when
        // one team misses a minimum.
        body.push_back(team.Name);
        body.insert(body.end(), lines.begin(), lines.end());
        ui.UpdateProgress(t, Condense(team.Name));
    }
    ui.CloseProgress();
    if (!allValid) ShowReport(state, ui, clock, reports, body);
    state.Menus.Enable("PlayGames", allValid);
    // Coaches are checked whatever the roster result.
    ValidateCoaches(state, ui);
    return allValid;
}

void ValidateCoaches(core::LeagueState& state, platform::Ui& ui) {
    // Repairs update this in-memory list as well as the file, so the team checks that follow see
    // the freed and relinked records.
    std::vector<core::CoachRec> coaches = core::ReadAllCoaches(state);
    if (coaches.size() > kMaxCoachRecords) coaches.resize(kMaxCoachRecords);
    // Orphaned coaches are freed before the team links are checked.
    FreeOrphanedCoaches(state, ui, coaches);
    // The loop is bounded by both NumTeams and kMaxTeams.
    for (std::uint8_t t = 0; t < state.League.NumTeams && t < core::kMaxTeams; ++t)
        CheckTeamCoach(state, ui, t, coaches);
}

}  // namespace tvk::season

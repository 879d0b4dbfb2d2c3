// Waiver placement: the exemption rules, the question, the waiver record and the placement line.
#include "team/WaiverPlacement.h"

#include <string>
#include <vector>

#include "core/HtmlText.h"
#include "core/NameText.h"
#include "core/News.h"
#include "core/records/RecordFile.h"
#include "core/records/WaiverRec.h"
#include "team/TeamState.h"

namespace tvk::team {
namespace {

// Names are compared in their stored form at this width, so a listed name and the player's name
// match even when their padding differs.
constexpr std::size_t kNameWidth = 22;
// The stored width of team names used in message box titles.
constexpr std::size_t kTeamNameWidth = 10;

// Any one condition exempts the player: age at or below the exempt age, fewer games than the
// minimum, waivers switched off, or any value of InPlayoffs other than false.
bool IsExempt(const core::LeagueRec& league, const core::PlayerRec& player) {
    return player.Age <= league.WaiverAgeExempt || player.GP < league.WaiverMinGP ||
           league.WaiversOn == core::kFalse16 || league.InPlayoffs != core::kFalse16;
}

// On the pro roster, not dressed, with his injury digit.
void KeepOnProRoster(core::PlayerRec& player) {
    // Only the roster level changes; WithRosterLevel keeps the rest of the status, such as the
    // injury digit.
    player.Status = core::WithRosterLevel(player.Status, core::kScratched);
}

// Every record is scanned, cleared ones included; an empty record's name cannot match a player's
// name.
bool AlreadyOnWaivers(const core::RecordFile& file, const std::string& name) {
    std::vector<core::WaiverRec> records;
    file.ReadMany(1, file.RecordCount(), records);
    const std::string wanted = core::AsStored(name, kNameWidth);
    for (const core::WaiverRec& rec : records)
        if (core::AsStored(rec.Name, kNameWidth) == wanted) return true;
    return false;
}

// The new record has no claim yet (ClaimingTeam kNoPlace). Holding and original team are both
// CurrentTeam. Each claim flag is true only for a team index inside the league.
core::WaiverRec PlacementRecord(const core::LeagueState& state, const core::PlayerRec& player,
                                std::uint8_t Pl, double now) {
    core::WaiverRec rec;
    rec.Name = player.Name;
    rec.Place = Pl;
    rec.HoldingTeam = state.CurrentTeam;
    rec.DatePlaced = now;
    rec.ClaimingTeam = kNoPlace;
    rec.OriginalTeam = state.CurrentTeam;
    for (std::size_t t = 0; t < core::WaiverRec::kClaimFlags; ++t)
        rec.ClaimAllowed[t] = core::ToBool16(t < state.League.NumTeams);
    rec.SpareFlag = core::kTrue16;
    return rec;
}

}  // namespace

bool CheckWaivers(core::LeagueState& state, platform::Ui& ui, const platform::Clock& clock,
                  std::uint8_t Tm, std::uint8_t Pl, std::uint8_t RT) {
    core::PlayerRec& player = state.RosterBuffer[Tm][Pl];
    // With RT 99 the title is the question; otherwise it is team RT's name.
    const std::string title =
        RT == kCurrentTeam ? "Keep changes?" : core::AsStored(state.Teams[RT].Name, kTeamNameWidth);
    // An exempt player changes nothing here; the true result leaves the move to the caller.
    if (IsExempt(state.League, player)) return true;

    const platform::MsgResult answer =
        ui.MessageBox("Put " + core::Condense(player.Name) + " on waivers?", title,
                      platform::MsgIcon::Question, platform::MsgButtons::YesNo);
    // Declining keeps the player on the pro roster, undressed.
    if (answer != platform::MsgResult::Yes) {
        KeepOnProRoster(player);
        return false;
    }

    const core::RecordFile file(state.SwapWvr, core::WaiverRec::kLength);
    const std::string teamName =
        core::AsStored(state.Teams[state.CurrentTeam].Name, kTeamNameWidth);
    // A name already in the waiver file, even in an unfinalised record, blocks a second placement.
    if (AlreadyOnWaivers(file, player.Name)) {
        ui.MessageBox("Player must clear waivers first", teamName, platform::MsgIcon::Information);
        KeepOnProRoster(player);
        return false;
    }
    const double now = platform::ToOleDate(clock.Now());
    // The record goes after the last one. Placement is final only if this write succeeds.
    if (!file.Write(file.RecordCount() + 1, PlacementRecord(state, player, Pl, now))) {
        ui.MessageBox("The waiver file " + file.Path().string() + " could not be written.",
                      teamName, platform::MsgIcon::Critical);
        KeepOnProRoster(player);
        return false;
    }
    // The farm status is set only after the record is written, so a failed write leaves him on the
    // pro roster.
    player.Status = core::WithRosterLevel(player.Status, core::kFarm);

    // With RT 99 the line names CurrentTeam.
    const std::uint8_t lineTeam = RT == kCurrentTeam ? state.CurrentTeam : RT;
    const std::string line = core::HtmlText(core::Condense(state.Teams[lineTeam].Name)) +
                             " place " + core::HtmlText(core::Condense(player.Name)) +
                             " on waivers<BR><BR>";
    // A failed log write is only reported. The player stays on waivers and his record stays in the
    // file.
    if (const core::FileResult logged =
            core::AppendNews(state, line, core::NewsLogs::PendingAndSeason);
        !logged)
        ui.MessageBox("The transaction log " + logged.file.string() + " could not be written.",
                      teamName, platform::MsgIcon::Critical);
    // Placement also returns false, so the caller does not move the player a second time.
    return false;
}

}  // namespace tvk::team

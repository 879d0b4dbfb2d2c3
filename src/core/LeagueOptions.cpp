// The league options: the controls from the league record and back.
#include "core/LeagueOptions.h"

#include <algorithm>
#include <cmath>

#include "core/LinesDirectory.h"
#include "core/NameText.h"
#include "platform/Text.h"

namespace tvk::core {

namespace {

// The pick total a draft may not exceed: draft rounds times teams must stay within it.
constexpr int kMaxDraftPicks = 255;
constexpr int kMaxDraftRounds = 9;
constexpr std::size_t kFolderWidth = 20;

// chkSim(0..7) and the 16-bit Booleans they show.
constexpr std::array<Bool16 LeagueRec::*, 8> kSimBooleans = {
    &LeagueRec::InjuriesOn,    &LeagueRec::FarmLeagueOn, &LeagueRec::SuspensionsOn,
    &LeagueRec::StreakSlumpOn, &LeagueRec::ExperienceOn, &LeagueRec::CoachAffectsPlay,
    &LeagueRec::MoneyOn,       &LeagueRec::WaiversOn,
};

// Slider(0..4): shots, goals, penalties, finances, injuries.
constexpr std::array<std::uint8_t LeagueRec::*, kLevels> kLevelFields = {
    &LeagueRec::ShotsLevel,   &LeagueRec::GoalsLevel,  &LeagueRec::PenaltyLevel,
    &LeagueRec::FinanceLevel, &LeagueRec::InjuryLevel,
};

// Text1(0..4): root, league files, HTML output, box scores, command files.
constexpr std::array<std::string LeagueRec::*, kFolderFields> kFolderFieldsOf = {
    &LeagueRec::RootDir,     &LeagueRec::LeagueDir,  &LeagueRec::HTMLDir,
    &LeagueRec::BoxscoreDir, &LeagueRec::CommandDir,
};

// The most draft rounds whose picks stay within 255.
int MostRounds(int numTeams) {
    // Floor of 255 over the team count: 30 teams give floor(255 / 30.001) = 8 rounds, 240 picks;
    // 10 teams give 25, which callers then cap at 9.
    return static_cast<int>(std::floor(kMaxDraftPicks / (numTeams + 0.001)));
}

int Whole(double value) {
    return static_cast<int>(platform::RoundHalfEven(value));
}

}  // namespace

// Fills the form from the record: a level above kMaxLevel shows as kMaxLevel, and output pages and
// the shoot-out box are ticked only for a stored 1, the other Booleans for any non-zero value.
OptionsForm OpenOptionsForm(const LeagueRec& league, const std::string& linesFolder) {
    OptionsForm form;
    form.LinesFolder = linesFolder;
    form.SeedDivisionLeaders = league.SeedDivisionLeaders != 0;
    for (std::size_t i = 0; i < kPageBoxes; ++i) form.Pages[i] = league.OutputPages[i] == 1;
    form.AutoOutput = league.AutoOutput != 0;
    for (std::size_t i = 0; i < kLevels; ++i)
        form.Levels[i] = std::min<int>(league.*kLevelFields[i], kMaxLevel);
    for (std::size_t i = 0; i < kFolderFields; ++i) form.Folders[i] = league.*kFolderFieldsOf[i];
    form.Lottery = league.UseLottery != 0;
    form.DraftRounds = platform::PlainNumber(league.DraftRounds);
    for (std::size_t i = 0; i < kSimBooleans.size(); ++i)
        form.Sim[i] = league.*kSimBooleans[i] != 0;
    form.Sim[kFarmStreakSlumpBox] = league.FarmStreakSlumpOn != 0;
    form.Sim[kShootoutBox] = league.ShootoutOn == 1;
    form.Deadline = platform::PlainNumber(league.TradeDeadline);
    form.UnrestrictedAge = platform::PlainNumber(league.UnrestrictedAge);
    form.TwoWay = platform::PlainNumber(league.TwoWayGP);
    form.MinGP = platform::PlainNumber(league.WaiverMinGP);
    form.AgeExempt = platform::PlainNumber(league.WaiverAgeExempt);
    form.Year = platform::PlainNumber(league.CurrentYear);
    // Stored formats 0 and 1 keep their choice; any other value shows as choice 2.
    form.PlayoffSize = league.PlayoffFormat == 0 ? 0 : league.PlayoffFormat == 1 ? 1 : 2;
    // Classic is already chosen when the window opens, so choosing it again runs no rule: a
    // Classic league opens with the shoot-out box as stored, like a league of an unknown system.
    if (league.PointSystem < kPointSystems && league.PointSystem != kClassic)
        ChoosePointSystem(form, league.PointSystem);
    return form;
}

// Only Modern enables the shoot-out box; any other system also clears its tick, so a save after
// choosing one stores ShootoutOn as 0.
void ChoosePointSystem(OptionsForm& form, int system) {
    form.PointSystem = system;
    form.ShootoutEnabled = system == kModern;
    if (system != kModern) form.Sim[kShootoutBox] = false;
}

std::optional<std::string> DraftRoundsCorrection(const std::string& text, int numTeams) {
    // No correction while rounds times teams stays within 255 picks; otherwise the most rounds
    // that fit, never above 9: "12" in 30 teams (360 picks) gives "8".
    if (platform::ReadNumber(text) * numTeams <= kMaxDraftPicks) return std::nullopt;
    const int most = MostRounds(numTeams);
    return most < 10 ? platform::PlainNumber(most) : std::string("9");
}

// Clamps the read number to lo..hi before rounding: "250" for the trade deadline, with 0..100,
// stores 100.
int StoredNumber(const std::string& text, int lo, int hi) {
    return Whole(
        std::clamp(platform::ReadNumber(text), static_cast<double>(lo), static_cast<double>(hi)));
}

int StoredDraftRounds(const std::string& text, int numTeams) {
    // Raised to 1, cut to what fits 255 picks, then to 9, in that order: "12" in 30 teams gives 8;
    // "20" in 10 teams passes at 200 picks and is cut to 9.
    double rounds = platform::ReadNumber(text);
    if (rounds < 1) rounds = 1;
    if (rounds * numTeams > kMaxDraftPicks) rounds = MostRounds(numTeams);
    if (rounds > kMaxDraftRounds) rounds = kMaxDraftRounds;
    return Whole(rounds);
}

int StoredMinGP(const std::string& text) {
    // Unlike StoredNumber, values below 1 store 0 rather than 1, and values above 100 store 100:
    // "0.5" stores 0.
    double games = platform::ReadNumber(text);
    if (games > 100) games = 100;
    if (games < 1) games = 0;
    return Whole(games);
}

FileResult SaveOptions(LeagueState& state, const OptionsForm& form) {
    // The lines folder is written first; when that fails its result is returned with the record
    // untouched and LeagueChanged as it was.
    if (FileResult written = WriteLinesDirectory(state.AppDir, StoredLinesFolder(form.LinesFolder));
        !written)
        return written;
    LeagueRec& league = state.League;
    league.SeedDivisionLeaders = ToBool16(form.SeedDivisionLeaders);
    for (std::size_t i = 0; i < kPageBoxes; ++i) league.OutputPages[i] = form.Pages[i] ? 1 : 0;
    league.AutoOutput = ToBool16(form.AutoOutput);
    league.UseLottery = ToBool16(form.Lottery);
    league.DraftRounds =
        static_cast<std::uint8_t>(StoredDraftRounds(form.DraftRounds, league.NumTeams));
    for (std::size_t i = 0; i < kFolderFields; ++i)
        league.*kFolderFieldsOf[i] = AsStored(form.Folders[i], kFolderWidth);
    for (std::size_t i = 0; i < kSimBooleans.size(); ++i)
        league.*kSimBooleans[i] = ToBool16(form.Sim[i]);
    // These two are stored as plain 1 or 0, not through ToBool16.
    league.FarmStreakSlumpOn = form.Sim[kFarmStreakSlumpBox] ? 1 : 0;
    league.ShootoutOn = form.Sim[kShootoutBox] ? 1 : 0;
    league.TradeDeadline = static_cast<std::uint8_t>(StoredNumber(form.Deadline, 0, 100));
    league.UnrestrictedAge = static_cast<std::uint8_t>(StoredNumber(form.UnrestrictedAge, 16, 40));
    league.TwoWayGP = static_cast<std::uint8_t>(StoredNumber(form.TwoWay, 1, 100));
    league.WaiverMinGP = static_cast<std::uint8_t>(StoredMinGP(form.MinGP));
    league.WaiverAgeExempt = static_cast<std::uint8_t>(StoredNumber(form.AgeExempt, 15, 40));
    league.CurrentYear = static_cast<std::int16_t>(StoredNumber(form.Year, 1, 9999));
    for (std::size_t i = 0; i < kLevels; ++i)
        league.*kLevelFields[i] =
            static_cast<std::uint8_t>(std::clamp(form.Levels[i], 0, kMaxLevel));
    league.PointSystem = static_cast<std::uint8_t>(form.PointSystem);
    // While the playoffs run the stored format is kept, whatever size the form shows.
    if (league.InPlayoffs == 0) league.PlayoffFormat = static_cast<std::uint8_t>(form.PlayoffSize);
    state.LeagueChanged = true;
    return FileResult::Ok();
}

}  // namespace tvk::core

// The game window's commands.
#include "season/GameWindowCommands.h"

#include <cmath>

#include "core/LeagueSave.h"
#include "core/NameText.h"
#include "core/TeamTransfer.h"
#include "platform/Text.h"
#include "season/AutoFormat.h"
#include "season/ValidateLeague.h"

namespace tvk::season {

namespace {

constexpr char kCR = '\r';
constexpr int kMaxDays = 32767;  // the largest count the number box takes

}  // namespace

GameWindowCommands::GameWindowCommands(sim::GameServices& services, SeasonHooks& hooks,
                                       GameWindowView& view)
    : services_(services),
      state_(services.State),
      ui_(services.Ui),
      session_(services.Session),
      view_(view),
      runner_(services, hooks, view) {}

void GameWindowCommands::Load() {
    const core::LeagueRec& league = state_.League;
    session_.SeasonEnded =
        (league.SeasonOver != 0 && league.InPlayoffs == 0) || league.SeasonComplete != 0;
    runner_.ShowTodaysGames();
}

void GameWindowCommands::Open() {
    session_.MultiDayRun = session_.ExhibitionGame = session_.StopRequested = false;
    session_.CurrentGameNumber = 0;
    session_.LastGame.reset();
    session_.FailedFiles.clear();
    session_.HeldMessages.clear();
    Load();
}

bool GameWindowCommands::ScheduleMade() {
    if (state_.League.ScheduleMade != 0) return true;
    ui_.MessageBox("You must make a schedule first");
    return false;
}

bool GameWindowCommands::AskAutoLines() {
    return ui_.MessageBox("Do you want the computer to auto-set team lines after each game day?",
                          "Auto-Set Lines", platform::MsgIcon::Question,
                          platform::MsgButtons::YesNo) == platform::MsgResult::Yes;
}

void GameWindowCommands::OneGameDay() {
    if (!ScheduleMade()) return;
    state_.LeagueChanged = true;
    runner_.RunGameDay();
}

void GameWindowCommands::SeveralGameDays(const std::string& dayCountText) {
    const double n = platform::ReadNumber(dayCountText);
    if (n < 1 || n > kMaxDays || n != std::floor(n)) {
        ui_.MessageBox("The number of game days must be a whole number from 1 to " +
                           std::to_string(kMaxDays) + ".",
                       "Play Games", platform::MsgIcon::Exclamation);
        return;
    }
    const int days = static_cast<int>(n);
    if (!ScheduleMade()) return;
    const std::string question =
        std::string("This could several minutes to finish.") + kCR +
        "To interrupt while running multiple" + " game days, press any key." + kCR +
        "Are you sure you want to run " + std::to_string(days) + " days of games?";
    if (ui_.MessageBox(question, "Full Season", platform::MsgIcon::Question,
                       platform::MsgButtons::YesNo) != platform::MsgResult::Yes)
        return;
    const bool autoLines = AskAutoLines();
    view_.ShowDayProgress("");
    RunDays(days, autoLines);
    view_.HideDayProgress();
}

void GameWindowCommands::FullSeason() {
    if (!ScheduleMade()) return;
    const std::string question = std::string("This could take up to an hour.") + kCR +
                                 "To interrupt while running the Full Season, press any key." +
                                 kCR + "Are you sure you want to run a Full Season?";
    if (ui_.MessageBox(question, "Full Season", platform::MsgIcon::Question,
                       platform::MsgButtons::YesNo) != platform::MsgResult::Yes)
        return;
    RunDays(0, AskAutoLines());
}

// dayCount 0 runs until the season ends. Between days the window takes key presses; a run also
// ends when a day plays nothing and changes nothing, since every later day would do the same.
void GameWindowCommands::RunDays(int dayCount, bool autoLines) {
    // The working copies stay open from day to day until the run ends.
    const core::KeepRecordFilesOpen run(state_.OpenFiles);
    session_.MultiDayRun = true;
    session_.StopRequested = false;
    state_.LeagueChanged = true;
    for (int i = 1; (dayCount == 0 || i <= dayCount) && !session_.SeasonEnded; ++i) {
        if (dayCount != 0)
            view_.ShowDayProgress("Game Day " + std::to_string(i) + " of " +
                                  std::to_string(dayCount));
        const std::uint8_t roundBefore = state_.Playoffs.Round;
        const bool playoffsBefore = state_.League.InPlayoffs != 0;
        const DayResult day = runner_.RunGameDay();
        view_.BetweenDays();
        if (day.Failed || session_.StopRequested) break;
        const bool roundMoved = state_.Playoffs.Round != roundBefore ||
                                (state_.League.InPlayoffs != 0) != playoffsBefore;
        if (day.GamesPlayed == 0 && !session_.SeasonEnded && !roundMoved) {
            ui_.MessageBox("No game could be played on this game day, so the run stops here.",
                           "Full Season", platform::MsgIcon::Information);
            break;
        }
        runner_.ShowTodaysGames();
        // A team that could not be saved has been named to the user; the run goes on.
        if (autoLines) (void)AutoFormat(state_, services_.Team, ui_, services_.Clock);
    }
    session_.MultiDayRun = false;
    sim::ReportGameFileFailures(services_);
}

void GameWindowCommands::Exhibition(int visitor, int home) {
    const int teams = state_.League.NumTeams;
    if (visitor < 0 || home < 0 || visitor >= teams || home >= teams) return;
    if (visitor == home) {
        ui_.MessageBox(
            "A team cannot play an exhibition game against itself. Choose two "
            "different teams.",
            "Exhibition Game", platform::MsgIcon::Exclamation);
        return;
    }
    if (!TeamsCanPlay(visitor, home)) return;
    session_.ExhibitionGame = true;
    sim::PlayGame(services_, visitor, home);
    // A box score that cannot be written joins the session's files not written.
    if (session_.LastGame) (void)sim::WriteBoxScore(*session_.LastGame, services_);
    session_.ExhibitionGame = false;
    sim::ReportGameFileFailures(services_);
}

// Loads both teams into their game slots, as the game does first, and counts each as the league's
// validation counts it: a team short of a minimum has too few players to dress a game roster,
// even with the automatic roster the game gives a team whose lines are not valid. Any team the
// validation accepts plays. Each team that cannot is named with what it lacks.
bool GameWindowCommands::TeamsCanPlay(int visitor, int home) {
    std::string refusal;
    const int teams[2] = {visitor, home};
    for (std::uint8_t side = 0; side < 2; ++side) {
        const auto team = static_cast<std::uint8_t>(teams[side]);
        core::loadteam(state_, team, side);
        const std::vector<std::string> missed =
            MissedMinimums(CountAvailable(state_.RosterBuffer[side]));
        if (missed.empty()) continue;
        if (!refusal.empty()) refusal += std::string(2, kCR);
        refusal += core::Condense(state_.Teams[team].Name) + " cannot play an exhibition game:";
        for (const std::string& line : missed) refusal += kCR + line;
    }
    if (refusal.empty()) return true;
    ui_.MessageBox(refusal, "Exhibition Game", platform::MsgIcon::Exclamation);
    return false;
}

void GameWindowCommands::RestAllTeams() {
    runner_.RestTeamsNotIn(GameDay{});
    state_.LeagueChanged = true;
    sim::ReportGameFileFailures(services_);
    ui_.MessageBox("All Teams Rested For One Day", "Rest Day");
}

void GameWindowCommands::Close() {
    (void)core::SaveLeague(state_, ui_);
}

}  // namespace tvk::season

// The game window's commands.
#include "season/GameWindowCommands.h"

#include <cmath>

#include "core/LeagueSave.h"
#include "platform/Text.h"
#include "season/AutoFormat.h"

namespace tvk::season {

namespace {

constexpr char kCR = '\r';
constexpr int kMaxDays = 32767;  // the largest count the number box takes

}  // namespace

GameWindowCommands::GameWindowCommands(core::LeagueState& state, platform::Ui& ui,
                                       platform::Random& random, const platform::Clock& clock,
                                       team::TeamState& team, GamePlayer& engine,
                                       SeasonHooks& hooks, GameWindowView& view)
    : state_(state),
      ui_(ui),
      clock_(clock),
      team_(team),
      engine_(engine),
      view_(view),
      runner_(state, ui, random, clock, engine, hooks, window_, view) {}

void GameWindowCommands::Load() {
    const core::LeagueRec& league = state_.League;
    window_.SeasonEnded =
        (league.SeasonOver != 0 && league.InPlayoffs == 0) || league.SeasonComplete != 0;
    runner_.ShowTodaysGames();
}

bool GameWindowCommands::ScheduleMade() {
    if (state_.League.ScheduleMade != 0) return true;
    ui_.MessageBox("You must make a schedule first");
    return false;
}

void GameWindowCommands::OneGameDay() {
    if (!ScheduleMade()) return;
    state_.LeagueChanged = true;
    runner_.RunGameDay();
}

void GameWindowCommands::SeveralGameDays(const std::string& dayCountText) {
    const double n = platform::ReadNumber(dayCountText);
    if (n < 1 || n > kMaxDays || n != std::floor(n)) return;
    const int days = static_cast<int>(n);
    if (!ScheduleMade()) return;
    const std::string question =
        std::string("This could several minutes to finish.") + kCR +
        "To interrupt while running multiple" + " game days, press any key." + kCR +
        "Are you sure you want to run " + std::to_string(days) + " days of games?";
    if (ui_.MessageBox(question, "Full Season", platform::MsgIcon::Question,
                       platform::MsgButtons::YesNo) != platform::MsgResult::Yes)
        return;
    const bool autoLines =
        ui_.MessageBox("Do you want the computer to auto-set team lines after each game day?",
                       "Auto-Set Lines", platform::MsgIcon::Question,
                       platform::MsgButtons::YesNo) == platform::MsgResult::Yes;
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
    const bool autoLines =
        ui_.MessageBox("Do you want the computer to auto-set team lines after each game day?",
                       "Auto-Set Lines", platform::MsgIcon::Question,
                       platform::MsgButtons::YesNo) == platform::MsgResult::Yes;
    RunDays(0, autoLines);
}

// dayCount 0 runs until the season ends. Between days the window takes key presses; a run also
// ends when a day plays nothing and changes nothing, since every later day would do the same.
void GameWindowCommands::RunDays(int dayCount, bool autoLines) {
    window_.MultiDayRun = true;
    window_.StopRequested = false;
    state_.LeagueChanged = true;
    for (int i = 1; (dayCount == 0 || i <= dayCount) && !window_.SeasonEnded; ++i) {
        if (dayCount != 0)
            view_.ShowDayProgress("Game Day " + std::to_string(i) + " of " +
                                  std::to_string(dayCount));
        const std::uint8_t roundBefore = state_.Playoffs.Round;
        const bool playoffsBefore = state_.League.InPlayoffs != 0;
        const DayResult day = runner_.RunGameDay();
        view_.BetweenDays();
        if (day.Failed || window_.StopRequested) break;
        const bool roundMoved = state_.Playoffs.Round != roundBefore ||
                                (state_.League.InPlayoffs != 0) != playoffsBefore;
        if (day.GamesPlayed == 0 && !window_.SeasonEnded && !roundMoved) {
            ui_.MessageBox("No game could be played on this game day, so the run stops here.",
                           "Full Season", platform::MsgIcon::Information);
            break;
        }
        runner_.ShowTodaysGames();
        // A team that could not be saved has been named to the user; the run goes on.
        if (autoLines) (void)AutoFormat(state_, team_, ui_, clock_);
    }
    window_.MultiDayRun = false;
}

void GameWindowCommands::Exhibition(int visitor, int home) {
    if (visitor < 0 || home < 0 || visitor >= state_.League.NumTeams ||
        home >= state_.League.NumTeams)
        return;
    if (visitor == home) {
        ui_.MessageBox(
            "A team cannot play an exhibition game against itself. Choose two "
            "different teams.",
            "Exhibition Game", platform::MsgIcon::Exclamation);
        return;
    }
    window_.ExhibitionGame = true;
    engine_.PlayGame(window_, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home));
    engine_.WriteBoxScore(window_);
    window_.ExhibitionGame = false;
}

void GameWindowCommands::RestAllTeams() {
    runner_.RestTeamsNotIn(GameDay{});
    state_.LeagueChanged = true;
    ui_.MessageBox("All Teams Rested For One Day", "Rest Day");
}

void GameWindowCommands::Close() {
    (void)core::SaveLeague(state_, ui_);
}

}  // namespace tvk::season

// Running the schedule maker outside its window: the league in memory, a scratch program folder
// for the maker's working copy and log, and a Ui that accepts its closing message.
#include "SeasonSchedule.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

#include "core/LeagueState.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Ui.h"
#include "schedule/Alignment.h"
#include "schedule/MakeSchedule.h"
#include "schedule/ScheduleFile.h"

namespace tvk::datagen {

namespace {

namespace fs = std::filesystem;

// Answers OK to "Schedule is complete"; any question means the run went astray.
class AcceptingUi : public platform::Ui {
public:
    platform::MsgResult MessageBox(const std::string& text, const std::string&, platform::MsgIcon,
                                   platform::MsgButtons buttons) override {
        if (buttons != platform::MsgButtons::OK)
            throw std::runtime_error("schedule maker asked: " + text);
        return platform::MsgResult::OK;
    }
    std::optional<std::string> InputBox(const std::string& prompt, const std::string&,
                                        const std::string&, bool) override {
        throw std::runtime_error("schedule maker asked: " + prompt);
    }
    std::string OpenFileDialog(const platform::FileDialogRequest&) override { return {}; }
    std::string SaveFileDialog(const platform::FileDialogRequest&) override { return {}; }
    void ShowProgress(const std::string&, const std::string&, int) override {}
    void UpdateProgress(int, const std::string&) override {}
    void CloseProgress() override {}
};

// A fresh league has no figures to reset.
class FreshLeagueServices : public schedule::ScheduleRunServices {
public:
    void ResetLeague(core::LeagueState&) override {}
    void EnablePlayGames(core::LeagueState&) override {}
};

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "tvk-datagen-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a scratch folder in " +
                                     fs::temp_directory_path().string());
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

std::vector<core::ScheduleGameRec> MakeSeasonSchedule(GeneratedLeague& league, std::uint64_t seed) {
    ScratchFolder folder;
    core::LeagueState state;
    state.AppDir = folder.Path();
    state.League = league.League;
    for (std::size_t t = 0; t < league.Teams.size() && t < state.Teams.size(); ++t)
        state.Teams[t] = league.Teams[t];

    const int n = state.League.NumTeams;
    schedule::MakerSettings settings;
    const std::optional<int> minimum =
        schedule::CalcMinGames(schedule::AlignmentOf(state), settings.Counts);
    if (!minimum) throw std::runtime_error("the league is not aligned");
    settings.GamesPerTeamText = std::to_string(*minimum);
    settings.DayTarget = n / 5;
    settings.Variance = n / 4;

    AcceptingUi ui;
    platform::Random master(seed);
    const platform::FixedClock clock({2026, 9, 1, 12, 0, 0});
    schedule::AllotLog log(folder.Path());
    FreshLeagueServices services;
    schedule::ScheduleTables tables;
    const schedule::MakerContext ctx{state, ui, master, clock, log, services};
    if (schedule::MakeSchedule(ctx, settings, tables) != schedule::RunResult::Complete)
        throw std::runtime_error("the schedule maker could not make the schedule");

    league.League.ScheduleMade = state.League.ScheduleMade;
    league.League.TotalGames = state.League.TotalGames;
    return schedule::ReadScheduleFile(schedule::SwapScxPath(state));
}

}  // namespace tvk::datagen

// The automatic game rosters and lines of a generated league.
#include "GameRosters.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "WriteRecords.h"
#include "core/LeagueState.h"
#include "core/WorkingCopies.h"
#include "core/records/RecordFile.h"
#include "platform/Clock.h"
#include "platform/Ui.h"
#include "season/AutoFormat.h"
#include "team/TeamState.h"

namespace tvk::datagen {

namespace {

namespace fs = std::filesystem;

// Takes note of every message: the run must have nothing to say.
class QuietUi : public platform::Ui {
public:
    platform::MsgResult MessageBox(const std::string& text, const std::string&, platform::MsgIcon,
                                   platform::MsgButtons) override {
        messages.push_back(text);
        return platform::MsgResult::OK;
    }
    std::optional<std::string> InputBox(const std::string& prompt, const std::string&,
                                        const std::string&, bool) override {
        messages.push_back(prompt);
        return std::nullopt;
    }
    std::string OpenFileDialog(const platform::FileDialogRequest& request) override {
        messages.push_back(request.title);
        return {};
    }
    std::string SaveFileDialog(const platform::FileDialogRequest& request) override {
        messages.push_back(request.title);
        return {};
    }
    void ShowProgress(const std::string&, const std::string&, int) override {}
    void UpdateProgress(int, const std::string&) override {}
    void CloseProgress() override {}

    std::vector<std::string> messages;
};

// A new folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code ec;
        const fs::path base = fs::temp_directory_path(ec);
        for (int n = 0; n < 1000 && path_.empty(); ++n) {
            fs::path candidate = base / ("tvk-datagen-" + std::to_string(n));
            if (fs::create_directory(candidate, ec)) path_ = candidate;
        }
        if (path_.empty()) throw std::runtime_error("cannot create a scratch folder");
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

void Check(bool ok, const std::string& error) {
    if (!ok) throw std::runtime_error(error);
}

}  // namespace

void DressRostersAndSetLines(GeneratedLeague& league) {
    const ScratchFolder scratch;
    core::LeagueState state;
    state.AppDir = scratch.Path();
    core::SetWorkingCopyPaths(state);
    state.League = league.League;
    const std::size_t teams = league.Teams.size();
    std::copy(league.Teams.begin(), league.Teams.end(), state.Teams.begin());

    std::vector<core::PlayerRec> places;
    for (const auto& roster : league.Rosters)
        places.insert(places.end(), roster.begin(), roster.end());
    std::string error;
    Check(WriteRecords(state.SwapRos, places, error) &&
              WriteRecords(state.SwapTms, league.Teams, error) &&
              WriteRecords(state.SwapPct, league.Prospects, error),
          error);

    team::TeamState buffers;
    QuietUi ui;
    const platform::FixedClock clock({2026, 9, 1, 12, 0, 0});
    const bool saved = season::AutoFormat(state, buffers, ui, clock);
    Check(saved && ui.messages.empty(),
          "the automatic rosters and lines: " +
              (ui.messages.empty() ? std::string("a team could not be saved") : ui.messages[0]));

    core::RecordFile roster(state.SwapRos, core::PlayerRec::kLength);
    for (std::size_t t = 0; t < teams; ++t) {
        std::vector<core::PlayerRec> read;
        roster.ReadMany(t * core::kTeamPlaces + 1, core::kTeamPlaces, read);
        league.Rosters[t] = std::move(read);
        league.Teams[t] = state.Teams[t];
    }
}

}  // namespace tvk::datagen

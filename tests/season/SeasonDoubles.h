// Test doubles for the game window's logic: an engine that plays scripted results and logs what
// it was asked, hooks and a view that log their calls into the same list, and a small league in
// a temporary program folder with a schedule of chosen games.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/LeagueState.h"
#include "core/RecordFile.h"
#include "core/ScheduleGameRec.h"
#include "core/WorkingCopies.h"
#include "season/GamePlayer.h"
#include "season/GameWindowView.h"
#include "season/SeasonHooks.h"
#include "support/TempDir.h"

namespace tvk::season::testing {

using EventLog = std::vector<std::string>;

// Plays each game with the next scripted outcome, or a 2-3 home win when none is left. Records
// nothing in the league: the runner's own work is what these tests look at.
class ScriptedEngine : public GamePlayer {
public:
    explicit ScriptedEngine(EventLog& log) : log_(log) {}

    void Script(std::vector<GameOutcome> outcomes) {
        outcomes_.insert(outcomes_.end(), outcomes.begin(), outcomes.end());
    }
    // Called inside every PlayGame, after it is logged.
    std::function<void()> duringGame;

    struct Call {
        int visitor, home, gameNumber;
        bool exhibition, multiDay;
    };
    std::vector<Call> calls;
    int boxScores = 0;

    GameOutcome PlayGame(const GameWindowState& window, std::uint8_t visitor,
                         std::uint8_t home) override {
        calls.push_back(
            {visitor, home, window.CurrentGameNumber, window.ExhibitionGame, window.MultiDayRun});
        log_.push_back("play " + std::to_string(window.CurrentGameNumber));
        if (duringGame) duringGame();
        if (outcomes_.empty()) return GameOutcome{2, 3, false, 0};
        GameOutcome next = outcomes_.front();
        outcomes_.pop_front();
        return next;
    }
    void WriteBoxScore(const GameWindowState&) override { ++boxScores; }
    void InjuryRecoveryStep(std::uint8_t team, std::uint8_t slot, std::uint8_t place) override {
        log_.push_back("recover " + std::to_string(team) + " " + std::to_string(slot) + " " +
                       std::to_string(place));
    }

private:
    EventLog& log_;
    std::deque<GameOutcome> outcomes_;
};

class LoggingHooks : public SeasonHooks {
public:
    explicit LoggingHooks(EventLog& log) : log_(log) {}
    std::function<void(GameWindowState&)> onCheckPlayoffRound;

    void CheckPlayoffRound(GameWindowState& window) override {
        log_.push_back("check round");
        if (onCheckPlayoffRound) onCheckPlayoffRound(window);
    }
    void UpdateWaivers() override { log_.push_back("waivers"); }
    void AutoHTMLOutput() override { log_.push_back("pages"); }

private:
    EventLog& log_;
};

class RecordingView : public GameWindowView {
public:
    std::vector<std::string> labels = std::vector<std::string>(kGameLabels);
    std::vector<bool> visible = std::vector<bool>(kGameLabels);
    std::string progress;
    bool progressShown = false;
    int daysBetween = 0;
    std::function<void()> betweenDays;

    void HideAll() override { visible.assign(kGameLabels, false); }
    void Show(int index, const std::string& text) override {
        labels.at(index) = text;
        visible.at(index) = true;
    }
    void MarkInProgress(int, bool) override {}
    void ShowDayProgress(const std::string& text) override {
        progress = text;
        progressShown = true;
    }
    void HideDayProgress() override { progressShown = false; }
    void BetweenDays() override {
        ++daysBetween;
        if (betweenDays) betweenDays();
    }
    // The texts of the visible labels, in label order.
    std::vector<std::string> Visible() const {
        std::vector<std::string> out;
        for (int i = 0; i < kGameLabels; ++i)
            if (visible[i]) out.push_back(labels[i]);
        return out;
    }
};

// A league of `teams` teams named T0, T1, ... in memory (teams below half in conference 0) in a
// temporary program folder with HEADERS and TRANSFER, named "Metro", with no players.
class SmallLeague {
public:
    explicit SmallLeague(int teams) {
        state.AppDir = dir.Path();
        core::SetWorkingCopyPaths(state);
        state.LeagueName = "Metro";
        state.LastLeague = dir.Path() / "Metro";
        state.League.NumTeams = static_cast<std::uint8_t>(teams);
        for (int t = 0; t < teams; ++t) {
            state.Teams[t].Name = "T" + std::to_string(t);
            state.Teams[t].Conference = t < teams / 2 ? 0 : 1;
        }
        std::filesystem::create_directories(dir / "HEADERS");
        std::filesystem::create_directories(dir / "TRANSFER");
    }

    // Writes the schedule working copy: one record per (visitor, home) pair, in order; pairs
    // listed in `played` are stored as played 1-1.
    void WriteSchedule(const std::vector<std::pair<int, int>>& games,
                       const std::vector<int>& played = {}) {
        std::vector<core::ScheduleGameRec> recs;
        for (std::size_t i = 0; i < games.size(); ++i) {
            core::ScheduleGameRec r;
            r.AwayTeam = static_cast<std::uint8_t>(games[i].first);
            r.HomeTeam = static_cast<std::uint8_t>(games[i].second);
            r.GameNumber = static_cast<std::int16_t>(i + 1);
            for (int p : played)
                if (p == static_cast<int>(i + 1)) {
                    r.Played = core::kTrue16;
                    r.HomeScore = r.AwayScore = 1;
                }
            recs.push_back(r);
        }
        std::filesystem::remove(Schedule().Path());
        Schedule().WriteMany<core::ScheduleGameRec>(1, recs);
        state.League.ScheduleMade = core::kTrue16;
        state.League.TotalGames = static_cast<std::int16_t>(games.size());
    }

    core::RecordFile Schedule() const {
        return core::RecordFile(dir / "swp.scx", core::ScheduleGameRec::kLength);
    }
    core::ScheduleGameRec Game(int n) const { return Schedule().Read<core::ScheduleGameRec>(n); }

    tvk::testing::TempDir dir;
    core::LeagueState state;
};

}  // namespace tvk::season::testing

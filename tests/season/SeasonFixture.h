// A playable league for the game window's tests: a fixture league loaded into its working copies,
// the teams renamed T0, T1, ... (the first half in conference 0), the services a game needs, and
// hooks and a view that record what the runner asked of them.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/LeagueLoad.h"
#include "core/records/RecordFile.h"
#include "core/records/ScheduleGameRec.h"
#include "platform/Clock.h"
#include "platform/ui/ScriptedUi.h"
#include "schedule/ScheduleFile.h"
#include "season/GameWindowView.h"
#include "season/SeasonHooks.h"
#include "sim/PlayGame.h"
#include "support/FixtureLeague.h"
#include "support/MiniLeague.h"
#include "team/TeamState.h"

namespace tvk::season::testing {

using EventLog = std::vector<std::string>;

class LoggingHooks : public SeasonHooks {
public:
    explicit LoggingHooks(EventLog& log) : log_(log) {}
    std::function<void(sim::GameSession&)> onCheckPlayoffRound;
    std::function<void(const std::string&)> onEvent;  // after each event is logged

    void CheckPlayoffRound(sim::GameSession& session) override {
        Log("check round");
        if (onCheckPlayoffRound) onCheckPlayoffRound(session);
    }
    void UpdateWaivers() override { Log("waivers"); }
    void AutoHTMLOutput(sim::GameSession&, PagesFor) override { Log("pages"); }

private:
    void Log(const std::string& event) {
        log_.push_back(event);
        if (onEvent) onEvent(event);
    }
    EventLog& log_;
};

class RecordingView : public GameWindowView {
public:
    std::vector<std::string> labels = std::vector<std::string>(kGameLabels);
    std::vector<bool> visible = std::vector<bool>(kGameLabels);
    std::string progress;
    bool progressShown = false;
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

// A fixture league, loaded (by default the 8-team one). A league of more teams than the fixture
// repeats the fixture's first 8 rosters: team t plays with the players of team t mod 8.
class PlayableLeague {
public:
    explicit PlayableLeague(int teams = 8,
                            const tvk::testing::FixtureSpec& spec = tvk::testing::EightTeams())
        : fixture(spec), state(std::make_unique<core::LeagueState>(fixture.Load())) {
        state->LeagueName = "Metro";
        if (teams > spec.Teams) Repeat(teams);
        for (int t = 0; t < teams; ++t) {
            state->Teams[t].Name = "T" + std::to_string(t);
            state->Teams[t].Conference = t < teams / 2 ? 0 : 1;
        }
    }

    // Writes the schedule working copy: one record per (visitor, home) pair, in order; the
    // records listed in `played` are stored as played 1-1.
    void WriteSchedule(const std::vector<std::pair<int, int>>& games,
                       const std::vector<int>& played = {}) {
        std::vector<core::ScheduleGameRec> recs;
        for (std::size_t i = 0; i < games.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            core::ScheduleGameRec r = schedule::NewGameRecord(n, games[i].second, games[i].first);
            for (int p : played)
                if (p == n) {
                    r.Played = core::kTrue16;
                    r.HomeScore = r.AwayScore = 1;
                }
            recs.push_back(r);
        }
        if (!schedule::WriteScheduleFile(Schedule().Path(), recs))
            throw std::runtime_error("cannot write the schedule");
        state->League.ScheduleMade = core::kTrue16;
        state->League.TotalGames = static_cast<std::int16_t>(games.size());
        state->League.GamesPlayed = 0;
    }

    core::RecordFile Schedule() const {
        return core::RecordFile(schedule::SwapScxPath(*state), core::ScheduleGameRec::kLength);
    }
    core::ScheduleGameRec Game(int n) const { return Schedule().Read<core::ScheduleGameRec>(n); }

    core::RecordFile Roster() const {
        return core::RecordFile(state->SwapRos, core::PlayerRec::kLength);
    }
    core::PlayerRec Player(int team, int place) const {
        return Roster().Read<core::PlayerRec>(team * 50 + place + 1);
    }
    void SetPlayer(int team, int place, const core::PlayerRec& p) const {
        Roster().Write(team * 50 + place + 1, p);
    }

    tvk::testing::FixtureLeague fixture;
    platform::ScriptedUi ui;
    std::unique_ptr<core::LeagueState> state;

private:
    void Repeat(int teams) {
        const core::RecordFile tms(state->SwapTms, core::TeamRec::kLength);
        const core::RecordFile pct(state->SwapPct, core::ProspectRec::kLength);
        for (int t = 8; t < teams; ++t) {
            state->Teams[t] = state->Teams[t % 8];
            state->FarmTeams[t] = state->FarmTeams[t % 8];
            Roster().WriteBytes(t * 50 + 1, Roster().ReadBytes((t % 8) * 50 + 1, 50));
            tms.Write(t + 1, state->Teams[t]);
            pct.WriteBytes(t + 1, pct.ReadBytes(t % 8 + 1));
        }
        state->League.NumTeams = static_cast<std::uint8_t>(teams);
    }
};

// What a game needs besides the league, seeded.
struct GameDesk {
    explicit GameDesk(PlayableLeague& league, std::uint64_t seed = 17)
        : session(seed), services{*league.state, league.ui, clock,
                                  team,          session,   &league.state->Menus} {}

    platform::FixedClock clock{{2026, 12, 13, 20, 0, 0}};
    team::TeamState team;
    sim::GameSession session;
    sim::GameServices services;
};

}  // namespace tvk::season::testing

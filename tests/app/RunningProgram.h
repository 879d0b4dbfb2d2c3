// The program as the main window's item tests run it: a program folder whose settings file names
// a mini league, and the main window with every item wired, started up on that league. A test
// writes its own files into the folder after the constructor and then calls Start().
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "AppContext.h"
#include "AppServices.h"
#include "MainActions.h"
#include "core/LeagueLoad.h"
#include "core/LeagueState.h"
#include "core/Settings.h"
#include "core/ui/Main.h"
#include "core/ui/UserInput.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/ui/ScriptedUi.h"
#include "support/MiniLeague.h"
#include "support/TempDir.h"
#include "team/TeamState.h"

namespace tvk::app {

struct RunningProgram {
    tvk::testing::TempDir dir;
    core::LeagueState state;
    platform::ScriptedUi ui;
    platform::FixedClock clock{platform::DateTime{2026, 11, 2, 19, 0, 0}};
    platform::Random random{7};
    core::ui::UserInputReports reports{ui};
    AppServices services{clock, reports};
    core::LoadServices loadServices;  // no validation: the mini league's rosters are not dressed
    team::TeamState team;
    AppContext context;
    std::unique_ptr<core::ui::Main> main;

    // Writes the mini league of `spec` at League() and names it in the settings file.
    explicit RunningProgram(const tvk::testing::MiniLeagueSpec& spec,
                            std::string version = "Version 1.0.0")
        : context{state, ui, clock, random, reports, services, team, std::move(version)} {
        state.AppDir = dir / "app";
        std::filesystem::create_directories(state.AppDir / "TRANSFER");
        tvk::testing::WriteMiniLeague(League(), spec);
        EXPECT_TRUE(core::WriteLastLeague(state.AppDir, League()));
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    ~RunningProgram() {
        if (!main) return;
        state.LeagueChanged = false;  // nothing to ask at the close
        main->close();
    }

    std::filesystem::path League() const { return dir / "lg" / "mini"; }

    // Makes the main window, wires its items and runs its start-up on the league.
    void Start() {
        main = std::make_unique<core::ui::Main>(state, ui, loadServices);
        WireMainActions(*main, context);
        EXPECT_TRUE(main->RunStartUp());
        main->show();
    }
};

}  // namespace tvk::app

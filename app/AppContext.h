// What the program's windows and procedures share: the league state and the services the logic
// takes, owned by main() for the whole run.
#pragma once

#include <string>

#include "AppServices.h"
#include "core/LeagueState.h"
#include "core/ui/UserInput.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Ui.h"
#include "team/TeamState.h"

namespace tvk::app {

struct AppContext {
    core::LeagueState& state;
    platform::Ui& ui;
    platform::Clock& clock;
    platform::Random& random;
    core::ui::UserInputReports& reports;
    AppServices& services;
    // The team windows' and the automatic runs' working buffers, one for the whole program.
    team::TeamState& team;
    // The program's version as the About window shows it ("Version 1.0.0"); the generator
    // comment of every league page carries it.
    std::string version;
};

}  // namespace tvk::app

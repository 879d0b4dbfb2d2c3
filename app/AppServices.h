// What the program hands the league core: the checks of the higher subsystems that the load runs.
#pragma once

#include "core/LeagueLoad.h"
#include "core/ReportViewer.h"
#include "platform/Clock.h"

namespace tvk::app {

class AppServices : public core::LoadServices {
public:
    AppServices(const platform::Clock& clock, core::ReportViewer& reports)
        : clock_(clock), reports_(reports) {}

    void ValidateLeague(core::LeagueState& state, platform::Ui& ui) override;
    bool ConvertSchedCheck(core::LeagueState& state, platform::Ui& ui,
                           const std::filesystem::path& scd,
                           const std::filesystem::path& scx) override;

private:
    const platform::Clock& clock_;
    core::ReportViewer& reports_;
};

}  // namespace tvk::app

// The load's services, wired to the season cycle.
#include "AppServices.h"

#include <stdexcept>

#include "schedule/LegacyConvert.h"
#include "season/ValidateLeague.h"

namespace tvk::app {

void AppServices::ValidateLeague(core::LeagueState& state, platform::Ui& ui) {
    season::ValidateLeague(state, ui, clock_, reports_);
}

bool AppServices::ConvertSchedCheck(core::LeagueState& state, platform::Ui& ui,
                                    const std::filesystem::path& scd,
                                    const std::filesystem::path& scx) {
    switch (schedule::ConvertSchedCheck(state, ui, scd, scx)) {
        case schedule::ConvertOutcome::Continue:
            return true;
        case schedule::ConvertOutcome::EndProgram:
            return false;
        case schedule::ConvertOutcome::LoadError:
            break;
    }
    // Reported by the load as its own error.
    throw std::runtime_error("the old schedule file " + scd.string() + " could not be converted");
}

}  // namespace tvk::app

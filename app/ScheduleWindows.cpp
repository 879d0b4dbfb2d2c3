// The main window's schedule items.
#include "ScheduleWindows.h"

#include <QPointer>
#include <memory>

#include "schedule/ui/RevSchedule.h"
#include "schedule/ui/Schedule.h"

namespace tvk::app {

void SetScheduleActions(core::ui::Main& window, core::LeagueState& state, platform::Ui& ui,
                        platform::Random& master, const platform::Clock& clock,
                        schedule::AllotLog& log) {
    // The maker is modeless: a second Make Schedule brings the open one to the front.
    auto open = std::make_shared<QPointer<schedule::Schedule>>();
    auto services = std::make_shared<schedule::LeagueRunServices>(ui);
    window.SetAction(
        "cmdSchedule", [&state, &ui, &master, &clock, &log, open, services](QWidget* parent) {
            if (!*open) {
                *open = new schedule::Schedule(
                    schedule::MakerContext{state, ui, master, clock, log, *services}, parent);
            }
            (*open)->show();
            (*open)->raise();
            (*open)->activateWindow();
        });
    window.SetAction("RevSched", [&state](QWidget* parent) {
        schedule::RevSchedule review(state, parent);
        review.exec();
    });
}

}  // namespace tvk::app

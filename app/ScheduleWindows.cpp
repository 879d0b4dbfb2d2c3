// The main window's schedule items.
#include "ScheduleWindows.h"

#include <QPointer>
#include <memory>

#include "schedule/AllotLog.h"
#include "schedule/MakeSchedule.h"
#include "schedule/ui/RevSchedule.h"
#include "schedule/ui/Schedule.h"

namespace tvk::app {

namespace {

// What the schedule maker keeps for the whole run of the program: the allotment log (a failed
// run's lines are followed by the next run's) and the one maker window that may be open.
struct MakerKeep {
    MakerKeep(AppContext& context) : log(context.state.AppDir), services(context.ui) {}
    schedule::AllotLog log;
    schedule::LeagueRunServices services;
    QPointer<schedule::Schedule> open;
};

}  // namespace

void SetScheduleActions(core::ui::Main& main, AppContext& context) {
    auto keep = std::make_shared<MakerKeep>(context);
    // The program's generator gives each run its seed.
    main.SetAction("cmdSchedule", [&context, keep](QWidget* parent) {
        if (!keep->open) {
            keep->open = new schedule::Schedule(
                schedule::MakerContext{context.state, context.ui, context.random, context.clock,
                                       keep->log, keep->services},
                parent);
        }
        keep->open->show();
        keep->open->raise();
        keep->open->activateWindow();
    });
    main.SetAction("RevSched", [&context](QWidget* parent) {
        schedule::RevSchedule review(context.state, parent);
        review.exec();
    });
}

}  // namespace tvk::app

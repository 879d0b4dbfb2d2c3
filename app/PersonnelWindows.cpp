// The personnel items of the main window: the trade office, the waiver wire and the coach windows
// (modal), and the player database editor (modeless, one at a time).
#include "PersonnelWindows.h"

#include <QPointer>
#include <memory>

#include "personnel/ui/CoachWindows.h"
#include "personnel/ui/TradeOffice.h"
#include "personnel/ui/Waivers.h"
#include "personnel/ui/frmPlayerDB.h"

namespace tvk::app {

void SetPersonnelActions(core::ui::Main& main, AppContext& context) {
    main.SetAction("Trade", [&context](QWidget* parent) {
        personnel::ui::TradeOffice office(context.state, context.ui, parent);
        office.exec();
    });
    main.SetAction("CheckWaivers", [&context](QWidget* parent) {
        personnel::ui::Waivers waivers(context.state, context.ui, context.clock, parent);
        waivers.exec();
    });
    main.SetAction("ViewCoach", [&context](QWidget* parent) {
        if (context.state.CurrentTeam >= context.state.League.NumTeams) return;
        personnel::ui::DisplayCoach coach(context.state, context.ui, parent);
        coach.exec();
    });
    main.SetAction("ViewAllCoaches", [&context](QWidget* parent) {
        personnel::ui::ListCoaches coaches(context.state, context.ui,
                                           personnel::ui::ListCoaches::Purpose::ViewAll, parent);
        coaches.exec();
    });
    auto editor = std::make_shared<QPointer<personnel::ui::frmPlayerDB>>();
    main.SetAction("database", [&context, editor](QWidget* parent) {
        if (editor->isNull()) {
            *editor = new personnel::ui::frmPlayerDB(context.state, context.ui, parent);
            (*editor)->setAttribute(Qt::WA_DeleteOnClose);
        }
        (*editor)->show();
        (*editor)->raise();
        (*editor)->activateWindow();
    });
}

}  // namespace tvk::app

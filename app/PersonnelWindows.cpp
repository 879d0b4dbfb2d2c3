// The personnel windows opened from the main window: the draft window in its four modes and the
// prospect window, the trade office, the waiver wire and the coach windows (modal), and the player
// database editor (modeless, one at a time). The main window sets DraftMode for Continue Entry
// Draft (after its question), Assign Unused Players and Free Agents before their actions run.
#include "PersonnelWindows.h"

#include <QPointer>
#include <memory>

#include "personnel/EntryDraft.h"
#include "personnel/EntryDraftStart.h"
#include "personnel/ExpansionDraft.h"
#include "personnel/ui/CoachWindows.h"
#include "personnel/ui/DraftNew.h"
#include "personnel/ui/TradeOffice.h"
#include "personnel/ui/ViewProspects.h"
#include "personnel/ui/Waivers.h"
#include "personnel/ui/frmPlayerDB.h"

namespace tvk::app {
namespace {

void SetDraftActions(core::ui::Main& main, AppContext& context) {
    auto openDraft = [&context](QWidget* parent) {
        personnel::ui::DraftNew draft(context.state, context.ui, context.random, parent);
        draft.exec();
    };
    main.SetAction("EntryDraft", [&context, openDraft](QWidget* parent) {
        if (personnel::BeginEntryDraft(context.state, context.ui, context.random))
            openDraft(parent);
    });
    main.SetAction("ExpansionDraft", [&context, openDraft](QWidget* parent) {
        if (personnel::BeginExpansionDraft(context.state, context.ui)) openDraft(parent);
    });
    main.SetAction("ConEntryDraft", [&context, openDraft](QWidget* parent) {
        if (!personnel::ContinueEndsDraft(context.state, context.ui)) openDraft(parent);
    });
    for (const char* item : {"DraftUnused", "FAgents"}) main.SetAction(item, openDraft);
    main.SetAction("GotoProspects", [&context](QWidget* parent) {
        personnel::ui::ViewProspects prospects(context.state, context.ui, parent);
        prospects.exec();
    });
}

void SetTradeAndStaffActions(core::ui::Main& main, AppContext& context) {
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

}  // namespace

void SetPersonnelActions(core::ui::Main& main, AppContext& context) {
    SetDraftActions(main, context);
    SetTradeAndStaffActions(main, context);
}

}  // namespace tvk::app

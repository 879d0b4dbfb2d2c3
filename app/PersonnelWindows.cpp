// The draft window in its four modes and the prospect window, opened from the main window. The
// main window sets DraftMode for Continue Entry Draft (after its question), Assign Unused Players
// and Free Agents before their actions run.
#include "PersonnelWindows.h"

#include "personnel/EntryDraftStart.h"
#include "personnel/ExpansionDraft.h"
#include "personnel/ui/DraftNew.h"
#include "personnel/ui/ViewProspects.h"

namespace tvk::app {

void SetPersonnelActions(core::ui::Main& main, AppContext& context) {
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
    for (const char* item : {"ConEntryDraft", "DraftUnused", "FAgents"})
        main.SetAction(item, openDraft);
    main.SetAction("GotoProspects", [&context](QWidget* parent) {
        personnel::ui::ViewProspects prospects(context.state, context.ui, parent);
        prospects.exec();
    });
}

}  // namespace tvk::app

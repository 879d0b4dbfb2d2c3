// Align League, File|New and the ZEB2 import, wired to the season library and its windows.
#include "LeagueActions.h"

#include <memory>

#include "core/ui/Options.h"
#include "season/LeagueWindows.h"
#include "season/NewLeague.h"
#include "season/Zeb2Import.h"
#include "season/ui/AlignLeague.h"
#include "season/ui/ImportOptions.h"

namespace tvk::app {

namespace {

// The windows that File|New and the import open, over the main window.
class MainLeagueWindows : public season::LeagueWindows {
public:
    MainLeagueWindows(core::ui::Main& main, AppContext& context) : main_(main), context_(context) {}

    void ShowAlignment() override {
        season::AlignLeague window(context_.state, context_.ui, &main_);
        window.exec();
    }
    void ShowOptions() override {
        core::ui::Options window(context_.state, context_.ui, &main_);
        window.exec();
    }
    void ShowImportOptions() override {
        season::ImportOptions window(context_.state, &main_);
        window.exec();
    }

private:
    core::ui::Main& main_;
    AppContext& context_;
};

}  // namespace

void SetLeagueActions(core::ui::Main& main, AppContext& context) {
    auto windows = std::make_shared<MainLeagueWindows>(main, context);
    // The main window refreshes its lists and menus afterwards (AfterAlignLeague).
    main.SetAction("align", [windows](QWidget*) { windows->ShowAlignment(); });
    main.SetAction("CreateLeague", [&context, windows](QWidget*) {
        (void)season::CreateLeague(context.state, context.ui, *windows, context.services);
    });
    main.SetAction("ImportLeague", [&main, &context, windows](QWidget*) {
        season::ImportContext import{context.state, context.team,     context.ui,
                                     context.clock, context.services, *windows};
        if (season::ImportLeague(import) == season::ImportResult::ExitProgram) main.EndProgram();
    });
}

}  // namespace tvk::app

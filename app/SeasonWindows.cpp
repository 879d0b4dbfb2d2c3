// Play Games: the game window with the work after each game day.
#include "SeasonWindows.h"

#include <QPointer>
#include <memory>

#include "platform/Random.h"
#include "season/SeasonHooks.h"
#include "season/ui/Games.h"
#include "web/PageDrivers.h"

namespace tvk::app {

namespace {

// The work after a game day. The playoff round check and the waiver wire do nothing until their
// parts join the program.
class AfterGameDay : public season::SeasonHooks {
public:
    explicit AfterGameDay(AppContext& context) : context_(context) {}

    void AutoHTMLOutput(sim::GameSession& session, season::PagesFor caller) override {
        web::AutoHTMLOutput(session, caller, context_.state, context_.ui, context_.clock,
                            context_.version);
    }

private:
    AppContext& context_;
};

}  // namespace

void SetSeasonActions(core::ui::Main& main, AppContext& context, team::TeamState& team) {
    auto afterDay = std::make_shared<AfterGameDay>(context);
    main.SetAction("PlayGames", [&context, &team, afterDay,
                                 games = QPointer<season::Games>()](QWidget* parent) mutable {
        if (games.isNull())
            games = new season::Games(context.state, context.ui, context.clock, team, *afterDay,
                                      platform::SeedFromClock(), parent);
        games->show();
        games->raise();
        games->activateWindow();
    });
}

}  // namespace tvk::app

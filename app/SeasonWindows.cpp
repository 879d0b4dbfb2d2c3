// Play Games: the game window with the work after each game day.
#include "SeasonWindows.h"

#include <QPointer>
#include <memory>

#include "platform/Random.h"
#include "season/SeasonHooks.h"
#include "season/ui/Games.h"

namespace tvk::app {

void SetSeasonActions(core::ui::Main& main, AppContext& context, team::TeamState& team) {
    // The playoff round check, the waiver wire and the automatic pages do nothing until their
    // parts join the program.
    auto afterDay = std::make_shared<season::SeasonHooks>();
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

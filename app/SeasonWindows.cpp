// The season items of the main window: Play Games (the game window, one at a time, modeless, with
// the work after each game day), Start Playoffs, Start New Season, ReRate Players, Random
// Contracts and Update Player Stats.
#include "SeasonWindows.h"

#include <QPointer>
#include <memory>

#include "platform/Random.h"
#include "season/Contracts.h"
#include "season/NewSeason.h"
#include "season/PlayerDevelopment.h"
#include "season/PlayoffRounds.h"
#include "season/StartPlayoffs.h"
#include "season/UpdatePlayerStats.h"
#include "season/ui/Games.h"
#include "team/WaiverFinalise.h"
#include "web/PageDrivers.h"

namespace tvk::app {
namespace {

// The work after a game day: the playoff round check, the waiver wire's finalising and the
// automatic pages.
class AfterGameDay : public season::SeasonCycleHooks {
public:
    explicit AfterGameDay(AppContext& context)
        : SeasonCycleHooks(context.state, context.ui, context.random), context_(context) {}

    void UpdateWaivers() override {
        if (core::FileResult done = team::UpdateWaivers(context_.state, context_.clock); !done)
            context_.ui.MessageBox(done.Message(), "Waivers", platform::MsgIcon::Critical,
                                   platform::MsgButtons::OK);
    }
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
    auto games = std::make_shared<QPointer<season::Games>>();
    main.SetAction("PlayGames", [&context, &team, afterDay, games](QWidget* parent) {
        if (games->isNull())
            *games = new season::Games(context.state, context.ui, context.clock, team, *afterDay,
                                       context.random.NextSeed(), parent);
        (*games)->show();
        (*games)->raise();
        (*games)->activateWindow();
    });
    // An open game window shows the league now loaded, and the season as it now stands.
    QObject::connect(&main, &core::ui::Main::CommandDone, &main, [games] {
        if (!games->isNull()) (*games)->FollowLeague();
    });
    auto refreshGames = [games] {
        if (!games->isNull()) (*games)->Reload();
    };
    main.SetAction("Playoffs", [&context, refreshGames](QWidget*) {
        if (season::StartPlayoffs(context.state, context.ui)) refreshGames();
    });
    main.SetAction("NewSeason", [&context, refreshGames](QWidget*) {
        if (season::StartNewSeason(context.state, context.ui)) refreshGames();
    });
    main.SetAction("ReRatePlayers", [&context](QWidget*) {
        season::ReRate(context.state, context.ui, context.random);
    });
    main.SetAction("contracts", [&context](QWidget*) {
        season::RandomContracts(context.state, context.ui, context.random);
    });
    main.SetAction("UpdateStats", [&context, &team](QWidget*) {
        season::UpdatePlayerStats(context.state, team, context.ui, context.clock);
    });
}

}  // namespace tvk::app

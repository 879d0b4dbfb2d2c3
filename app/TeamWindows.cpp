// Set Game Roster and Set Lines on the current team; Add Player through the match window.
#include "TeamWindows.h"

#include <memory>

#include "personnel/ui/FindMatch.h"
#include "team/OpenTeamWindows.h"
#include "team/ui/Lines.h"
#include "team/ui/Roster.h"
#include "team/ui/RosterServices.h"

namespace tvk::app {
namespace {

class MatchWindow : public team::ui::RosterServices {
public:
    explicit MatchWindow(AppContext& context) : context_(context) {}
    void AddPlayer(QWidget* parent, const std::string& heading) override {
        personnel::ui::FindMatch match(context_.state, context_.ui, parent);
        match.SetHeading(heading);
        match.exec();
    }

private:
    AppContext& context_;
};

}  // namespace

void SetTeamActions(core::ui::Main& main, AppContext& context) {
    auto match = std::make_shared<MatchWindow>(context);
    main.SetAction("SetRoster", [&context, match](QWidget* parent) {
        if (!team::PrepareGameRoster(context.state)) return;
        team::ui::Roster roster(context.state, context.team, context.ui, context.clock, match.get(),
                                parent);
        roster.exec();
    });
    main.SetAction("SetLines", [&context](QWidget* parent) {
        if (!team::PrepareLines(context.state)) return;
        team::ui::Lines lines(context.state, context.team, context.ui, parent);
        lines.exec();
    });
}

}  // namespace tvk::app

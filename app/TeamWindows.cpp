// View Team, the double-click on a team, Auto Load Lines and Options.
#include "TeamWindows.h"

#include <memory>

#include "core/ui/Options.h"
#include "team/LinesImport.h"
#include "team/ui/DisplayTeam.h"
#include "team/ui/TeamCardLinks.h"

namespace tvk::app {

void SetTeamActions(core::ui::Main& main, AppContext& context, team::TeamState& /*team*/) {
    // The lines, game roster and coach windows join the card as they join the program.
    auto links = std::make_shared<team::NoTeamCardLinks>();
    auto showCard = [&context, links](QWidget* parent) {
        team::DisplayTeam::ShowCard(context.state, context.ui, *links, parent);
    };
    main.SetAction("ViewTeam", showCard);
    main.SetAction("DisplayTeam", showCard);
    main.SetAction("LoadAutoLines", [&context](QWidget*) {
        (void)team::LoadAllLines(context.state, context.ui, context.clock);
    });
    main.SetAction("LgOptions", [&context](QWidget* parent) {
        core::ui::Options options(context.state, context.ui, parent);
        options.exec();
    });
}

}  // namespace tvk::app

// Set Game Roster and Set Lines on the current team; Add Player through the match window; the
// team card with the windows it opens (the coach window among them); Auto Load Lines; Options.
#include "TeamWindows.h"

#include <memory>

#include "core/ui/Options.h"
#include "personnel/ui/CoachWindows.h"
#include "personnel/ui/FindMatch.h"
#include "team/LinesImport.h"
#include "team/OpenTeamWindows.h"
#include "team/ui/DisplayTeam.h"
#include "team/ui/Lines.h"
#include "team/ui/Roster.h"
#include "team/ui/RosterServices.h"
#include "team/ui/TeamCardLinks.h"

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

// The windows the team card opens: the lines and game roster windows on the team it holds in
// roster slot 0, and the coach window of CurrentTeam.
class CardLinks : public team::ui::TeamCardLinks {
public:
    CardLinks(AppContext& context, std::shared_ptr<MatchWindow> match)
        : context_(context), match_(std::move(match)) {}
    void ShowLines(QWidget* parent) override {
        team::ui::Lines lines(context_.state, context_.team, context_.ui, context_.clock, parent);
        lines.exec();
    }
    void ShowRoster(QWidget* parent) override {
        team::ui::Roster roster(context_.state, context_.team, context_.ui, context_.clock,
                                match_.get(), parent);
        roster.exec();
    }
    void ShowCoach(QWidget* parent) override {
        personnel::ui::DisplayCoach coach(context_.state, context_.ui, parent);
        coach.exec();
    }

private:
    AppContext& context_;
    std::shared_ptr<MatchWindow> match_;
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
        team::ui::Lines lines(context.state, context.team, context.ui, context.clock, parent);
        lines.exec();
    });
    auto links = std::make_shared<CardLinks>(context, match);
    auto showCard = [&context, links](QWidget* parent) {
        team::ui::DisplayTeam::ShowCard(context.state, context.ui, *links, parent);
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

// The team card window "Team Info" (DisplayTeam): the current team's identity, record, players and
// finances. A click on an editable field opens its editor; Exit or the close box saves the edits
// without asking. Statistic fields carry names of their own (lblGP, lblPPPct, lblProjBalance, ...).
#pragma once

#include <QDialog>
#include <map>
#include <string>

#include "core/LeagueState.h"
#include "platform/Ui.h"
#include "team/TeamCard.h"
#include "team/ui/TeamCardLinks.h"

class QGridLayout;
class QLabel;
class QPushButton;

namespace tvk::team::ui {

class DisplayTeam : public QDialog {
    Q_OBJECT

public:
    DisplayTeam(core::LeagueState& state, platform::Ui& ui, TeamCardLinks& links,
                QWidget* parent = nullptr);

    // False when the league has no team to show; the caller then does not show the window.
    bool Opened() const { return opened_; }

    // Opens the card of CurrentTeam modally, when there is one.
    static void ShowCard(core::LeagueState& state, platform::Ui& ui, TeamCardLinks& links,
                         QWidget* parent);

    void done(int result) override;

private:
    // A value label at `row`, `column` + 1 (its caption, if any, at `column`), `span` columns wide.
    QLabel* Value(const char* name, QGridLayout* grid, int row, int column, const char* caption,
                  const char* tip = nullptr, int span = 1);
    void Render();
    void Clicked(const std::string& name);

    TeamCard card_;
    TeamCardLinks& links_;
    bool opened_ = false;
    bool closed_ = false;
    std::map<std::string, QLabel*> labels_;
};

}  // namespace tvk::team::ui

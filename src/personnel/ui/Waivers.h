// The Waivers window: the teams in priority order, the players the selected team may claim,
// Claim Player, Recall Player, the priority editing button and Set Draft Order.
#pragma once

#include <QDialog>

#include "core/LeagueState.h"
#include "personnel/WaiverWire.h"
#include "platform/Clock.h"
#include "platform/Ui.h"

class QListWidget;
class QPushButton;

namespace tvk::personnel::ui {

class Waivers : public QDialog {
    Q_OBJECT
public:
    // Finalises old claims and lists the teams and the first team's players. Modal.
    Waivers(core::LeagueState& state, platform::Ui& ui, const platform::Clock& clock,
            QWidget* parent = nullptr);

private:
    void ShowTeams();
    void ShowPlayers();
    void UpdateButtons();
    void TeamClicked(int row);

    core::LeagueState& state_;
    WaiverWire wire_;
    QListWidget* lstTeams_ = nullptr;
    QListWidget* lstPlayers_ = nullptr;
    QPushButton* cmdClaim_ = nullptr;
    QPushButton* cmdRecall_ = nullptr;
    QPushButton* chkPriority_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    bool waiversLoading_ = true;
};

}  // namespace tvk::personnel::ui

// The draft window in its four modes: unassigned players, the entry draft, the expansion draft and
// free agents. A team list on the left (the pick labels in the entry draft), the players on the
// right, the buttons below; the logic is personnel::DraftBoard.
#pragma once

#include <QDialog>

#include "core/LeagueState.h"
#include "personnel/DraftBoard.h"
#include "platform/Random.h"
#include "platform/Ui.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tvk::personnel::ui {

class DraftNew : public QDialog {
    Q_OBJECT
public:
    // Loads the mode that DraftMode holds. Modal: the opener sets DraftMode and runs exec().
    DraftNew(core::LeagueState& state, platform::Ui& ui, platform::Random& random,
             QWidget* parent = nullptr);

    // Every way out (Exit, the close box, Escape, the last pick) closes the draft first.
    void done(int result) override;

    const DraftBoard& Board() const { return board_; }

private:
    void Render();
    void RenderLists();
    void AfterAction();
    void CheckProspects();

    core::LeagueState& state_;
    platform::Ui& ui_;
    DraftBoard board_;
    bool rendering_ = false;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QListWidget* listTeams_ = nullptr;
    QListWidget* listPlayers_ = nullptr;
    QLineEdit* numRandoms_ = nullptr;
    QPushButton* addRandom_ = nullptr;
    QPushButton* cmdAdd_ = nullptr;
    QPushButton* cmdDelete_ = nullptr;
    QWidget* pickLabels_ = nullptr;
    QLabel* lblTeam_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label7_ = nullptr;
    QLabel* label8_ = nullptr;
};

}  // namespace tvk::personnel::ui

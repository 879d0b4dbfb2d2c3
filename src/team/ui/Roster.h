// The game roster window "Set Game Roster": slot 0's players on the game roster, the scratches and
// the farm, moved between them, protected, added from the player database and opened on their
// card.
#pragma once

#include <QDialog>
#include <array>

#include "core/LeagueState.h"
#include "platform/Clock.h"
#include "platform/Ui.h"
#include "team/GameRoster.h"
#include "team/TeamState.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tvk::team::ui {

class RosterServices;

class Roster : public QDialog {
    Q_OBJECT
public:
    // Modal: the caller has loaded CurrentTeam into slot 0 and runs exec(). `services` may be null,
    // and then Add Player adds nobody.
    Roster(core::LeagueState& state, TeamState& team, platform::Ui& ui,
           const platform::Clock& clock, RosterServices* services, QWidget* parent = nullptr);

    // The title bar (and Escape): the changes are dropped.
    void reject() override;

    const GameRoster& Logic() const { return roster_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RenderLists();
    void ShowRosterPlayer(std::uint8_t place);
    void Move(int button);
    void Auto();
    void Add();
    void Clicked(QListWidgetItem* item);
    void DoubleClicked(QListWidgetItem* item);
    void RatingEntered(int index);
    void Exit();

    core::LeagueState& state_;
    platform::Ui& ui_;
    GameRoster roster_;
    RosterServices* services_;
    bool closing_ = false;
    QLabel* label1_ = nullptr;
    QLabel* label5_ = nullptr;
    std::array<QListWidget*, kRosterLists> list1_{};
    std::array<QCheckBox*, core::kPositionCount> check1_{};
    QCheckBox* chkProtect_ = nullptr;
    std::array<QPushButton*, 4> cmdMovePlayer_{};
    QPushButton* cmdAuto_ = nullptr;
    QPushButton* cmdAdd_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QLineEdit* txtName_ = nullptr;
    QLineEdit* txtPos_ = nullptr;
    QLineEdit* txtAge_ = nullptr;
    QLineEdit* txtHand_ = nullptr;
    std::array<QLineEdit*, core::kRatingCount> txtRating_{};
    QLineEdit* txtOverall_ = nullptr;
};

}  // namespace tvk::team::ui

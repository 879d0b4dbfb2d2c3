// The "Status Editor" opened from the player card: the injury class and the suspension of the
// card's copy of the player.
#pragma once

#include <QDialog>
#include <array>

#include "core/records/PlayerRec.h"
#include "team/PlayerCard.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tvk::team::ui {

inline constexpr int kInjuryOptions = 7;

class StatusEditor : public QDialog {
    Q_OBJECT
public:
    // Modal on `edited` (EditedPlayer): Exit writes into it, the title bar changes nothing.
    explicit StatusEditor(core::PlayerRec& edited, QWidget* parent = nullptr);

private:
    void Exit();

    team::StatusEditor editor_;
    std::array<QRadioButton*, kInjuryOptions> option1_{};
    QLineEdit* txtSusp_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
};

}  // namespace tvk::team::ui

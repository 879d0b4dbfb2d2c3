// The two coach windows: DisplayCoach ("Coach"), the current team's head coach with Hire New, and
// ListCoaches, the league's coaches with Create New, Delete, Save, and Use Selected when hiring.
#pragma once

#include <QDialog>
#include <array>

#include "core/LeagueState.h"
#include "personnel/Coaches.h"
#include "platform/Ui.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tvk::personnel::ui {

class ListCoaches : public QDialog {
    Q_OBJECT
public:
    enum class Purpose {
        ViewAll,  // "View All Coaches", no Use Selected button
        Hire,     // "Hire Coach" for CurrentTeam
    };
    ListCoaches(core::LeagueState& state, platform::Ui& ui, Purpose purpose,
                QWidget* parent = nullptr);

    // Closing the window (Exit, the title bar) saves edited boxes first (SaveCoaches).
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowList();
    void ShowDetails();
    void DoubleClicked();

    core::LeagueState& state_;
    platform::Ui& ui_;
    CoachList coaches_;
    QListWidget* lstCoaches_ = nullptr;
    std::array<QLineEdit*, 5> boxes_{};  // txtOF, txtDF, txtEX, txtLD, txtSAL
    QLabel* lblStatus_ = nullptr;
    QPushButton* cmdSelect_ = nullptr;
};

class DisplayCoach : public QDialog {
    Q_OBJECT
public:
    // Shows CurrentTeam's coach (ShowCoach). Modal.
    DisplayCoach(core::LeagueState& state, platform::Ui& ui, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show();

    core::LeagueState& state_;
    platform::Ui& ui_;
    QLabel* lblName_ = nullptr;
    std::array<QLineEdit*, 5> boxes_{};  // txtOF, txtDF, txtEX, txtLD, txtSAL
};

}  // namespace tvk::personnel::ui

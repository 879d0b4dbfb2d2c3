// The league alignment window "League Alignment": the conferences and divisions with the teams of
// the chosen division in ten boxes, the unassigned teams, the buttons that add, delete and rename,
// and the slider of divisions per conference.
#pragma once

#include <QDialog>
#include <array>

#include "core/LeagueState.h"
#include "platform/Ui.h"
#include "season/AlignLeagueCommands.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;

namespace tvk::season {

class AlignLeague : public QDialog {
    Q_OBJECT
public:
    // Modal: the caller runs exec(). The window opens on the league in `state`.
    AlignLeague(core::LeagueState& state, platform::Ui& ui, QWidget* parent = nullptr);

    AlignLeagueCommands& Commands() { return commands_; }

    // Closing by OK, the close box or Escape runs the closing steps once.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void Render();
    template <class F>
    void Run(F command);

    AlignLeagueCommands commands_;
    bool closed_ = false;
    bool rendering_ = false;
    QListWidget* lstConf_ = nullptr;
    QListWidget* lstDivs_ = nullptr;
    QListWidget* lstTeams_ = nullptr;
    QLabel* lblDivisions_ = nullptr;
    std::array<QLineEdit*, kMaxDivisionTeams> text1_{};
    QSlider* sldDivsPerConf_ = nullptr;
};

}  // namespace tvk::season

// The lines window "Edit Lines": the thirteen line units of CurrentTeam built from the dressed
// players of roster slot 0, shown four units at a time in three views, with the starting goalie,
// the extra skater and the shootout lineup.
#pragma once

#include <QDialog>
#include <array>

#include "core/LeagueState.h"
#include "platform/Clock.h"
#include "platform/Ui.h"
#include "team/LineEditor.h"
#include "team/TeamState.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace tvk::team::ui {

class ClickLabel;

class Lines : public QDialog {
    Q_OBJECT
public:
    // Modal: the caller has loaded CurrentTeam into slot 0 and runs exec().
    // The clock dates the waiver placements of a lines file that Load Lines applies.
    Lines(core::LeagueState& state, TeamState& team, platform::Ui& ui, const platform::Clock& clock,
          QWidget* parent = nullptr);

    // What the lines files redraw after filling LineBuffer: the player list, the assignment codes
    // and the slot labels; and the window's logic, whose changed mark they set.
    void AddPlayers();
    void ReadLineAssgts();
    void DisplayLines();
    LineEditor& Editor() { return editor_; }

    // The title bar (and Escape): the changes are dropped.
    void reject() override;

private:
    void RenderList();
    void RenderView();
    void RenderHighlight();
    void ShowPlayer(std::uint8_t place);
    void ShowSelection();
    void Clicked(QListWidgetItem* item);
    void DoubleClicked(QListWidgetItem* item);
    void SlotClicked(std::size_t k);
    void Auto();
    void LoadLines();
    void SaveLines();
    void TextLines();
    void Refresh();
    void Exit();

    core::LeagueState& state_;
    platform::Ui& ui_;
    const platform::Clock& clock_;
    LineEditor editor_;
    bool closing_ = false;
    ClickLabel* label6_ = nullptr;
    QListWidget* list2_ = nullptr;
    std::array<QPushButton*, core::kPositionCount> check1_{};
    QRadioButton* optEven_ = nullptr;
    QRadioButton* optPP_ = nullptr;
    QRadioButton* optPK_ = nullptr;
    std::array<ClickLabel*, kBoxes> label1_{};
    std::array<QLabel*, kSlotCaptions> label2_{};
    std::array<ClickLabel*, kSlotLabels> lblPlayer_{};
    QLabel* lblPlyrStat17_ = nullptr;
    QLabel* lblLineString_ = nullptr;
    QLineEdit* txtPos_ = nullptr;
    QLineEdit* txtAge_ = nullptr;
    QLineEdit* txtHand_ = nullptr;
    std::array<QLineEdit*, core::kRatingCount> txtRating_{};
    QLineEdit* txtOverall_ = nullptr;
    std::array<QLineEdit*, core::kRatingCount> txtLnAvgRating_{};
    QLineEdit* txtLnOverall_ = nullptr;
    QPushButton* cmdTextLines_ = nullptr;
    QPushButton* cmdAuto_ = nullptr;
    QPushButton* cmdLoadLines_ = nullptr;
    QPushButton* cmdSaveLines_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
};

}  // namespace tvk::team::ui

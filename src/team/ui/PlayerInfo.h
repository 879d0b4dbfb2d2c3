// The player card "Player Info": one player of roster slot 0 (CurrentPlayer) with his data,
// ratings and statistics, edited by clicks on the values, with Release and Exit.
#pragma once

#include <QDialog>
#include <array>

#include "core/LeagueState.h"
#include "platform/Ui.h"
#include "team/PlayerCard.h"

class QLabel;
class QPushButton;

namespace tvk::team::ui {

class ClickLabel;

class PlayerInfo : public QDialog {
    Q_OBJECT
public:
    // Modal: the caller sets CurrentPlayer and runs exec(). When it returns the player in slot 0
    // holds the kept edits and, after a release, his release mark.
    PlayerInfo(core::LeagueState& state, platform::Ui& ui, QWidget* parent = nullptr);

    // The title bar (and Escape) close the card as Exit does.
    void reject() override;

private:
    ClickLabel* Value(QWidget* owner, const char* name);
    void Render();
    void OpenStatusEditor();
    void Release();
    void Exit();

    core::LeagueState& state_;
    PlayerCard card_;
    bool closing_ = false;
    QLabel* title_ = nullptr;
    ClickLabel* pos_ = nullptr;
    ClickLabel* num_ = nullptr;
    ClickLabel* hand_ = nullptr;
    ClickLabel* height_ = nullptr;
    ClickLabel* weight_ = nullptr;
    ClickLabel* age_ = nullptr;
    ClickLabel* status_ = nullptr;
    ClickLabel* condition_ = nullptr;
    ClickLabel* contract_ = nullptr;
    ClickLabel* salary_ = nullptr;
    ClickLabel* birthplace_ = nullptr;
    ClickLabel* experience_ = nullptr;
    std::array<ClickLabel*, kOverallDisplay + 1> skill_{};
    std::array<QLabel*, kCardStats> statHead_{};
    std::array<ClickLabel*, kCardStats> stat_{};
    QPushButton* cmdRelease_ = nullptr;
    QPushButton* command1_ = nullptr;
};

}  // namespace tvk::team::ui

// The Trade Office window: two sides, each with its team box, the team's players, prospects and
// draft picks as multi-select lists and the cash it gives; Assess Trade and Execute Trade.
#pragma once

#include <QDialog>
#include <array>

#include "core/LeagueState.h"
#include "personnel/TradeOffice.h"
#include "platform/Ui.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tvk::personnel::ui {

class TradeOffice : public QDialog {
    Q_OBJECT
public:
    // Loads team 0 on side 0 and team 1 on side 1. Modal; Execute Trade is hidden in the edition
    // that builds and assesses trades only.
    TradeOffice(core::LeagueState& state, platform::Ui& ui, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SideControls {
        QComboBox* team = nullptr;
        QLineEdit* cash = nullptr;
        QListWidget* players = nullptr;
        QListWidget* prospects = nullptr;
        QListWidget* picks = nullptr;
    };
    QWidget* BuildSide(std::size_t k);
    void ShowSide(std::size_t k);
    void TakeSelections(std::size_t k);

    TradeDesk desk_;
    std::array<SideControls, kTradeSides> sides_{};
    QPushButton* cmdAssess_ = nullptr;
    QPushButton* cmdExecute_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    bool showing_ = false;  // lists being filled: their selection signals are not choices
};

}  // namespace tvk::personnel::ui

// The player database editor window "Player Database" (modeless): the sorted list of database
// players, one player's boxes, and Add, Update, Delete, Clear DB, Output List, Merge DB and Exit.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "core/LeagueState.h"
#include "personnel/PlayerDBEditor.h"
#include "platform/Ui.h"

class QLineEdit;
class QListWidget;

namespace tvk::personnel::ui {

class frmPlayerDB : public QDialog {
    Q_OBJECT
public:
    // Lists the database working copy; nothing selected, the boxes empty.
    frmPlayerDB(core::LeagueState& state, platform::Ui& ui, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Box {
        QLineEdit* edit = nullptr;
        DBBox kind = DBBox::Name;
        std::size_t rating = 0;
    };
    QLineEdit* AddBox(const char* name, DBBox kind, std::size_t rating = 0);
    void ShowList();
    void ShowPlayer();
    void ClearPlayerFields();

    PlayerDBEditor editor_;
    QListWidget* lstPlayers_ = nullptr;
    std::vector<Box> boxes_;
    std::array<QLineEdit*, core::kRatingCount> txtRating_{};
    QLineEdit* txtName_ = nullptr;
    QLineEdit* txtPos_ = nullptr;
    QLineEdit* txtAge_ = nullptr;
    QLineEdit* txtHand_ = nullptr;
    QLineEdit* txtOverall_ = nullptr;
    QLineEdit* txtNumber_ = nullptr;
    QLineEdit* txtHeight_ = nullptr;
    QLineEdit* txtWeight_ = nullptr;
    QLineEdit* txtContract_ = nullptr;
    QLineEdit* txtSalary_ = nullptr;
    QLineEdit* txtBirthplace_ = nullptr;
    bool showing_ = false;
};

}  // namespace tvk::personnel::ui

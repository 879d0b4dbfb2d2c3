// The player-database match window "No Match": the database players on no roster, taken onto the
// team in roster slot 0 with Use Selected, or a new player made with Manual Create.
#pragma once

#include <QDialog>
#include <string>

#include "core/LeagueState.h"
#include "personnel/PlayerMatch.h"
#include "platform/Ui.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tvk::personnel::ui {

class FindMatch : public QDialog {
    Q_OBJECT
public:
    // Loads the list from the database working copy and selects its first entry. Modal: the
    // opener sets the heading and the globals it reads, then runs exec().
    FindMatch(core::LeagueState& state, platform::Ui& ui, QWidget* parent = nullptr);

    // The heading (Label1), "Find match for " until the opener replaces it.
    void SetHeading(const std::string& text);

    // For a prospect being activated: selects the entry whose text equals his stored name and
    // captions the window "Name has been matched", or selects nothing and captions it "No match
    // has been found".
    void MatchProspect(const std::string& storedName);

private:
    std::optional<std::size_t> Chosen() const;
    void UseSelected();
    void ManualCreate();

    core::LeagueState& state_;
    platform::Ui& ui_;
    PlayerMatch match_;
    QLabel* label1_ = nullptr;
    QListWidget* listPlayers_ = nullptr;
    QPushButton* cmdMatch_ = nullptr;
    QPushButton* cmdManual_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

}  // namespace tvk::personnel::ui

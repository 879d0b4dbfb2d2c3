// The window "Import Options": whose ratings the players of a ZEB2 import get.
#pragma once

#include <QDialog>

#include "core/LeagueState.h"

class QRadioButton;

namespace tvk::season {

class ImportOptions : public QDialog {
    Q_OBJECT
public:
    // Modal: the caller runs exec(). Accept sets state.KeepOwnRatings from the choice; closing
    // the window otherwise leaves it as it was.
    explicit ImportOptions(core::LeagueState& state, QWidget* parent = nullptr);

private:
    core::LeagueState& state_;
    QRadioButton* ownRatings_ = nullptr;
};

}  // namespace tvk::season

// The import options window: two choices and Accept.
#include "season/ui/ImportOptions.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tvk::season {

// Nothing is written to the state until Accept is clicked; closing the window any other way leaves
// KeepOwnRatings as it was.
ImportOptions::ImportOptions(core::LeagueState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("ImportOptions"));
    setWindowTitle(QStringLiteral("Import Options"));
    // These flags give a fixed-size dialog with a title bar and a close button only, with no
    // minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* frame = new QGroupBox;
    ownRatings_ = new QRadioButton(QStringLiteral("Use TVK ratings"));
    ownRatings_->setObjectName(QStringLiteral("Option10"));
    // The first choice starts checked, so Accept without touching the choices sets KeepOwnRatings
    // to true whatever it held before.
    ownRatings_->setChecked(true);
    auto* zeb2Ratings = new QRadioButton(QStringLiteral("Use ZEB2 ratings"));
    zeb2Ratings->setObjectName(QStringLiteral("Option11"));
    // Both radio buttons end up children of the same group box, so Qt's auto-exclusivity keeps
    // exactly one of them checked.
    auto* choices = new QVBoxLayout(frame);
    choices->addWidget(ownRatings_);
    choices->addWidget(zeb2Ratings);

    auto* cmdAccept = new QPushButton(QStringLiteral("Accept"));
    cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
    auto* all = new QVBoxLayout(this);
    all->addWidget(frame);
    all->addWidget(cmdAccept);
    // layout() is the layout set on this dialog just above; the fixed size constraint makes the
    // dialog take its layout's size and stops the user resizing it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdAccept, &QPushButton::clicked, this, [this] {
        // Only the first button is read; the ZEB2 button being checked is what makes this false.
        state_.KeepOwnRatings = ownRatings_->isChecked();
        accept();
    });
}

}  // namespace tvk::season

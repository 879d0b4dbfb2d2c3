// The status editor: seven injury options, the suspension box and Exit.
#include "team/ui/StatusEditor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/QtUi.h"

namespace tvk::team::ui {

namespace {
constexpr std::array<const char*, kInjuryOptions> kOptionCaptions = {
    "Healthy", "Day to Day", "1-2 Weeks", "2-4 Weeks", "4-6 Weeks", "2-4 Months", "Indefinitely"};
}

// Each caption's index is the injury class: the constructor checks the option at
// editor_.SelectedClass(), and Exit hands the checked index back to editor_.Exit.
StatusEditor::StatusEditor(core::PlayerRec& edited, QWidget* parent)
    : QDialog(parent), editor_(edited) {
    setObjectName(QStringLiteral("StatusEditor"));
    setWindowTitle(QStringLiteral("Status Editor"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* injury = new QGroupBox(QStringLiteral("Injury Status"));
    auto* options = new QVBoxLayout(injury);
    // The buttons all end up inside the one group box, so Qt keeps them mutually exclusive and
    // checking one unchecks the rest.
    for (int i = 0; i < kInjuryOptions; ++i) {
        option1_[i] = new QRadioButton(QString::fromLatin1(kOptionCaptions[i]));
        option1_[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        options->addWidget(option1_[i]);
    }
    // SelectedClass() indexes option1_ directly, so it must lie in 0 to 6.
    option1_[editor_.SelectedClass()]->setChecked(true);

    auto* suspension = new QGroupBox(QStringLiteral("Suspension"));
    auto* games = new QHBoxLayout(suspension);
    // The suspension comes in as league text and is shown as screen text. Exit converts the box
    // back with LeagueText before handing it over.
    txtSusp_ = new QLineEdit(platform::ScreenText(editor_.SuspensionText()));
    txtSusp_->setObjectName(QStringLiteral("txtSusp"));
    txtSusp_->setMaximumWidth(60);
    games->addWidget(txtSusp_);
    games->addWidget(new QLabel(QStringLiteral("Games")));
    games->addStretch();

    cmdExit_ = new QPushButton(QStringLiteral("Exit"));
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    // Exit is not an auto-default button, so pressing Enter in the suspension box does not close
    // the window.
    cmdExit_->setAutoDefault(false);

    auto* all = new QVBoxLayout(this);
    all->addWidget(injury);
    all->addWidget(suspension);
    all->addWidget(cmdExit_, 0, Qt::AlignRight);
    // Only this button writes into the player. The title bar closes the window through reject and
    // leaves the player unchanged.
    connect(cmdExit_, &QPushButton::clicked, this, &StatusEditor::Exit);
}

void StatusEditor::Exit() {
    int chosen = 0;
    // Starts at 0 (Healthy) and takes the checked index. Because the options are exclusive, at
    // most one matches.
    for (int i = 0; i < kInjuryOptions; ++i)
        if (option1_[i]->isChecked()) chosen = i;
    // The typed text goes through as it is; editor_.Exit works out the number of games from it.
    editor_.Exit(chosen, platform::LeagueText(txtSusp_->text()));
    accept();
}

}  // namespace tvk::team::ui

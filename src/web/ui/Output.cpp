// The Output window: its boxes in four columns of four, and its two buttons.
#include "web/ui/Output.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "web/PageTable.h"

namespace tvk::web {

namespace {

// The boxes by column, from the top.
constexpr int kColumns[4][4] = {{12, 1, 2, 3}, {4, 10, 6, 7}, {8, 9, 5, 11}, {13, 14, 15, 16}};

}  // namespace

// BuildWindow must run before the boxes are set, since it fills check_; index 0 of check_ is never
// used, as the switches run from 1.
Output::Output(core::LeagueState& state, platform::Ui& ui, const platform::Clock& clock,
               std::string version, QWidget* parent)
    : QDialog(parent), state_(state), ui_(ui), clock_(clock), version_(std::move(version)) {
    setObjectName(QStringLiteral("Output"));
    setWindowTitle(QStringLiteral("Output HTML Pages"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // close() after a run or on Exit deletes the dialog, so no caller may keep using its pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    BuildWindow();
    const PageChecks checks = ChecksFromSwitches(state_.League);
    for (int i = 1; i <= kPageSwitches; ++i)
        check_[static_cast<std::size_t>(i)]->setChecked(checks[static_cast<std::size_t>(i)]);
}

void Output::BuildWindow() {
    auto* label = new QLabel(QStringLiteral("Output which pages?"));
    label->setObjectName(QStringLiteral("Label1"));
    auto* grid = new QGridLayout;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            // kColumns is indexed column first. Example: box 10 is kColumns[1][1], so it goes in
            // grid row 1 of column 1. Each number from 1 to 16 appears once in it, so every check_
            // entry read later is filled.
            const int i = kColumns[column][row];
            auto* box = new QCheckBox(QString::fromStdString(std::string(SwitchRow(i)->label)));
            // Box i is named Check<i> after its switch number, not its place in the grid.
            box->setObjectName(QStringLiteral("Check%1").arg(i));
            check_[static_cast<std::size_t>(i)] = box;
            grid->addWidget(box, row, column);
        }
    }
    cmdOutput_ = new QPushButton(QStringLiteral("Output Pages"));
    cmdOutput_->setObjectName(QStringLiteral("cmdOutput"));
    cmdCancel_ = new QPushButton(QStringLiteral("Exit"));
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOutput_, &QPushButton::clicked, this, &Output::OutputClicked);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOutput_);
    // The stretch keeps Output Pages at the left and Exit at the right.
    buttons->addStretch();
    buttons->addWidget(cmdCancel_);
    // Giving the layout `this` installs it on the dialog, which takes ownership of the label, the
    // boxes and the buttons added to it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

// Index 0 stays false; entries 1 to kPageSwitches take their box's state.
PageChecks Output::Checks() const {
    PageChecks checks{};
    for (int i = 1; i <= kPageSwitches; ++i)
        checks[static_cast<std::size_t>(i)] = check_[static_cast<std::size_t>(i)]->isChecked();
    return checks;
}

// Each run gets a fresh PageContext over the same league, clock and version text; the switches
// themselves are left unchanged.
void Output::OutputClicked() {
    PageContext context(state_, clock_, version_);
    OutputSelected(context, ui_, Checks());
    close();
}

}  // namespace tvk::web

// The TeamPassword window.
#include "team/ui/TeamPassword.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/QtUi.h"

namespace tvk::team::ui {

TeamPassword::TeamPassword(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TeamPassword"));
    setWindowTitle(QStringLiteral("Save Team"));
    // A fixed-size window with only a title and a close box, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* label = new QLabel(QStringLiteral("Password"));
    label->setObjectName(QStringLiteral("Label1"));
    box_ = new QLineEdit;
    box_->setObjectName(QStringLiteral("PasswordTextbox"));
    box_->setEchoMode(QLineEdit::Password);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto* ok = new QPushButton(QStringLiteral("Ok"));
    ok->setObjectName(QStringLiteral("OkBtn"));
    // Ok is the default button, so Enter in the password box accepts.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(box_);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    // The size is fixed only after every widget is in the layout, so the size hint covers all of
    // them.
    setFixedSize(sizeHint());
}

std::optional<std::string> TeamPassword::AskPassword() {
    // The box is cleared before showing, so text from an earlier showing never reappears.
    box_->clear();
    // Any result other than Accepted counts as cancelled: Cancel, the close box and Escape alike.
    // The flag stays true until the first showing.
    cancelSelected_ = exec() != QDialog::Accepted;
    std::optional<std::string> password;
    if (!cancelSelected_) password = platform::LeagueText(box_->text());
    // The box is cleared again so the window keeps no password text after returning.
    box_->clear();
    return password;
}

}  // namespace tvk::team::ui

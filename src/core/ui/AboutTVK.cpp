// The About window.
#include "core/ui/AboutTVK.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace tvk::core::ui {

namespace {

// The program's icon: a puck on ice.
QPixmap ProgramIcon() {
    // A 48 by 48 pixmap is filled once, then painted with two overlapping ellipses.
    QPixmap pixmap(48, 48);
    pixmap.fill(QColor(0xdb, 0xe9, 0xf4));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // No pen, so each ellipse is a solid shape without an outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x20, 0x20));
    // The lower ellipse (y 20 to 34) is drawn first. The upper one (y 14 to 28) covers most of it,
    // leaving a band from y 28 to 34.
    painter.drawEllipse(QRectF(8, 20, 32, 14));
    painter.setBrush(QColor(0x40, 0x40, 0x40));
    painter.drawEllipse(QRectF(8, 14, 32, 14));
    return pixmap;
}

}  // namespace

// For example, major 1, minor 2, revision 3 gives "Version 1.2.3". std::to_string adds no padding.
std::string VersionText(const AppVersion& version) {
    return "Version " + std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
           std::to_string(version.revision);
}

AboutTVK::AboutTVK(const std::string& title, AppVersion version, platform::Ui& ui, QWidget* parent)
    : QDialog(parent), ui_(ui), picIcon_(new QLabel(this)) {
    setObjectName(QStringLiteral("AboutTVK"));
    setWindowTitle(QString::fromStdString("About " + title));
    // These flags replace the default set and ask for a dialog the user cannot resize.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    auto* lblTitle = new QLabel(QString::fromStdString(title), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont big = lblTitle->font();
    big.setPointSize(16);
    big.setBold(true);
    lblTitle->setFont(big);
    auto* lblVersion = new QLabel(QString::fromStdString(VersionText(version)), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    picIcon_->setObjectName(QStringLiteral("picIcon"));
    picIcon_->setPixmap(ProgramIcon());
    // Without this filter, a click on the icon never reaches eventFilter below.
    picIcon_->installEventFilter(this);
    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK also answers the Enter key.
    cmdOK->setDefault(true);
    auto* cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &AboutTVK::StartSysInfo);

    auto* layout = new QGridLayout(this);
    layout->addWidget(picIcon_, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(lblTitle, 0, 1);
    layout->addWidget(lblVersion, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    layout->addLayout(buttons, 2, 0, 1, 2);
    // The layout's preferred size is raised to at least 340 by 150, then fixed.
    setFixedSize(sizeHint().expandedTo(QSize(340, 150)));
}

void AboutTVK::StartSysInfo() {
    ui_.MessageBox("System Information Is Unavailable At This Time", "", platform::MsgIcon::None,
                   platform::MsgButtons::OK);
}

bool AboutTVK::eventFilter(QObject* watched, QEvent* event) {
    // Only a mouse release on the icon counts. Returning true keeps the label from handling that
    // event itself.
    if (watched == picIcon_ && event->type() == QEvent::MouseButtonRelease) {
        ui_.MessageBox("Thank you for keeping the league running. Enjoy the season!", "Thank You",
                       platform::MsgIcon::None, platform::MsgButtons::OK);
        return true;
    }
    // Every other event goes through the normal QDialog handling.
    return QDialog::eventFilter(watched, event);
}

}  // namespace tvk::core::ui

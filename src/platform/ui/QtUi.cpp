// Qt dialogs behind the Ui interface.
#include "platform/ui/QtUi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Text.h"

namespace tvk::platform {

namespace {

QMessageBox::Icon QtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// The buttons of a box, first the default one; the last one also answers Escape and the close
// button.
std::vector<QMessageBox::StandardButton> QtButtons(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OK:
            return {QMessageBox::Ok};
        case MsgButtons::OKCancel:
            return {QMessageBox::Ok, QMessageBox::Cancel};
        case MsgButtons::YesNo:
            return {QMessageBox::Yes, QMessageBox::No};
        case MsgButtons::YesNoCancel:
            return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        case MsgButtons::RetryCancel:
            return {QMessageBox::Retry, QMessageBox::Cancel};
    }
    return {QMessageBox::Ok};
}

MsgResult ResultOf(QMessageBox::StandardButton button) {
    switch (button) {
        case QMessageBox::Cancel:
            return MsgResult::Cancel;
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        case QMessageBox::Retry:
            return MsgResult::Retry;
        default:
            return MsgResult::OK;
    }
}

// What the window system puts beside a title on the title bar (icon, buttons, margins), so that a
// box is wide enough for its title.
constexpr int kTitleBarExtra = 160;

// A box sizes itself to its text only: a short text under a long title ("Keep Changes", "Output
// Complete") would cut the title. A strut in its grid makes it at least as wide as the title.
void FitTitle(QMessageBox& box) {
    QFont font = box.font();
    font.setBold(true);  // title bars often draw their text bold
    const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + kTitleBarExtra;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

QString NativePath(const std::string& path) {
    return QString::fromStdString(path);
}

}  // namespace

QString ScreenText(const std::string& text) {
    QString screen = QString::fromStdString(Cp1252ToUtf8(text));
    screen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    screen.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return screen;
}

std::string LeagueText(const QString& text) {
    return Utf8ToCp1252(text.toStdString());
}

QString BoxTitle(const std::string& title) {
    return title.empty() ? QCoreApplication::applicationName() : ScreenText(title);
}

// ---- Progress window -------------------------------------------------------------------------

ProgressWindow::ProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowDoesNotAcceptFocus),
      label_(new QLabel(QStringLiteral("Label1"), this)),
      bar_(new QProgressBar(this)) {
    setObjectName(QStringLiteral("Progress"));
    setWindowTitle(QStringLiteral("Progress"));
    // The window whose run it shows keeps the keyboard: a key press there stops a run of days.
    setAttribute(Qt::WA_ShowWithoutActivating);
    label_->setObjectName(QStringLiteral("Label1"));
    bar_->setObjectName(QStringLiteral("ProgressBar1"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setMinimumWidth(320);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ProgressWindow::SetLabel(const QString& text) {
    label_->setText(text);
}

void ProgressWindow::SetRange(int max) {
    bar_->setRange(0, std::max(max, 0));
    bar_->setValue(0);
}

void ProgressWindow::SetValue(int value) {
    bar_->setValue(std::clamp(value, bar_->minimum(), bar_->maximum()));
}

// ---- BoxOwner --------------------------------------------------------------------------------

namespace {
BoxOwner* innermostOwner = nullptr;  // the windows live on the one GUI thread
}  // namespace

BoxOwner::BoxOwner(QWidget* owner) : owner_(owner), outer_(innermostOwner) {
    innermostOwner = this;
}

BoxOwner::~BoxOwner() {
    innermostOwner = outer_;
}

QWidget* BoxOwner::Current() {
    if (innermostOwner == nullptr || !innermostOwner->owner_) return nullptr;
    QWidget* owner = innermostOwner->owner_.data();
    return owner->isVisible() ? owner : nullptr;
}

// ---- QtUi ------------------------------------------------------------------------------------

QtUi::QtUi(QWidget* parent) : parent_(parent) {}

QtUi::~QtUi() {
    delete progress_.data();
}

QWidget* QtUi::DialogParent() const {
    if (QWidget* owner = BoxOwner::Current()) {
        // A modal window that the owner's work opened (not a box of its own) asks for itself.
        QWidget* modal = QApplication::activeModalWidget();
        return modal != nullptr && modal != owner ? modal : owner;
    }
    QWidget* active = QApplication::activeWindow();
    // A progress window that the user clicked speaks for the window it belongs to.
    if (progress_ && active == progress_.data()) return progress_->parentWidget();
    if (active != nullptr) return active;
    return parent_;
}

MsgResult QtUi::MessageBox(const std::string& text, const std::string& title, MsgIcon icon,
                           MsgButtons buttons) {
    QMessageBox box(QtIcon(icon), BoxTitle(title), ScreenText(text), QMessageBox::NoButton,
                    DialogParent());
    box.setTextFormat(Qt::PlainText);  // texts such as "<BR>" are shown as they are
    const auto standard = QtButtons(buttons);
    for (QMessageBox::StandardButton b : standard) box.addButton(b);
    box.setDefaultButton(standard.front());
    box.setEscapeButton(box.button(standard.back()));
    FitTitle(box);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    const auto pressed = clicked != nullptr ? box.standardButton(clicked) : standard.back();
    return ResultOf(pressed == QMessageBox::NoButton ? standard.back() : pressed);
}

std::optional<std::string> QtUi::InputBox(const std::string& prompt, const std::string& title,
                                          const std::string& defaultText, bool masked) {
    QInputDialog dialog(DialogParent());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(BoxTitle(title));
    dialog.setLabelText(ScreenText(prompt));
    dialog.setTextValue(ScreenText(defaultText));
    dialog.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return LeagueText(dialog.textValue());
}

std::string QtUi::OpenFileDialog(const FileDialogRequest& request) {
    return FileDialog(request, false);
}

std::string QtUi::SaveFileDialog(const FileDialogRequest& request) {
    return FileDialog(request, true);
}

std::string QtUi::FileDialog(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(DialogParent(), BoxTitle(request.title));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The callers ask their own overwrite question ("File Exists! Overwrite?"): not twice.
    if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    QStringList filters;
    for (const std::string& filter : request.filters) filters << ScreenText(filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = std::clamp(request.filterIndex, 0, static_cast<int>(filters.size()) - 1);
        dialog.selectNameFilter(filters[index]);
    }
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    if (!request.initialDir.empty()) dialog.setDirectory(NativePath(request.initialDir));
    if (!request.initialName.empty()) dialog.selectFile(NativePath(request.initialName));
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? std::string()
                            : QDir::toNativeSeparators(chosen.front()).toStdString();
}

void QtUi::ShowProgress(const std::string& caption, const std::string& label, int max) {
    // The progress window belongs to the window whose run it shows, like a box: were it the main
    // window's, showing and closing it would bring the main window in front of the game window.
    QWidget* owner = DialogParent();
    if (progress_ && progress_->parentWidget() != owner) delete progress_.data();
    if (!progress_) progress_ = new ProgressWindow(owner);
    progress_->setWindowTitle(caption.empty() ? BoxTitle(caption) : ScreenText(caption));
    progress_->SetLabel(ScreenText(label));
    progress_->SetRange(max);
    progress_->show();
    progress_->raise();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Where the window system gave it the activation all the same, it goes back to the owner.
    if (QApplication::activeWindow() == progress_.data() && owner != nullptr)
        owner->activateWindow();
}

void QtUi::UpdateProgress(int value, const std::string& label) {
    if (!progress_) return;
    progress_->SetValue(value);
    if (!label.empty()) progress_->SetLabel(ScreenText(label));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtUi::CloseProgress() {
    if (!progress_) return;
    delete progress_.data();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace tvk::platform

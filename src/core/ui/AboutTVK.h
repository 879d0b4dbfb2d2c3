// The About window: the program's title and version, its icon, and the System Info button.
#pragma once

#include <QDialog>
#include <string>

#include "core/ui/Main.h"
#include "platform/Ui.h"

class QLabel;
class QPushButton;

namespace tvk::core::ui {

// "Version " + major.minor.revision, the parts as plain numbers.
std::string VersionText(const AppVersion& version);

class AboutTVK : public QDialog {
    Q_OBJECT

public:
    AboutTVK(const std::string& title, AppVersion version, platform::Ui& ui,
             QWidget* parent = nullptr);

    // There is no system-information tool on this platform: the button always says so.
    void StartSysInfo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::Ui& ui_;
    QLabel* picIcon_;
};

}  // namespace tvk::core::ui

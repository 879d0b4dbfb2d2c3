// Program entry: the edition named by the build's application title, in the program folder given
// by --home DIR (else $TVK_HOME, else $XDG_DATA_HOME/tvk, else ~/.local/share/tvk).
#include "core/ui/Main.h"

#include <QApplication>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "AppContext.h"
#include "AppServices.h"
#include "MainActions.h"
#include "SeasonWindows.h"
#include "core/LeagueState.h"
#include "core/ProgramFolder.h"
#include "core/ui/AboutTVK.h"
#include "core/ui/UserInput.h"
#include "platform/Clock.h"
#include "platform/InstanceLock.h"
#include "platform/Random.h"
#include "platform/ui/QtUi.h"
#include "season/AutoFormat.h"
#include "team/TeamState.h"

namespace {

namespace fs = std::filesystem;

// Scans the arguments from index 1, skipping the program name, and the first match wins. "--home
// DIR" takes the next argument, and a bare trailing "--home" is skipped. "--home=DIR" drops its
// first seven characters, so "--home=/tmp/x" gives "/tmp/x".
std::optional<std::string> HomeOption(const QStringList& args) {
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--home") && i + 1 < args.size())
            return args[i + 1].toStdString();
        if (args[i].startsWith(QStringLiteral("--home="))) return args[i].mid(7).toStdString();
    }
    return std::nullopt;
}

// The shipped data files: the source tree's data folder, or one beside the installed program.
fs::path DataFolder() {
    // The error_code forms keep a failed check from throwing; a failure counts as "not a
    // directory".
    std::error_code ec;
    fs::path built(TVK_DATA_DIR);
    if (fs::is_directory(built, ec)) return built;
    fs::path exe = QCoreApplication::applicationDirPath().toStdString();
    // Candidates are tried in this order, relative to the executable's folder.
    for (const fs::path& candidate : {exe / "data", exe / "../share/tvk/data", exe / "../../data"})
        if (fs::is_directory(candidate, ec)) return candidate;
    // With no candidate found, the built path is returned even though it is not a directory.
    return built;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(TVK_APP_TITLE));
    tvk::platform::QtUi ui;

    // The command line, then TVK_HOME, XDG_DATA_HOME and HOME are handed over in that order;
    // getenv gives null for an unset variable.
    fs::path folder = tvk::core::ResolveProgramFolder(
        HomeOption(QApplication::arguments()), std::getenv("TVK_HOME"),
        std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    // Checked before the folder is created below, so it sees the folder as it was at launch.
    const bool firstStart = tvk::core::IsFirstStart(folder);
    std::error_code ec;
    // The error_code overload reports failure in ec instead of throwing; on failure the program
    // ends with exit code 1 before taking the lock.
    fs::create_directories(folder, ec);
    if (ec) {
        ui.MessageBox(
            "TVK cannot create its program folder " + folder.string() + ": " + ec.message(), "",
            tvk::platform::MsgIcon::Critical, tvk::platform::MsgButtons::OK);
        return 1;
    }
    tvk::platform::InstanceLock lock;
    const tvk::platform::LockResult instance = lock.Acquire(folder);
    // Only the instance that holds the lock copies the data files. A second instance skips the
    // copy, still runs, and hands the lock result to RunStartUp.
    if (instance.Acquired()) {
        std::string error;
        // A failed copy is reported, but start-up goes on.
        if (!tvk::core::PrepareProgramFolder(folder, DataFolder(), firstStart, error))
            ui.MessageBox("TVK could not copy its data files into its program folder:\r" + error,
                          "", tvk::platform::MsgIcon::Critical, tvk::platform::MsgButtons::OK);
    }

    tvk::core::LeagueState state;
    state.AppDir = folder;
    state.AppTitle = TVK_APP_TITLE;
    // section('/', -1) keeps the last path component, the executable's file name.
    state.ExeName =
        QCoreApplication::applicationFilePath().section(QLatin1Char('/'), -1).toStdString();
    tvk::platform::SystemClock clock;
    // Seeded from the time in whole seconds, so two starts within the same second share a seed.
    tvk::platform::Random random(static_cast<std::uint64_t>(std::time(nullptr)));
    tvk::core::ui::UserInputReports reports(ui);
    tvk::app::AppServices services(clock, reports);
    const tvk::core::ui::AppVersion version{TVK_VERSION_MAJOR, TVK_VERSION_MINOR,
                                            TVK_VERSION_PATCH};
    tvk::core::ui::Main window(state, ui, services, version);
    tvk::team::TeamState team;  // the team windows' and the automatic runs' working buffers
    // Captures main's locals by reference; they all live until main returns, after the event loop
    // ends.
    window.SetAction(
        "AutoAll", [&](QWidget*) { (void)tvk::season::AutoAll(state, team, ui, clock, reports); });
    // From here on, message boxes and report windows have the main window as parent.
    ui.SetParentWindow(&window);
    reports.SetParent(&window);
    tvk::app::AppContext context{state,   ui,       clock, random,
                                 reports, services, team,  tvk::core::ui::VersionText(version)};
    tvk::app::WireMainActions(window, context);
    tvk::app::SetSeasonActions(window, context, team);
    // A false start-up ends the program with 0 before the window is ever shown.
    if (!window.RunStartUp(instance)) return 0;
    window.show();
    return app.exec();
}

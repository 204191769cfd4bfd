#include "app/ui/main_window.h"
#include "app/ui/qt_prompter.h"
#include "link/icmp_reachability.h"
#include "platform/history_folder.h"
#include "platform/system_player_launcher.h"
#include "platform/user_settings.h"
#include "widgets/command_line.h"
#include "widgets/ui_language.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // --help, --version and a misuse answered, and a missing display said, before Qt's
    // platform plugin would abort for want of one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const tt::CommandLineRequest request =
        tt::readCommandLine(arguments, QStringLiteral(TT_VERSION));
    if (!request.openWindow) {
        std::fputs(request.out.toLocal8Bit().constData(), stdout);
        std::fputs(request.err.toLocal8Bit().constData(), stderr);
        return std::fflush(stdout) == 0 ? request.exitStatus : 1;
    }
    const QString noDisplay = tt::missingDisplayLine(
        arguments, [](const char* name) { return qEnvironmentVariable(name); });
    if (!noDisplay.isEmpty()) {
        std::fprintf(stderr, "%s\n", noDisplay.toLocal8Bit().constData());
        return 1;
    }
    QApplication app(argc, argv);
    // Ties the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName("io.github.torintwin.TorinTwin");
    const auto settings = tt::openUserSettings();
    // The remembered language, else the system's; before any window exists.
    tt::UiLanguage language;
    language.apply(QString::fromStdString(settings->read(tt::kLanguage).value_or("")));
    tt::IcmpReachability reachability;
    tt::QtPrompter prompter;
    tt::SystemPlayerLauncher player;
    tt::MainWindowPorts ports(*settings, reachability, prompter, player);
    ports.historyFolder = tt::historyFolder();
    ports.language = &language;
    tt::MainWindow window(ports);
    prompter.setWindow(&window);
    // The window runs as a modal dialog; when it closes, the program ends.
    window.exec();
    return 0;
}

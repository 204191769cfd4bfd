#include "app/ui/main_window.h"
#include "app/ui/qt_prompter.h"
#include "link/icmp_reachability.h"
#include "platform/history_folder.h"
#include "platform/system_player_launcher.h"
#include "platform/user_settings.h"
#include "widgets/ui_language.h"

#include <QApplication>

int main(int argc, char** argv)
{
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

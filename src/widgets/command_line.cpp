/*
 * Decides from argv, before any QApplication exists, whether the window program opens, or instead
 * prints the usage, its version or a misuse message. readCommandLine registers help, version and
 * Qt's own options on a QCommandLineParser, so that Qt's options pass without error, and turns the
 * first case that matches into a CommandLineRequest. missingDisplayLine looks only at the raw
 * arguments and the environment lookup it is given.
 */
#include "widgets/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace tt {

namespace {

// Names the program in each message, and stands in for Qt's <executable_name> placeholder in the
// usage.
constexpr auto kProgram = "torin-twin";

// The options QApplication takes (its own, QGuiApplication's and X11's); they stay in argv.
const QList<QCommandLineOption>& qtOptions()
{
    // These are declared only so that the parser accepts them; their values are never read here.
    static const QList<QCommandLineOption> options = {
        {"platform", "Qt: the platform plugin (xcb, wayland, offscreen).", "name[:options]"},
        {"platformpluginpath", "Qt: where to look for platform plugins.", "path"},
        {"platformtheme", "Qt: the platform theme.", "theme"},
        {"plugin", "Qt: an extra plugin to load.", "plugin"},
        {"qwindowgeometry", "Qt: the main window's geometry.", "geometry"},
        {"qwindowicon", "Qt: the main window's icon.", "icon"},
        {"qwindowtitle", "Qt: the main window's title.", "title"},
        {"reverse", "Qt: lay the windows out right to left."},
        {"session", "Qt: restore from an earlier session.", "session"},
        {"display", "Qt (X11): the X server to open the windows on.", "hostname:screen"},
        {"geometry", "Qt (X11): the main window's geometry.", "geometry"},
        {"style", "Qt: the widget style (Fusion, Windows).", "style"},
        {"stylesheet", "Qt: a style sheet for every window.", "file"},
        {"widgetcount", "Qt: print how many widgets were made and are left at exit."},
        {"qmljsdebugger", "Qt: the QML debugger's port.", "port"},
    };
    return options;
}

QString usageText(const QCommandLineParser& parser)
{
    // Without an application object Qt cannot know the program's name.
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), QString::fromLatin1(kProgram));
    return text;
}

} // namespace

CommandLineRequest readCommandLine(const QStringList& arguments, const QString& version)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A desktop companion for a DVB-S/S2 satellite receiver (STB): its "
                       "channel lists, satellites and USB disk. See man torin-twin."));
    // Qt's options have one dash and a long name: "-platform offscreen".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Only the option objects are kept, for testing with isSet(); process() is never called, so
    // the parser itself neither prints nor exits.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    parser.addOptions(qtOptions());

    CommandLineRequest request;
    // parse() fails on an unknown option or a missing value; that misuse gets status 2 and the
    // usage after the error.
    if (!parser.parse(arguments)) {
        request.openWindow = false;
        request.exitStatus = 2;
        request.err = QStringLiteral("%1: %2\n%3")
                          .arg(QLatin1String(kProgram), parser.errorText(), usageText(parser));
        return request;
    }
    // Help is checked before version, so "--help --version" prints only the usage.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        request.openWindow = false;
        request.out = usageText(parser);
        return request;
    }
    if (parser.isSet(versionOption)) {
        request.openWindow = false;
        request.out = QStringLiteral("%1 %2\n").arg(QLatin1String(kProgram), version);
        return request;
    }
    // A stray word, as in "torin-twin foo", is a misuse with status 2; no early return is needed,
    // since this is the last check.
    if (!parser.positionalArguments().isEmpty()) {
        request.openWindow = false;
        request.exitStatus = 2;
        request.err = QStringLiteral("%1: unexpected argument %2\n%3")
                          .arg(QLatin1String(kProgram), parser.positionalArguments().first(),
                               usageText(parser));
    }
    // When nothing else was asked, the defaults stand: open the window, status 0, no text.
    return request;
}

QString missingDisplayLine(const QStringList& arguments, QString (*environment)(const char*))
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    Q_UNUSED(arguments);
    Q_UNUSED(environment);
    // These builds never report a missing display.
    return {};
#else
    // A platform chosen on the command line or in the environment is the user's business.
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform") ||
            argument.startsWith(QLatin1String("-platform=")) ||
            argument.startsWith(QLatin1String("--platform=")))
            return {};
    }
    // A non-empty value in any one of the three is enough; a variable set to an empty string
    // counts as unset.
    if (!environment("QT_QPA_PLATFORM").isEmpty() || !environment("DISPLAY").isEmpty() ||
        !environment("WAYLAND_DISPLAY").isEmpty())
        return {};
    return QStringLiteral(
        "torin-twin: a desktop program, and there is no display to show its window on "
        "(DISPLAY and WAYLAND_DISPLAY are not set): start it in a desktop session, over "
        "ssh -X from one, or with QT_QPA_PLATFORM=offscreen for a test");
#endif
}

} // namespace tt

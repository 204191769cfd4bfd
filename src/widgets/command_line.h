#pragma once

#include <QString>
#include <QStringList>

namespace tt {

// What the window program's command line asks for, decided before Qt opens a display, so
// that --help and --version work on a console without one. Qt's own options (-platform,
// -style, ...) are accepted, listed in the usage and left for QApplication.
struct CommandLineRequest
{
    bool openWindow = true;
    int exitStatus = 0; // when no window opens: 0 for --help and --version, 2 for a misuse
    QString out;        // for standard output
    QString err;        // for standard error
};

// `arguments` as the program received them, its own name first.
CommandLineRequest readCommandLine(const QStringList& arguments, const QString& version);

// The one line that says why no window can open: no X11 or Wayland display to open it on
// and no Qt platform chosen. Empty when a window can open (and always on Windows and macOS).
// `environment` looks a variable up (qEnvironmentVariable in the program).
QString missingDisplayLine(const QStringList& arguments, QString (*environment)(const char* name));

} // namespace tt

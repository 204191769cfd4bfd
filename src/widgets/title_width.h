#pragma once

#include <QObject>

class QWidget;

namespace tt {

// Keeps every dialog at least as wide as its title needs in the system's title font, so that
// the window manager does not cut a translated title ("Sendernummernanzeige"). Installed on
// the application, it widens a dialog when it is shown or retitled; a dialog with a layout
// keeps the width as a minimum of that layout.
class TitleWidth : public QObject
{
public:
    using QObject::QObject;

    // The width a window needs for its title: the text, the window icon and the title bar's
    // buttons.
    static int needed(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tt

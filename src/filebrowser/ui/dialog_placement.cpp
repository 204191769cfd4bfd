/*
 * Centres a dialog on its parent's window at its adjusted size, then clamps it into the available
 * area of that window's screen. A dialog without a parent is left where it is.
 */
#include "filebrowser/ui/dialog_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tt {

void centreOnOwner(QWidget& dialog)
{
    const QWidget* parent = dialog.parentWidget();
    if (!parent)
        return;
    const QWidget* owner = parent->window();
    dialog.adjustSize();
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    // Never off the owner's screen, whatever their sizes.
    if (const QScreen* screen = owner->screen()) {
        const QRect area = screen->availableGeometry();
        // For a dialog 400 wide on an area 0 to 1919, a left of 1700 becomes 1920 - 400 = 1520,
        // and a left of -50 becomes 0.
        frame.moveLeft(
            std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
        frame.moveTop(
            std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    }
    dialog.move(frame.topLeft());
}

} // namespace tt

/*
 * Sets and lifts Qt's application-wide override cursor, whose settings stack, and flushes pending
 * events without handling user input.
 */
#include "widgets/busy_cursor.h"

#include <QApplication>
#include <QWidget>

namespace tt {

BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The cursor change is only queued for the window system until events are processed.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

BusyCursor::~BusyCursor()
{
    QApplication::restoreOverrideCursor();
}

CursorPause::CursorPause()
{
    // Each override cursor is copied and popped, from the top down, until none is left; the
    // destructor then pushes them back in reverse order.
    while (const QCursor* cursor = QApplication::overrideCursor()) {
        m_taken.push_back(*cursor);
        QApplication::restoreOverrideCursor();
    }
}

CursorPause::~CursorPause()
{
    for (auto it = m_taken.rbegin(); it != m_taken.rend(); ++it)
        QApplication::setOverrideCursor(*it);
}

void repaintBeforeBlocking(QWidget* window)
{
    if (window)
        window->window()->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace tt

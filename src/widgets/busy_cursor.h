#pragma once

#include <QCursor>

#include <utility>
#include <vector>

namespace tt {

// The busy cursor while a blocking exchange runs on the interface thread. The window
// system is told at once, before the exchange keeps the event loop from running; the
// cursor before it comes back when the object goes, on every path.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Runs a blocking exchange (or a command made of dialogs and exchanges) under the busy
// cursor and returns what it returns.
template <typename Exchange> decltype(auto) runBlocking(Exchange&& exchange)
{
    BusyCursor busy;
    return std::forward<Exchange>(exchange)();
}

// A dialog shown during a busy spell gets the normal cursor; the busy cursor comes back
// when this goes. QtPrompter puts one around every dialog it shows.
class CursorPause
{
public:
    CursorPause();
    ~CursorPause();
    CursorPause(const CursorPause&) = delete;
    CursorPause& operator=(const CursorPause&) = delete;

private:
    std::vector<QCursor> m_taken;
};

// Lets the window system take away a dialog that just closed and the windows below
// repaint, before a blocking exchange keeps the event loop from running. No user input
// is handled here; it waits for the event loop.
void repaintBeforeBlocking(QWidget* window);

} // namespace tt

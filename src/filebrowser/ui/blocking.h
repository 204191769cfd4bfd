#pragma once

#include <QApplication>
#include <QCursor>

#include <utility>

namespace tt {

// A receiver exchange that blocks the interface thread runs under the busy cursor.
template <typename Exchange> decltype(auto) blocking(Exchange&& exchange)
{
    struct Cursor
    {
        Cursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    return std::forward<Exchange>(exchange)();
}

} // namespace tt

#pragma once

#include <QApplication>
#include <QDialog>
#include <QPoint>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace tt {
class CGridCtrl;
}

namespace tt::test {

// Waits, processing events, until the condition holds or the deadline passes.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Runs action on the next modal dialog once it is showing (polled from the event loop,
// so it also works for a dialog opened by exec() inside the code under test).
void whenModal(std::function<void(QWidget*)> action, int timeoutMs = 5000);

// Drops every whenModal action still waiting, so one a test did not need (a box that never
// came) cannot act on a later test's dialog with the earlier test's variables.
void forgetModalActions();

// The texts of one column of a grid, top to bottom.
QStringList gridTexts(const CGridCtrl* grid, int column = 0);

// The rows whose first cell is selected.
std::vector<int> selectedRows(const CGridCtrl* grid);

// A left click on the first cell of a row, scrolled into view first.
void clickRow(CGridCtrl* grid, int row, Qt::KeyboardModifiers modifiers = {});

// A right press and release at a point of the grid's viewport, or on a row's first cell.
void rightClick(CGridCtrl& grid, QPoint pos);
void rightClickRow(CGridCtrl& grid, int row);

// The dialog's push button named or labelled with that text (buttons keep their English
// text as their name in every language); null when there is none.
QPushButton* button(QWidget* dialog, const QString& text);

// Sets the application's layout direction for one test, as a translation does, and puts it
// back whatever happens.
class ApplicationDirection
{
public:
    explicit ApplicationDirection(Qt::LayoutDirection direction) : m_direction(direction)
    {
        QGuiApplication::setLayoutDirection(direction);
    }
    ~ApplicationDirection() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
    ApplicationDirection(const ApplicationDirection&) = delete;
    ApplicationDirection& operator=(const ApplicationDirection&) = delete;
    Qt::LayoutDirection value() const { return m_direction; }

private:
    Qt::LayoutDirection m_direction;
};

// How many dark (text) pixels a widget shows in its left and its right half.
struct InkHalves
{
    int left = 0;
    int right = 0;
};
InkHalves inkHalves(QWidget& widget);

// The child widgets of each container, windows (popups) left out.
QList<QWidget*> childControls(const QList<QWidget*>& containers);
QList<QRect> geometries(const QList<QWidget*>& controls);
// Each geometry mirrored within the width of the matching control's parent.
QList<QRect> mirrored(const QList<QWidget*>& controls, const QList<QRect>& geometries);

} // namespace tt::test

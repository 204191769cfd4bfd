/*
 * Implements the interface test helpers. There are polling waits that keep the event loop running,
 * and self-deleting timers that act on a modal dialog opened by the code under test. Grid helpers
 * read texts and selection and send clicks. The rest find a button, count dark pixels per half,
 * and compare widget geometries with their mirror image.
 */
#include "support/ui/ui_support.h"

#include "grid/grid_ctrl.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QThread>

#include <memory>

namespace tt::test {

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        // Events are processed for up to 10 ms between checks, so queued signals and paints take
        // place. The short sleep keeps the loop from spinning.
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

void whenModal(std::function<void(QWidget*)> action, int timeoutMs)
{
    // The timer is parented to the application and named, so forgetModalActions can find it. It
    // outlives this call and deletes itself once it has acted or timed out.
    auto* timer = new QTimer(qApp);
    timer->setObjectName(QStringLiteral("whenModal"));
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, elapsed, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            timer->stop();
            // The timer is stopped before the action runs, so a nested event loop inside the
            // action cannot fire it again. deleteLater is used because the timer's own slot is
            // still running.
            timer->deleteLater();
            action(modal);
            return;
        }
        if (elapsed->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

void forgetModalActions()
{
    for (QTimer* timer :
         qApp->findChildren<QTimer*>(QStringLiteral("whenModal"), Qt::FindDirectChildrenOnly)) {
        timer->stop();
        delete timer;
    }
}

QStringList gridTexts(const CGridCtrl* grid, int column)
{
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r)
        out << grid->itemText(r, column);
    return out;
}

std::vector<int> selectedRows(const CGridCtrl* grid)
{
    std::vector<int> rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (grid->isCellSelected(r, 0))
            rows.push_back(r);
    }
    return rows;
}

void clickRow(CGridCtrl* grid, int row, Qt::KeyboardModifiers modifiers)
{
    // QVERIFY returns from this void function on failure, so no click is sent to a row that could
    // not be scrolled into view.
    QVERIFY(grid->ensureVisible(row, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, grid->cellRect(row, 0).center());
}

void rightClick(CGridCtrl& grid, QPoint pos)
{
    QWidget* target = grid.viewport();
    // The press reports the right button held and the release reports none, as a real click does.
    QMouseEvent press(QEvent::MouseButtonPress, pos, target->mapToGlobal(pos), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, target->mapToGlobal(pos), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void rightClickRow(CGridCtrl& grid, int row)
{
    rightClick(grid, grid.cellRect(row, 0).center());
}

QPushButton* button(QWidget* dialog, const QString& text)
{
    for (auto* b : dialog->findChildren<QPushButton*>()) {
        if (b->objectName() == text || b->text() == text)
            return b;
    }
    return nullptr;
}

InkHalves inkHalves(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    InkHalves ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Pixels with an HSV value below 100 of 255 count as ink. With an odd width, the
            // middle column falls into the right half.
            if (image.pixelColor(x, y).value() < 100)
                ++(x < image.width() / 2 ? ink.left : ink.right);
        }
    }
    return ink;
}

QList<QWidget*> childControls(const QList<QWidget*>& containers)
{
    QList<QWidget*> controls;
    for (QWidget* container : containers) {
        for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isWindow())
                controls << w;
        }
    }
    return controls;
}

QList<QRect> geometries(const QList<QWidget*>& controls)
{
    QList<QRect> out;
    for (const QWidget* w : controls)
        out << w->geometry();
    return out;
}

QList<QRect> mirrored(const QList<QWidget*>& controls, const QList<QRect>& geometries)
{
    QList<QRect> out;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QRect r = geometries[i];
        // A control 30 wide at x 10 in a parent 200 wide mirrors to x = 200 - 10 - 30 = 160. The
        // geometries list must have at least as many entries as controls.
        out << QRect(controls[i]->parentWidget()->width() - r.x() - r.width(), r.y(), r.width(),
                     r.height());
    }
    return out;
}

} // namespace tt::test

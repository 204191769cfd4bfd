#include "support/ui/ui_support.h"

#include "grid/grid_ctrl.h"

#include <QElapsedTimer>
#include <QEventLoop>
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
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

void whenModal(std::function<void(QWidget*)> action, int timeoutMs)
{
    auto* timer = new QTimer(qApp);
    timer->setObjectName(QStringLiteral("whenModal"));
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, elapsed, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            timer->stop();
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
    QVERIFY(grid->ensureVisible(row, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, grid->cellRect(row, 0).center());
}

void rightClick(CGridCtrl& grid, QPoint pos)
{
    QWidget* target = grid.viewport();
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

} // namespace tt::test

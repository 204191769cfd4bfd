/*
 * Runs a PC directory removal on a worker thread while a local event loop keeps the windows
 * painting. The modal window with a busy bar shows up only if the removal still runs after 300 ms.
 * The worker quits the loop through a queued call, and run joins the worker before returning.
 */
#include "filebrowser/ui/delete_directory_window.h"

#include "widgets/accessible_names.h"
#include "filebrowser/ui/dialog_placement.h"

#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <thread>

namespace tt {

namespace {

constexpr int kShowAfterMs = 300;

} // namespace

DeleteDirectoryWindow::DeleteDirectoryWindow(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    layout->addWidget(m_label);
    m_bar = new QProgressBar(this);
    // A range of 0 to 0 makes the bar an endless busy bar, since the removal reports no progress.
    m_bar->setRange(0, 0);
    m_bar->setMinimumWidth(280);
    layout->addWidget(m_bar);
    retranslate();
}

void DeleteDirectoryWindow::retranslate()
{
    setWindowTitle(tr("Delete directory..."));
    m_label->setText(tr("Deleting..."));
    nameAfterLabel(m_label, m_bar);
}

void DeleteDirectoryWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

std::optional<std::string> DeleteDirectoryWindow::run(const Removal& removal, QWidget* parent)
{
    DeleteDirectoryWindow window(parent);
    QEventLoop loop;
    std::optional<std::string> result;
    // The removal touches no window; the loop only waits for its end.
    std::thread worker([&] {
        result = removal();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    QTimer::singleShot(kShowAfterMs, &window, [&window] {
        centreOnOwner(window);
        window.show();
    });
    // Input is held back, so that no other command can start while the removal runs.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The join must come before returning: the worker writes result and uses loop, and both live
    // on this stack.
    worker.join();
    return result;
}

} // namespace tt

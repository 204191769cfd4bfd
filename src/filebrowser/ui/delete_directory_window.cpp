#include "filebrowser/ui/delete_directory_window.h"

#include "grid/accessible_names.h"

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
    setWindowTitle(QStringLiteral("Delete directory..."));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Deleting..."), this);
    layout->addWidget(label);
    auto* bar = new QProgressBar(this);
    nameAfterLabel(label, bar);
    bar->setRange(0, 0);
    bar->setMinimumWidth(280);
    layout->addWidget(bar);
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
    QTimer::singleShot(kShowAfterMs, &window, [&window] { window.show(); });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    return result;
}

} // namespace tt

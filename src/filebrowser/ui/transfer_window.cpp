/*
 * Runs a job on a worker thread behind a modal frameless window and passes the job's progress,
 * messages and questions to the interface thread. run() stores the job, queues startWorker and
 * returns whether the window ended accepted. The worker waits kStartDelay, reports workerStarted,
 * runs the job and ends with requestClose, which marks the run done, waits kCloseDelay and queues
 * finish; finish joins the threads and closes the dialog. setDone, waitUntil and wake share one
 * mutex and condition variable, so a waiting thread wakes when its condition holds or the run is
 * over.
 */
#include "filebrowser/ui/transfer_window.h"

#include "base/prompter.h"
#include "filebrowser/ui/button_keys.h"
#include "filebrowser/ui/dialog_placement.h"
#include "filebrowser/ui/overwrite_dialog.h"
#include "widgets/window_keys.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace tt {

using namespace std::chrono_literals;

namespace {

constexpr auto kStartDelay = 500ms;
constexpr auto kCloseDelay = 500ms;

} // namespace

TransferWindow::TransferWindow(Prompter& prompter, Clock& clock, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_prompter(prompter), m_clock(clock)
{
    setModal(true);
    // The default asker shows the "Overwrite" dialog over this window.
    m_askOverwrite = [this](const std::string& path) { return OverwriteDialog::ask(path, this); };
}

TransferWindow::~TransferWindow()
{
    // Only reached with a job that never ran or has made its last request.
    setDone();
    // setDone first, so any thread blocked in waitUntil returns and can be joined.
    joinHelpers();
    if (m_worker.joinable())
        m_worker.join();
}

void TransferWindow::setCancelButton(QPushButton* button)
{
    m_cancel = button;
    m_cancel->setAutoDefault(false);
    // Cancel only raises the flag; the window does not close here, only through requestClose.
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_cancelFlag.store(1); });
}

QFrame* TransferWindow::makePanel()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::WinPanel);
    panel->setFrameShadow(QFrame::Raised);
    outer->addWidget(panel);
    return panel;
}

bool TransferWindow::run(Job job)
{
    m_job = std::move(job);
    // Queued, so the worker starts once exec's event loop runs, and the calls the worker queues
    // back have a loop to run in.
    QTimer::singleShot(0, this, [this] { startWorker(); });
    return exec() == QDialog::Accepted;
}

void TransferWindow::startWorker()
{
    m_worker = std::thread([this] {
        m_clock.sleepFor(kStartDelay);
        QMetaObject::invokeMethod(
            this, [this] { workerStarted(); }, Qt::QueuedConnection);
        m_job(*this);
        // Every path ends the window, even a job that forgot its close request.
        if (!m_closeRequested.load())
            requestClose(false);
    });
}

void TransferWindow::onInterfaceThread(const std::function<void()>& f)
{
    // On the interface thread f runs at once, since a blocking queued call to its own thread would
    // deadlock; from the worker the call blocks until f has run, which is why the callers' lambdas
    // may capture their arguments and results by reference.
    if (QThread::currentThread() == thread())
        f();
    else
        QMetaObject::invokeMethod(this, f, Qt::BlockingQueuedConnection);
}

void TransferWindow::setRange(ProgressBar bar, int minimum, int maximum)
{
    onInterfaceThread([&] { applyRange(bar, minimum, maximum); });
}

void TransferWindow::setPosition(ProgressBar bar, int position)
{
    onInterfaceThread([&] { applyPosition(bar, position); });
}

void TransferWindow::setPercentText(ProgressBar bar, const std::string& text)
{
    onInterfaceThread([&] { applyPercentText(bar, QString::fromStdString(text)); });
}

void TransferWindow::setHeader(const std::string& text)
{
    onInterfaceThread([&] { applyHeader(QString::fromStdString(text)); });
}

void TransferWindow::setRate(const std::string& text)
{
    onInterfaceThread([&] { applyRate(QString::fromStdString(text)); });
}

void TransferWindow::message(const std::string& text)
{
    onInterfaceThread([&] { m_prompter.message(text); });
}

bool TransferWindow::question(const std::string& text)
{
    bool yes = false;
    onInterfaceThread([&] { yes = m_prompter.question(text); });
    return yes;
}

OverwriteAnswer TransferWindow::askOverwrite(const std::string& path)
{
    OverwriteAnswer answer;
    onInterfaceThread([&] { answer = m_askOverwrite(path); });
    return answer;
}

void TransferWindow::requestClose(bool ok)
{
    // exchange lets only the first request through, so a job's own request and the worker's
    // fallback never queue finish twice.
    if (m_closeRequested.exchange(true))
        return;
    setDone();
    // This sleeps on the calling thread, normally the worker, so the window stays up kCloseDelay
    // after the job's last update.
    m_clock.sleepFor(kCloseDelay);
    // Not a blocking call: the interface thread joins this thread when it gets it.
    QMetaObject::invokeMethod(
        this, [this, ok] { finish(ok); }, Qt::QueuedConnection);
}

void TransferWindow::finish(bool ok)
{
    // From here closeEvent and reject let the window close; before, both are ignored.
    m_finishing = true;
    joinHelpers();
    // finish can run on the worker only if it called it directly; joining the current thread would
    // throw std::system_error.
    if (m_worker.joinable() && m_worker.get_id() != std::this_thread::get_id())
        m_worker.join();
    done(ok ? QDialog::Accepted : QDialog::Rejected);
}

void TransferWindow::setDone()
{
    {
        std::lock_guard lock(m_mutex);
        // Setting the flag under the mutex keeps a waiter from checking its condition just before
        // the store and then missing the notification.
        m_done.store(true);
    }
    m_wake.notify_all();
}

void TransferWindow::waitUntil(const std::function<bool()>& ready)
{
    std::unique_lock lock(m_mutex);
    // Once setDone has run, every waiter returns whatever ready says.
    m_wake.wait(lock, [&] { return m_done.load() || ready(); });
}

void TransferWindow::wake()
{
    {
        // Taking and releasing the lock makes any waiter that has just checked its condition be
        // blocked in wait before the notification, so the change it waits for is not lost.
        std::lock_guard lock(m_mutex);
    }
    m_wake.notify_all();
}

void TransferWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // At its final size, before it is on the screen.
    centreOnOwner(*this);
}

void TransferWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape asks "Cancel?" as the button does; the window still ends only with its worker.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_cancel &&
        m_cancel->isEnabled()) {
        event->accept();
        m_cancel->click();
        return;
    }
    if (pressFocusedButton(*this, *event))
        return;
    if (!eatDialogKey(*event))
        QDialog::keyPressEvent(event);
}

void TransferWindow::closeEvent(QCloseEvent* event)
{
    // Until finish, a request to close the window is refused.
    if (!m_finishing)
        event->ignore();
}

void TransferWindow::reject()
{
    // Escape and other rejects are ignored until finish ends the run.
    if (m_finishing)
        QDialog::reject();
}

} // namespace tt

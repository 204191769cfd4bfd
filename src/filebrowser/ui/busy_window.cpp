/*
 * Builds the busy window's panel of a picture and a Cancel button, and animates the picture from a
 * helper thread once the job's worker starts. The helper queues each frame to the interface
 * thread, waits until it was shown, then sleeps 300 ms on the Clock. It ends as soon as it sees
 * the done flag, which the destructor sets before joining it.
 */
#include "filebrowser/ui/busy_window.h"

#include "filebrowser/ui/file_browser_images.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tt {

using namespace std::chrono_literals;

BusyWindow::BusyWindow(Prompter& prompter, Clock& clock, QWidget* parent)
    : TransferWindow(prompter, clock, parent), m_frames(busyFrames())
{
    QFrame* frame = makePanel();
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(10);
    m_picture = new QLabel(frame);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setMinimumSize(80, 62);
    layout->addWidget(m_picture);
    auto* cancel = new QPushButton(frame);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    setCancelButton(cancel);
    // Until the job starts the last frame stands still.
    showFrame(kFrameCount - 1);
    // showFrame counted the still frame; the count starts from zero for the frames the job shows.
    m_framesShown = 0;
    retranslate();
}

void BusyWindow::retranslate()
{
    cancelButton()->setText(tr("Cancel"));
    setFixedSize(sizeHint());
}

void BusyWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TransferWindow::changeEvent(event);
}

BusyWindow::~BusyWindow()
{
    // The flag must be set before the join, because the animation loop ends only when it sees it.
    setDone();
    joinHelpers();
}

void BusyWindow::showFrame(int frame)
{
    m_frame = frame;
    ++m_framesShown;
    m_picture->setPixmap(m_frames.value(frame));
}

void BusyWindow::workerStarted()
{
    // A second start, or a start after the job ended, makes no second thread.
    if (isDone() || m_animation.joinable())
        return;
    // The animation never waits for the interface thread while the done flag is set, so
    // joining it once the job has ended cannot hang.
    m_animation = std::thread([this] {
        for (int frame = 0;; frame = (frame + 1) % kFrameCount) {
            if (isDone())
                return;
            m_frameShown.store(false);
            QMetaObject::invokeMethod(
                this,
                [this, frame] {
                    showFrame(frame);
                    m_frameShown.store(true);
                    wake();
                },
                Qt::QueuedConnection);
            // Waiting for the queued call keeps frames from piling up in the event queue while the
            // interface thread is busy.
            waitUntil([this] { return m_frameShown.load(); });
            if (isDone())
                return;
            clock().sleepFor(300ms);
        }
    });
}

void BusyWindow::joinHelpers()
{
    if (m_animation.joinable())
        m_animation.join();
}

} // namespace tt

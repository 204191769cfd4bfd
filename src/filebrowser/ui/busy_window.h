#pragma once

#include "filebrowser/ui/transfer_window.h"

#include <QList>
#include <QPixmap>

#include <atomic>
#include <thread>

class QLabel;

namespace tt {

// The window behind a walk or a receiver-side delete: an animation of eight frames, a new
// one every 300 ms (from the Clock) while the job runs, and Cancel.
class BusyWindow : public TransferWindow
{
    Q_OBJECT

public:
    static constexpr int kFrameCount = 8;

    BusyWindow(Prompter& prompter, Clock& clock, QWidget* parent);
    ~BusyWindow() override;

    // The frame shown now, and how many frames were shown since the window opened.
    int frame() const { return m_frame; }
    int framesShown() const { return m_framesShown; }

protected:
    void workerStarted() override;
    void joinHelpers() override;
    void changeEvent(QEvent* event) override;

private:
    void showFrame(int frame);
    void retranslate();

    QLabel* m_picture = nullptr;
    QList<QPixmap> m_frames;
    std::thread m_animation;
    std::atomic<bool> m_frameShown{false};
    int m_frame = -1;
    int m_framesShown = 0;
};

} // namespace tt

#pragma once

#include "base/clock.h"
#include "base/transfer_sink.h"

#include <QDialog>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class QFrame;
class QPushButton;

namespace tt {

class Prompter;

// A modal window without a caption bar that runs one walk, copy run or delete on a worker
// thread and is its TransferSink. The worker starts 500 ms after the window opens; each of
// its requests is applied on the interface thread while the worker waits (a blocking
// queued call); its close request closes the window 500 ms later with OK or Cancel. Escape
// presses Cancel and Enter the focused button; neither closes the window: only the worker
// ends it. The interface thread never waits
// for the worker except to join it after its very last request has arrived.
class TransferWindow : public QDialog, public TransferSink
{
    Q_OBJECT

public:
    using Job = std::function<void(TransferSink&)>;
    using OverwriteAsker = std::function<OverwriteAnswer(const std::string& path)>;

    TransferWindow(Prompter& prompter, Clock& clock, QWidget* parent);
    ~TransferWindow() override;

    // Opens the window, runs the job behind it and returns once it has closed: true when
    // the job asked to close with OK.
    bool run(Job job);

    // The "Overwrite" question; the default shows the OverwriteDialog.
    void setOverwriteAsker(OverwriteAsker asker) { m_askOverwrite = std::move(asker); }
    QPushButton* cancelButton() const { return m_cancel; }

    // TransferSink, called from the worker thread.
    void setRange(ProgressBar bar, int minimum, int maximum) override;
    void setPosition(ProgressBar bar, int position) override;
    void setPercentText(ProgressBar bar, const std::string& text) override;
    void setHeader(const std::string& text) override;
    void setRate(const std::string& text) override;
    void message(const std::string& text) override;
    bool question(const std::string& text) override;
    OverwriteAnswer askOverwrite(const std::string& path) override;
    bool cancelRequested() const override { return m_cancelFlag.load() != 0; }
    void resetCancel() override { m_cancelFlag.store(0); }
    void requestClose(bool ok) override;
    using TransferSink::message;

protected:
    // What the windows show; called on the interface thread.
    virtual void applyRange(ProgressBar, int, int) {}
    virtual void applyPosition(ProgressBar, int) {}
    virtual void applyPercentText(ProgressBar, const QString&) {}
    virtual void applyHeader(const QString&) {}
    virtual void applyRate(const QString&) {}
    // The worker has just started (the busy window starts its animation here).
    virtual void workerStarted() {}

    // Sets the done flag, wakes whoever waits on it.
    void setDone();
    bool isDone() const { return m_done.load(); }
    // Waits until the done flag is set or `ready` holds; used by helper threads that must
    // never block the interface thread.
    void waitUntil(const std::function<bool()>& ready);
    void wake();

    Clock& clock() { return m_clock; }
    void setCancelButton(QPushButton* button);
    // The raised panel filling the window, which has no frame of its own; the windows place
    // their controls on it.
    QFrame* makePanel();

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    virtual void joinHelpers() {}

private:
    // Runs f on the interface thread and waits for it; runs it at once when already there.
    void onInterfaceThread(const std::function<void()>& f);
    void startWorker();
    void finish(bool ok);

    Prompter& m_prompter;
    Clock& m_clock;
    OverwriteAsker m_askOverwrite;
    Job m_job;
    std::thread m_worker;
    std::atomic<int> m_cancelFlag{0};
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_closeRequested{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_finishing = false;
    QPushButton* m_cancel = nullptr;
};

} // namespace tt

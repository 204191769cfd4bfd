#pragma once

#include "base/failure.h"
#include "base/message_table.h"

#include <string>

namespace tt {

enum class ProgressBar { File, Total };

// The overwrite question's radio buttons; the numbers are the run's overwrite mode.
enum class OverwriteChoice { None = -1, AllOverwrite = 0, AllSkip = 1 };

struct OverwriteAnswer
{
    bool yes = false;
    // Read only after "Yes".
    OverwriteChoice choice = OverwriteChoice::None;
};

// What a walk, copy run or delete running on a worker thread asks of its window. The
// window applies each request on the interface thread and the worker waits until it has;
// so the window must never wait on the worker while it serves them.
class TransferSink
{
public:
    virtual ~TransferSink() = default;

    virtual void setRange(ProgressBar bar, int minimum, int maximum) = 0;
    virtual void setPosition(ProgressBar bar, int position) = 0;
    // The percentage label over a bar: "0 %" ... "100 %".
    virtual void setPercentText(ProgressBar bar, const std::string& text) = 0;
    // The line above the bars: "(3/12) name.ts (1.5 GB)".
    virtual void setHeader(const std::string& text) = 0;
    // Speed and time left of the whole run ("11.2 MB/s · 3:05 left"), at most four a second.
    virtual void setRate(const std::string& text) = 0;

    // A message box with OK, owned by the window.
    virtual void message(const std::string& text) = 0;
    // A Yes/No question owned by the window; true for Yes.
    virtual bool question(const std::string& text) = 0;
    // The "Overwrite" window with "Overwrite?", the path, "All overwrite"/"All skip".
    virtual OverwriteAnswer askOverwrite(const std::string& path) = 0;

    // The cancel request flag (an atomic the Cancel button sets); resetCancel clears it
    // after "Cancel?" was answered No.
    virtual bool cancelRequested() const = 0;
    virtual void resetCancel() = 0;

    // The worker's last request: close the window with OK (true) or Cancel, after the
    // window's 500 ms close delay. The worker touches the sink no more afterwards.
    virtual void requestClose(bool ok) = 0;

    void message(Msg m) { message(messageText(m)); }
    void message(const Failure& f) { message(f.text); }
};

// The worker's cancel check: nothing when the flag is clear; otherwise "Cancel?", Yes
// means stop (true), No clears the flag and the work goes on.
inline bool stopRequested(TransferSink& sink)
{
    if (!sink.cancelRequested())
        return false;
    if (sink.question(messageText(Msg::CancelQuestion)))
        return true;
    sink.resetCancel();
    return false;
}

} // namespace tt

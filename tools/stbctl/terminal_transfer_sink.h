#pragma once

#include "base/transfer_sink.h"

#include <string>

namespace tt::stbctl {

// While one lives, the first Ctrl-C asks the running copy to stop as its Cancel button
// would (a partly copied file is removed); a second one ends the program at once.
class InterruptCatcher
{
public:
    InterruptCatcher();
    ~InterruptCatcher();
    InterruptCatcher(const InterruptCatcher&) = delete;
    InterruptCatcher& operator=(const InterruptCatcher&) = delete;

    static bool interrupted();
};

// The transfer window of the command line: messages go to standard error; on a terminal,
// progress is one line on standard error that rewrites itself. Nothing is ever asked: an
// existing target without a preset choice is left alone (the question answers No).
class TerminalTransferSink : public TransferSink
{
public:
    TerminalTransferSink();

    void setRange(ProgressBar, int, int) override {}
    void setPosition(ProgressBar, int) override {}
    void setPercentText(ProgressBar bar, const std::string& text) override;
    void setHeader(const std::string& text) override;
    void setRate(const std::string& text) override;
    void message(const std::string& text) override;
    // The only question a worker asks is "Cancel?", after Ctrl-C: yes.
    bool question(const std::string&) override { return true; }
    OverwriteAnswer askOverwrite(const std::string& path) override;
    bool cancelRequested() const override;
    void resetCancel() override {}
    void requestClose(bool) override;
    using TransferSink::message;

private:
    void redraw();
    void clearLine();

    bool m_terminal;
    bool m_drawn = false;
    std::string m_header;
    std::string m_file;
    std::string m_total;
    std::string m_rate;
};

} // namespace tt::stbctl

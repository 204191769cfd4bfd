#pragma once

#include "base/transfer_sink.h"

#include <string>

namespace tt::stbctl {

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
    bool question(const std::string&) override { return false; }
    OverwriteAnswer askOverwrite(const std::string& path) override;
    bool cancelRequested() const override { return false; }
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

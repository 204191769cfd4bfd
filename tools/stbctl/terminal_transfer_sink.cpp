/*
 * Handles Ctrl-C and draws transfer progress for the command line. InterruptCatcher installs
 * onInterrupt, which sets a process-wide flag that TerminalTransferSink::cancelRequested passes to
 * the running transfer. The sink stores header, file, total and rate texts, and each setter
 * redraws one self-overwriting line on standard error. clearLine erases that line before messages
 * so that text does not mix with progress.
 */
#include "terminal_transfer_sink.h"

#include "platform/console.h"

#include <atomic>
#include <csignal>
#include <cstdio>

namespace tt::stbctl {
namespace {

// This flag is shared between the signal handler and interrupted. It is atomic because the handler
// writes it.
std::atomic<bool> g_interrupted{false};

extern "C" void onInterrupt(int)
{
    g_interrupted = true;
    // Restoring the default action makes a second Ctrl-C end the program at once.
    std::signal(SIGINT, SIG_DFL);
}

} // namespace

InterruptCatcher::InterruptCatcher()
{
    // Cleared so an earlier interruption does not cancel the new transfer.
    g_interrupted = false;
    catchInterrupt(onInterrupt);
}

InterruptCatcher::~InterruptCatcher()
{
    std::signal(SIGINT, SIG_DFL);
}

bool InterruptCatcher::interrupted()
{
    return g_interrupted;
}

bool TerminalTransferSink::cancelRequested() const
{
    return InterruptCatcher::interrupted();
}

TerminalTransferSink::TerminalTransferSink() : m_terminal(isTerminal(stderr)) {}

void TerminalTransferSink::setPercentText(ProgressBar bar, const std::string& text)
{
    (bar == ProgressBar::File ? m_file : m_total) = text;
    redraw();
}

void TerminalTransferSink::setHeader(const std::string& text)
{
    m_header = text;
    // A new header starts a new file, so its percentage restarts at "0 %".
    m_file = "0 %";
    redraw();
}

void TerminalTransferSink::setRate(const std::string& text)
{
    m_rate = text;
    redraw();
}

void TerminalTransferSink::message(const std::string& text)
{
    clearLine();
    std::fprintf(stderr, "%s\n", text.c_str());
}

OverwriteAnswer TerminalTransferSink::askOverwrite(const std::string& path)
{
    clearLine();
    // No one to ask: the target stays as it is, which counts as not done.
    std::fprintf(stderr, "%s\n\n%s\n(not replaced: use --overwrite or --skip)\n",
                 messageText(Msg::OverwriteFile).c_str(), path.c_str());
    return {};
}

void TerminalTransferSink::requestClose(bool)
{
    clearLine();
}

void TerminalTransferSink::redraw()
{
    // Progress is drawn only on a terminal, and only once a header exists.
    if (!m_terminal || m_header.empty())
        return;
    std::fprintf(stderr, "\r%s  file %s  total %s  %s\x1b[K", m_header.c_str(), m_file.c_str(),
                 m_total.empty() ? "0 %" : m_total.c_str(), m_rate.c_str());
    std::fflush(stderr);
    // Recorded so clearLine erases only a line that was actually drawn.
    m_drawn = true;
}

void TerminalTransferSink::clearLine()
{
    if (!m_drawn)
        return;
    std::fprintf(stderr, "\r\x1b[K");
    std::fflush(stderr);
    m_drawn = false;
}

} // namespace tt::stbctl

/*
 * ScriptedTransferSink records everything a transfer shows, under one mutex, because the transfer
 * may call from a thread other than the test's. Headers, messages, questions, overwrite prompts
 * and closes also go into one ordered event log. Questions and overwrite prompts are answered from
 * queues. setPosition can raise cancel after a set number of file positions, so a test can stop a
 * transfer partway.
 */
#include "support/scripted_transfer_sink.h"

namespace tt::test {
namespace {

// File maps to 0 and every other bar to 1.
int index(ProgressBar bar)
{
    return bar == ProgressBar::File ? 0 : 1;
}

} // namespace

// The caller must hold m_mutex; every caller here does.
void ScriptedTransferSink::record(std::string text)
{
    m_events.push_back(std::move(text));
}

void ScriptedTransferSink::setRange(ProgressBar, int, int) {}

void ScriptedTransferSink::setPosition(ProgressBar bar, int position)
{
    // The callback runs before the lock is taken, so it can call the sink's locked members without
    // deadlocking on the non-recursive mutex.
    if (bar == ProgressBar::File && onFilePosition)
        onFilePosition(position);
    std::lock_guard lock(m_mutex);
    m_positions[index(bar)].push_back(position);
    // The comparison is ==, so cancel is set once. With a limit of 3, the third file position sets
    // it.
    if (bar == ProgressBar::File && cancelAfterFilePositions > 0 &&
        static_cast<int>(m_positions[0].size()) == cancelAfterFilePositions)
        cancel = true;
}

void ScriptedTransferSink::setPercentText(ProgressBar bar, const std::string& text)
{
    std::lock_guard lock(m_mutex);
    m_texts[index(bar)].push_back(text);
}

void ScriptedTransferSink::setHeader(const std::string& text)
{
    std::lock_guard lock(m_mutex);
    m_headers.push_back(text);
    record("header: " + text);
}

void ScriptedTransferSink::setRate(const std::string& text)
{
    std::lock_guard lock(m_mutex);
    m_rates.push_back(text);
}

void ScriptedTransferSink::message(const std::string& text)
{
    std::lock_guard lock(m_mutex);
    m_messages.push_back(text);
    record("message: " + text);
}

bool ScriptedTransferSink::question(const std::string& text)
{
    std::lock_guard lock(m_mutex);
    record("question: " + text);
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

OverwriteAnswer ScriptedTransferSink::askOverwrite(const std::string& path)
{
    std::lock_guard lock(m_mutex);
    record("overwrite: " + path);
    // No scripted answer gives a value-initialized OverwriteAnswer.
    if (overwriteAnswers.empty())
        return {};
    const auto answer = overwriteAnswers.front();
    overwriteAnswers.pop_front();
    return answer;
}

void ScriptedTransferSink::requestClose(bool ok)
{
    std::lock_guard lock(m_mutex);
    ++m_closes;
    // Only the last close's outcome is kept; closeCount shows how many there were.
    m_closedOk = ok;
    record(ok ? "close: ok" : "close: cancel");
}

std::vector<std::string> ScriptedTransferSink::events() const
{
    std::lock_guard lock(m_mutex);
    return m_events;
}

std::vector<std::string> ScriptedTransferSink::messages() const
{
    std::lock_guard lock(m_mutex);
    return m_messages;
}

std::vector<std::string> ScriptedTransferSink::headers() const
{
    std::lock_guard lock(m_mutex);
    return m_headers;
}

std::vector<int> ScriptedTransferSink::positions(ProgressBar bar) const
{
    std::lock_guard lock(m_mutex);
    return m_positions[index(bar)];
}

std::vector<std::string> ScriptedTransferSink::percentTexts(ProgressBar bar) const
{
    std::lock_guard lock(m_mutex);
    return m_texts[index(bar)];
}

std::vector<std::string> ScriptedTransferSink::rates() const
{
    std::lock_guard lock(m_mutex);
    return m_rates;
}

int ScriptedTransferSink::closeCount() const
{
    std::lock_guard lock(m_mutex);
    return m_closes;
}

bool ScriptedTransferSink::closedOk() const
{
    std::lock_guard lock(m_mutex);
    return m_closedOk;
}

} // namespace tt::test

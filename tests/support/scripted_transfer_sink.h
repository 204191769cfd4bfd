#pragma once

#include "base/transfer_sink.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace tt::test {

// Records every request as a line of text, in order, and answers from scripts. An
// unscripted question answers No and an unscripted overwrite question answers No, so a
// worker never blocks. Safe to use from a worker thread.
class ScriptedTransferSink : public TransferSink
{
public:
    void setRange(ProgressBar bar, int minimum, int maximum) override;
    void setPosition(ProgressBar bar, int position) override;
    void setPercentText(ProgressBar bar, const std::string& text) override;
    void setHeader(const std::string& text) override;
    void setRate(const std::string& text) override;
    void message(const std::string& text) override;
    bool question(const std::string& text) override;
    OverwriteAnswer askOverwrite(const std::string& path) override;
    bool cancelRequested() const override { return cancel.load(); }
    void resetCancel() override { cancel = false; }
    void requestClose(bool ok) override;
    using TransferSink::message;

    // Scripts.
    std::deque<bool> answers;
    std::deque<OverwriteAnswer> overwriteAnswers;
    std::atomic<bool> cancel{false};
    // Sets the cancel flag once this many file positions (setPosition on the file bar)
    // were reported; 0 never.
    int cancelAfterFilePositions = 0;
    // Called with each file position as it is reported (on the worker's thread).
    std::function<void(int)> onFilePosition;

    // Everything shown: "message: …", "question: …", "overwrite: …", "header: …",
    // "close: ok"/"close: cancel" (bars, labels and rate are kept apart below).
    std::vector<std::string> events() const;
    // The texts of message boxes only.
    std::vector<std::string> messages() const;
    std::vector<std::string> headers() const;
    // Every position of a bar, in order, and every label text of it.
    std::vector<int> positions(ProgressBar bar) const;
    std::vector<std::string> percentTexts(ProgressBar bar) const;
    std::vector<std::string> rates() const;
    int closeCount() const;
    bool closedOk() const;

private:
    void record(std::string text);

    mutable std::mutex m_mutex;
    std::vector<std::string> m_events;
    std::vector<std::string> m_messages;
    std::vector<std::string> m_headers;
    std::vector<int> m_positions[2];
    std::vector<std::string> m_texts[2];
    std::vector<std::string> m_rates;
    int m_closes = 0;
    bool m_closedOk = false;
};

} // namespace tt::test

#pragma once

#include "base/failure.h"
#include "base/transfer_sink.h"

#include <functional>
#include <optional>
#include <string>

namespace tt {

// A worker's cancel: the "Cancel?" question once the cancel button was pressed, asked
// between steps and (through a connection's interruption) while a receive waits. Once the
// user confirmed it, the failure the abandoned receive leads to is not shown.
class CancelWatch
{
public:
    explicit CancelWatch(TransferSink& sink) : m_sink(sink) {}

    // True once the cancel was confirmed.
    bool stop()
    {
        if (!m_cancelled && stopRequested(m_sink))
            m_cancelled = true;
        return m_cancelled;
    }
    bool cancelled() const { return m_cancelled; }
    // For ReceiverConnection::setInterruption.
    std::function<bool()> check()
    {
        return [this] { return stop(); };
    }

    // The text to show for a failure: none after a confirmed cancel.
    std::optional<std::string> unlessCancelled(std::optional<std::string> text) const
    {
        return m_cancelled ? std::nullopt : std::move(text);
    }
    MaybeFailure unlessCancelled(MaybeFailure failure) const
    {
        return m_cancelled ? std::nullopt : std::move(failure);
    }

private:
    TransferSink& m_sink;
    bool m_cancelled = false;
};

} // namespace tt

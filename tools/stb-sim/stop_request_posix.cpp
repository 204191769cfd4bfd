#include "stop_request.h"

#include <csignal>
#include <pthread.h>

namespace tt::sim {

namespace {

sigset_t stopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

} // namespace

void catchStopRequests()
{
    // The serving thread inherits the blocked signals, so only sigwait below sees them.
    const auto signals = stopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void waitForStopRequest()
{
    const auto signals = stopSignals();
    int signal = 0;
    sigwait(&signals, &signal);
}

} // namespace tt::sim

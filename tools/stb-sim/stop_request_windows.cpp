#include "stop_request.h"

#include <windows.h>

namespace tt::sim {

namespace {

HANDLE stopEvent()
{
    static const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    return event;
}

// Runs on a thread of its own; the process ends once main returns.
BOOL WINAPI onConsoleEvent(DWORD)
{
    SetEvent(stopEvent());
    return TRUE;
}

} // namespace

void catchStopRequests()
{
    stopEvent();
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

void waitForStopRequest()
{
    WaitForSingleObject(stopEvent(), INFINITE);
}

} // namespace tt::sim

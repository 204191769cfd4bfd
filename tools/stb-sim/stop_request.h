#pragma once

namespace tt::sim {

// Ctrl+C and termination requests for the stb-sim program. Called before any thread starts,
// so that only waitForStopRequest() sees them.
void catchStopRequests();
// Returns once a stop was requested.
void waitForStopRequest();

} // namespace tt::sim

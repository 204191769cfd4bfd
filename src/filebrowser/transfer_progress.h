#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace tt {

class Clock;
class TransferSink;

// Integer percentage of done in total, truncated; 0 while the total is 0 or less, never
// above 100.
int percentOf(std::int64_t done, std::int64_t total);

// "11.2 MB/s · 3:05 left" from bytes moved in an elapsed time and the bytes still to go;
// empty while nothing can be said yet.
std::string rateText(std::int64_t moved, std::chrono::milliseconds elapsed, std::int64_t left);

// The bars, labels, header line and rate of one copy run. Bars and labels move only
// forward and are touched only when their integer percentage rises; the rate line is
// refreshed at most four times a second, and stays blank while a file under 1 MiB moves
// (too short to measure) and while the run is paused.
class TransferProgress
{
public:
    TransferProgress(TransferSink& sink, Clock& clock, std::int64_t totalBytes, int fileCount);

    // Both bars 0..100, the total bar at 0.
    void start();
    // Header "(%d/%d) %s (%s)", the file bar back to 0, then the total percentage.
    void beginFile(const std::string& name, std::int64_t listedSize);
    // transferred of size bytes of the current file have moved.
    void update(std::int64_t transferred, std::int64_t size);
    // The current file is over: its bytes (or its listed size when skipped) count as done.
    void endFile(std::int64_t bytes, bool arrived);
    // The run succeeded: the total shows 100 %.
    void finish();
    // A question is open or the run waits: the rate line goes blank, and the time until
    // resume() does not count for the rate.
    void pause();
    void resume();

private:
    void showTotal(std::int64_t current);
    void showRate(std::int64_t current, bool force);
    void clearRate();

    TransferSink& m_sink;
    Clock& m_clock;
    std::int64_t m_total;
    int m_fileCount;
    int m_fileIndex = 0;
    std::int64_t m_done = 0;
    std::int64_t m_moved = 0; // bytes that really travelled, for the rate
    int m_filePercent = 0;
    int m_totalPercent = 0;
    std::chrono::steady_clock::time_point m_started;
    std::chrono::steady_clock::time_point m_lastRate;
    std::chrono::steady_clock::time_point m_pausedAt;
    bool m_paused = false;
    bool m_smallFile = false;
    bool m_rateShown = false;
};

} // namespace tt

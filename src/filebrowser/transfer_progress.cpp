/*
 * Drives the progress bars, header and rate line of a copy through a TransferSink, timed by a
 * Clock. The caller calls start once, then beginFile, any updates and endFile for each file, and
 * finish on success; pause and resume may come in between. m_done counts finished bytes for the
 * total bar, skipped files' sizes included, while m_moved counts only bytes that arrived, so skips
 * do not inflate the rate. Percentages only rise, so the sink is touched only when a bar gains a
 * whole percent.
 */
#include "filebrowser/transfer_progress.h"

#include "base/clock.h"
#include "base/conversions.h"
#include "base/message_format.h"
#include "base/transfer_sink.h"
#include "filebrowser/size_text.h"

#include <limits>

namespace tt {
namespace {

constexpr std::chrono::milliseconds kRateInterval{250};
// Files smaller than this move too fast for a rate worth showing.
constexpr std::int64_t kSmallestRatedFile = std::int64_t{1} << 20;

std::string percentText(int percent)
{
    return std::to_string(percent) + " %";
}

// Caps the sum at the int64 maximum, so huge listed sizes cannot wrap the done count.
std::int64_t saturatingSum(std::int64_t a, std::int64_t b)
{
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    return b > kMax - a ? kMax : a + b;
}

} // namespace

int percentOf(std::int64_t done, std::int64_t total)
{
    if (total <= 0 || done <= 0)
        return 0;
    if (done >= total)
        return 100;
    // done * 100 fits in int64 only up to max / 100. Beyond that, total is divided by 100 first,
    // trading a little precision for no overflow.
    if (done <= std::numeric_limits<std::int64_t>::max() / 100)
        return static_cast<int>(done * 100 / total);
    return static_cast<int>(done / (total / 100));
}

std::string rateText(std::int64_t moved, std::chrono::milliseconds elapsed, std::int64_t left)
{
    if (moved <= 0 || elapsed.count() <= 0)
        return {};
    // Bytes per second; shown in MiB/s, so 12 MiB moved in 1000 ms reads "12.0".
    const double perSecond =
        static_cast<double>(moved) * 1000.0 / static_cast<double>(elapsed.count());
    const double seconds = left > 0 ? static_cast<double>(left) / perSecond : 0.0;
    // Rounded to whole seconds: 3725.4 s shows as 1:02:05 and 185 s as 3:05.
    const auto whole = static_cast<long long>(seconds + 0.5);
    const std::string timeLeft =
        whole >= 3600 ? format("%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60)
                      : format("%lld:%02lld", whole / 60, whole % 60);
    return fillFormat(kTransferRateFormat,
                      {format("%.1f", perSecond / (1024.0 * 1024.0)), timeLeft});
}

TransferProgress::TransferProgress(TransferSink& sink, Clock& clock, std::int64_t totalBytes,
                                   int fileCount)
    : m_sink(sink), m_clock(clock), m_total(totalBytes), m_fileCount(fileCount)
{
}

void TransferProgress::start()
{
    // Both rate timers start now, so the first rate appears only after kRateInterval.
    m_started = m_lastRate = m_clock.now();
    m_sink.setRange(ProgressBar::File, 0, 100);
    m_sink.setRange(ProgressBar::Total, 0, 100);
    m_sink.setPosition(ProgressBar::Total, 0);
}

void TransferProgress::beginFile(const std::string& name, std::int64_t listedSize)
{
    ++m_fileIndex;
    std::string header = format("(%d/%d) ", m_fileIndex, m_fileCount);
    header.append(name).append(" (");
    header.append(sizeTextOneDecimal(static_cast<double>(listedSize))).append(")");
    m_sink.setHeader(header);
    m_filePercent = 0;
    // A file under 1 MiB blanks the rate line; a later large file fills it again at an update
    // after the interval.
    m_smallFile = listedSize < kSmallestRatedFile;
    if (m_smallFile)
        clearRate();
    m_sink.setPosition(ProgressBar::File, 0);
    m_sink.setPercentText(ProgressBar::File, percentText(0));
    showTotal(0);
}

void TransferProgress::update(std::int64_t transferred, std::int64_t size)
{
    // A file of size 0 shows 0 until it is over.
    const int percent = transferred < size ? percentOf(transferred, size) : (size > 0 ? 100 : 0);
    if (percent > m_filePercent) {
        m_filePercent = percent;
        m_sink.setPosition(ProgressBar::File, percent);
        m_sink.setPercentText(ProgressBar::File, percentText(percent));
        // The total bar moves only when the file percent rose, which keeps sink calls to about a
        // hundred per file.
        showTotal(transferred);
    }
    showRate(transferred, false);
}

void TransferProgress::endFile(std::int64_t bytes, bool arrived)
{
    if (arrived) {
        // Only arrived bytes feed the rate; a skipped file still adds to m_done below, so the
        // total bar can reach its end.
        m_moved += bytes;
        if (m_filePercent < 100) {
            m_filePercent = 100;
            m_sink.setPosition(ProgressBar::File, 100);
            m_sink.setPercentText(ProgressBar::File, percentText(100));
        }
    }
    if (bytes > 0)
        m_done = saturatingSum(m_done, bytes);
    // current is 0 because this file's bytes are already in m_done.
    showTotal(0);
}

void TransferProgress::finish()
{
    // Forced, so a run of small files or an unfinished interval still gets a final rate, unless
    // the run is paused.
    showRate(0, true);
    if (m_totalPercent < 100) {
        m_totalPercent = 100;
        m_sink.setPosition(ProgressBar::Total, 100);
        m_sink.setPercentText(ProgressBar::Total, percentText(100));
    }
}

void TransferProgress::showTotal(std::int64_t current)
{
    const int percent = percentOf(saturatingSum(m_done, current), m_total);
    if (percent > m_totalPercent) {
        m_totalPercent = percent;
        m_sink.setPosition(ProgressBar::Total, percent);
        m_sink.setPercentText(ProgressBar::Total, percentText(percent));
    }
}

void TransferProgress::pause()
{
    if (m_paused)
        return;
    m_paused = true;
    m_pausedAt = m_clock.now();
    clearRate();
}

void TransferProgress::resume()
{
    if (!m_paused)
        return;
    m_paused = false;
    // The pause is left out of the rate's elapsed time.
    const auto paused = m_clock.now() - m_pausedAt;
    // Moving both time points forward by the pause length keeps the pause out of the elapsed time:
    // a 10 s run with a 4 s pause counts as 6 s.
    m_started += paused;
    m_lastRate += paused;
}

void TransferProgress::clearRate()
{
    if (m_rateShown)
        m_sink.setRate(std::string());
    m_rateShown = false;
}

void TransferProgress::showRate(std::int64_t current, bool force)
{
    if (m_paused || (m_smallFile && !force))
        return;
    const auto now = m_clock.now();
    if (!force && now - m_lastRate < kRateInterval)
        return;
    m_lastRate = now;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_started);
    // Bytes left are the total minus finished and in-flight bytes; when none are left, rateText
    // gives "0:00".
    const auto text = rateText(saturatingSum(m_moved, current), elapsed,
                               m_total - saturatingSum(m_done, current));
    if (!text.empty()) {
        m_sink.setRate(text);
        m_rateShown = true;
    }
}

} // namespace tt

#include "filebrowser/copy_runs.h"
#include "filebrowser/transfer_progress.h"
#include "support/fake_clock.h"
#include "support/scripted_transfer_sink.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

using namespace std::chrono_literals;
using test::FakeClock;
using test::ScriptedTransferSink;

constexpr std::int64_t kMiB = std::int64_t{1} << 20;

TEST(TransferProgress, RateStaysBlankForSmallFilesAndWhilePaused)
{
    ScriptedTransferSink sink;
    FakeClock clock;
    TransferProgress progress(sink, clock, 2 * 10 * kMiB + 1000, 3);
    progress.start();

    // A file under 1 MiB: no rate, however long it takes.
    progress.beginFile("small.txt", 1000);
    clock.sleepFor(1s);
    progress.update(500, 1000);
    progress.endFile(1000, true);
    EXPECT_EQ(sink.rates(), std::vector<std::string>{});

    // A large one: the rate shows, goes blank while a question is open, and the time the
    // question took does not lower it.
    progress.beginFile("big.ts", 10 * kMiB);
    clock.sleepFor(1s);
    progress.update(2 * kMiB, 10 * kMiB);
    ASSERT_EQ(sink.rates().size(), 1u);
    progress.pause();
    EXPECT_EQ(sink.rates().back(), "");
    clock.sleepFor(30s);
    progress.update(2 * kMiB, 10 * kMiB);
    EXPECT_EQ(sink.rates().back(), "");
    progress.resume();
    clock.sleepFor(1s);
    progress.update(4 * kMiB, 10 * kMiB);
    // 4 MiB and the small file's 1000 bytes in 3 s of transfer, not 33.
    EXPECT_EQ(sink.rates().back().rfind("1.3 MB/s", 0), 0u) << sink.rates().back();

    // The next small file blanks the rate again.
    progress.endFile(10 * kMiB, true);
    progress.beginFile("small2.txt", 10);
    EXPECT_EQ(sink.rates().back(), "");
}

TEST(CopySummary, ListsUpToTwentyFilesThenHowManyMore)
{
    EXPECT_EQ(notCopiedText({}), "");
    EXPECT_EQ(notCopiedText({"a.ts: skipped"}),
              "Files not copied!\n\n1 file was not copied:\na.ts: skipped");
    std::vector<std::string> many;
    for (int i = 1; i <= 25; ++i)
        many.push_back("f" + std::to_string(i) + ".ts: failed");
    const std::string text = notCopiedText(many);
    EXPECT_EQ(text.rfind("Files not copied!\n\n25 files were not copied:\nf1.ts: failed\n", 0), 0u);
    EXPECT_NE(text.find("\nf20.ts: failed\nand 5 more"), std::string::npos) << text;
    EXPECT_EQ(text.find("f21.ts"), std::string::npos);
}

} // namespace
} // namespace tt

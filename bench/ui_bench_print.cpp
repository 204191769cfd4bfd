#include "app/channel_list_export.h"
#include "app/main_window_model.h"
#include "app/ui/channel_list_pages.h"
#include "channeldb/channel.h"
#include "channeldb/record_table.h"
#include "sample_db/sample_database.h"
#include "support/test_paths.h"
#include "support/ui/qt_benchmark_main.h"

#include <QPrintPreviewWidget>
#include <QPrinter>

#include <benchmark/benchmark.h>

namespace {

// "SAT - All" of the full sample with every channel a TV channel: 9999 rows, a lock on
// every thirteenth.
tt::ChannelListTable list9999()
{
    tt::ChannelImages images = tt::makeSampleDatabase(5, true);
    const auto channels = tt::channelTable(images.chdata);
    for (int p = 0; p < channels.count(); ++p) {
        channels[p].setServiceType(p % 5 == 0 ? tt::kServiceHd : tt::kServiceSd);
        channels[p].setLock(p % 13 == 0 ? 1 : 0);
    }
    const tt::test::TempDir folder;
    tt::MainWindowModel model(folder.str());
    model.images() = images;
    model.showMode(tt::kModeTv);
    return tt::shownChannelList(model);
}

// Pages painted as the print preview asks for them; `pages` 1 is the first page alone
// (the print range the preview's printer is given), 0 every page.
void previewPages(benchmark::State& state, int pages)
{
    const tt::ChannelListTable table = list9999();
    if (table.rows.size() != 9999)
        state.SkipWithError("the list does not have 9999 rows");
    QPrinter printer(QPrinter::HighResolution);
    if (pages > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(1, pages);
    }
    QPrintPreviewWidget preview(&printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested,
                     [&table](QPrinter* target) { tt::printChannelList(table, *target); });
    for (auto _ : state)
        preview.updatePreview();
    state.counters["pages"] = preview.pageCount();
}

void BM_PrintPreviewFirstPage9999(benchmark::State& state)
{
    previewPages(state, 1);
}
BENCHMARK(BM_PrintPreviewFirstPage9999)->Unit(benchmark::kMillisecond);

void BM_PrintPreviewAllPages9999(benchmark::State& state)
{
    previewPages(state, 0);
}
BENCHMARK(BM_PrintPreviewAllPages9999)->Unit(benchmark::kMillisecond);

// Every page printed to a PDF file, as the print dialog's printer does.
void BM_PrintAllPagesToPdf9999(benchmark::State& state)
{
    const tt::ChannelListTable table = list9999();
    const tt::test::TempDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(folder.file("list.pdf")));
    for (auto _ : state)
        tt::printChannelList(table, printer);
    state.counters["pages"] = tt::ChannelListPages(table, printer).pageCount();
}
BENCHMARK(BM_PrintAllPagesToPdf9999)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tt::test::runQtBenchmarks(argc, argv);
}

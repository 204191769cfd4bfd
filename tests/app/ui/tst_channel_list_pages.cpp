/*
 * Tests the paged printing of a channel list table. Each page is painted onto a recording device,
 * and the test checks the title, headings, every row's cells and the page number in order. It also
 * prints page ranges through a print preview, and builds the table's lock column from a main
 * window model. The recording device reports the printer's resolution, so the painted texts and
 * their vertical positions can be read back one page at a time.
 */
#include "app/channel_list_export.h"
#include "app/main_window_model.h"
#include "app/ui/channel_list_pages.h"
#include "channeldb/channel.h"
#include "channeldb/record_table.h"
#include "sample_db/sample_database.h"
#include "support/test_paths.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTest>

#include <climits>
#include <tuple>
#include <vector>

namespace {

// Keeps the texts a page paints, in order, with where they start.
class TextRecorder : public QPaintEngine
{
public:
    // Declaring every feature keeps QPainter from emulating any of them, so text reaches
    // drawTextItem as whole items.
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    // Records each text item with the y of the point it is drawn at, one entry per call, so texts
    // and tops stay index-aligned.
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        texts.push_back(item.text());
        tops.push_back(at.y());
    }
    Type type() const override { return QPaintEngine::User; }

    QStringList texts;
    std::vector<qreal> tops;
};

// A page at the printer's resolution whose painter records the texts.
class RecordingPage : public QPaintDevice
{
public:
    explicit RecordingPage(int dpi) : m_dpi(dpi) {}
    // paintEngine is const but must hand out a writable engine, hence the mutable member; each
    // page owns its recorder, so one page's texts never mix with another's.
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const TextRecorder& recorder() const { return m_engine; }

protected:
    // Reports the printer's resolution together with a very large page, so no painted text is
    // clipped.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmWidth:
        case PdmHeight:
            return 100000;
        case PdmWidthMM:
        case PdmHeightMM:
            // Millimetres from 100000 pixels at m_dpi: 100000 / dpi inches times 25.4. At 1200 dpi
            // this is 25400000 / 12000 = 2116 after integer division.
            return 100000 * 254 / (10 * m_dpi);
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    int m_dpi;
    mutable TextRecorder m_engine;
};

// The six column headings, in the order each page must paint them.
QStringList headings()
{
    return {"No.", "Name", "Type", "Satellite", "Transponder", "Lock"};
}

} // namespace

class TestChannelListPages : public QObject
{
    Q_OBJECT

private slots:
    void everyRowIsPrintedOnceInOrderUnderTheHeadings();
    void aRangeOfPagesPrintsThoseAlone();
    void theLockColumnNamesOnlyLockedChannels();
};

void TestChannelListPages::everyRowIsPrintedOnceInOrderUnderTheHeadings()
{
    tt::ChannelListTable table;
    table.title = "SAT - All";
    // Every third row from 0 is HDTV and the rest SDTV, and every seventh from 0 carries a lock.
    // So row 0 is a locked HDTV row and row 1 an unlocked SDTV one.
    for (int r = 0; r < 230; ++r) {
        table.rows.push_back({r + 1, "Channel " + std::to_string(r), r % 3 ? "SDTV" : "HDTV",
                              "Astra 19.2E", std::to_string(10700 + r) + "/22000/V",
                              r % 7 == 0 ? "Lock" : ""});
    }
    // Too wide for any page: cut short with an ellipsis.
    table.rows[5].name = std::string(400, 'W');

    QPrinter printer(QPrinter::HighResolution);
    const tt::ChannelListPages pages(table, printer);
    QVERIFY(pages.pageCount() > 2);
    QCOMPARE(pages.firstRow(0), 0);
    QCOMPARE(pages.endRow(pages.pageCount() - 1), 230);
    const QRectF paper = printer.pageLayout().paintRectPixels(printer.resolution());
    // Starting at 1 and comparing with width + 1 amounts to requiring the column widths to sum to
    // no more than the printable width.
    qreal tableWidth = 1;
    for (int c = 0; c < tt::ChannelListPages::kColumns; ++c)
        tableWidth += pages.columnWidth(c);
    QVERIFY(tableWidth <= paper.width() + 1);

    QStringList cells;
    for (int page = 0; page < pages.pageCount(); ++page) {
        // Each page ends where the next begins and the last ends at row 230, so the pages cover
        // every row without gap or overlap.
        QCOMPARE(pages.endRow(page), page + 1 < pages.pageCount() ? pages.firstRow(page + 1) : 230);
        RecordingPage device(printer.resolution());
        {
            QPainter painter(&device);
            pages.paintPage(painter, page);
        }
        QStringList texts = device.recorder().texts;
        const std::vector<qreal>& tops = device.recorder().tops;
        // The title heads the first page alone; the headings every page; the number ends it.
        if (page == 0)
            QCOMPARE(texts.takeFirst(), QString("SAT - All"));
        QCOMPARE(texts.mid(0, 6), headings());
        QCOMPARE(texts.takeLast(), QString::number(page + 1));
        // Every text must start within the printable height.
        for (const qreal top : tops)
            QVERIFY(top >= 0 && top <= paper.height());
        // What remains after the title, headings and page number is the page's cells in painting
        // order; appended across pages, they must equal the whole table's cells.
        cells << texts.mid(6);
    }

    // Independently: the rows' cells in order, a lock only where there is one.
    QStringList expected;
    const QFontMetricsF metrics(QApplication::font(), &printer);
    for (const auto& row : table.rows) {
        expected << QString::number(row.number);
        // A name over 100 characters is expected to be elided; the empty string marks that cell
        // for the check below.
        expected << (row.name.size() > 100 ? QString() : QString::fromStdString(row.name));
        expected << QString::fromStdString(row.type) << QString::fromStdString(row.satellite)
                 << QString::fromStdString(row.transponder);
        // An unlocked row paints no lock text, so it adds five cells while a locked row adds six.
        if (!row.lock.empty())
            expected << "Lock";
    }
    QCOMPARE(cells.size(), expected.size());
    for (int i = 0; i < cells.size(); ++i) {
        if (expected[i].isEmpty()) {
            // The 400-W name must begin with W's, end with the ellipsis character and fit the name
            // column.
            QVERIFY2(cells[i].startsWith("WWW") && cells[i].endsWith(QChar(0x2026)),
                     qPrintable(cells[i]));
            QVERIFY(metrics.horizontalAdvance(cells[i]) <= pages.columnWidth(1));
            continue;
        }
        QCOMPARE(cells[i], expected[i]);
    }
}

void TestChannelListPages::aRangeOfPagesPrintsThoseAlone()
{
    tt::ChannelListTable table;
    table.title = "FTA - All";
    // 400 rows of the same shape, enough for more than four pages.
    for (int r = 0; r < 400; ++r)
        table.rows.push_back(
            {r + 1, "N" + std::to_string(r), "SDTV", "Hotbird", "11000/27500/H", ""});
    QPrinter printer(QPrinter::HighResolution);
    const int all = tt::ChannelListPages(table, printer).pageCount();
    QVERIFY(all > 4);

    // Each case gives the range set on the printer and the pages the preview must show. 0 means
    // all pages, 2 to 3 gives two, and a range starting at the last page and running past the end
    // gives only that one.
    for (const auto& [from, to, count] :
         {std::tuple{0, 0, all}, std::tuple{2, 3, 2}, std::tuple{all, all + 5, 1}}) {
        if (from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(from, to);
        } else {
            printer.setPrintRange(QPrinter::AllPages);
        }
        // The preview repaints through printChannelList into its printer, so its page count is the
        // number of pages printed for the range.
        QPrintPreviewWidget preview(&printer);
        connect(&preview, &QPrintPreviewWidget::paintRequested,
                [&table](QPrinter* target) { tt::printChannelList(table, *target); });
        preview.updatePreview();
        QCOMPARE(preview.pageCount(), count);
    }
}

void TestChannelListPages::theLockColumnNamesOnlyLockedChannels()
{
    tt::ChannelImages images = tt::makeSampleDatabase(3);
    const auto channels = tt::channelTable(images.chdata);
    // Locks each position p with p % 4 == 1, that is 1, 5, 9 and so on.
    for (int p = 0; p < channels.count(); ++p)
        channels[p].setLock(p % 4 == 1 ? 1 : 0);
    const tt::test::TempDir folder;
    tt::MainWindowModel model(folder.str());
    model.images() = images;
    model.showMode(tt::kModeTv);
    // One table row for each channel row the model shows in TV mode, where row r matches
    // channelView()[r].
    const tt::ChannelListTable table = tt::shownChannelList(model);
    QCOMPARE(static_cast<int>(table.rows.size()), model.channelRowCount());
    int locked = 0;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const int position = model.channelView()[r].position;
        const bool isLocked = position % 4 == 1;
        locked += isLocked;
        QCOMPARE(QString::fromStdString(table.rows[r].lock), QString(isLocked ? "Lock" : ""));
    }
    // Both locked and unlocked rows must occur, so both outcomes of the lock column are exercised.
    QVERIFY(locked > 0);
    QVERIFY(locked < static_cast<int>(table.rows.size()));
}

QTEST_MAIN(TestChannelListPages)
#include "tst_channel_list_pages.moc"

/*
 * Lays out a channel list table for printing and paints it page by page. The constructor turns the
 * rows into strings, fixes the fonts and sizes in device pixels, measures every column, narrows
 * the name column if the table is too wide and splits the rows into pages. paintPage() then draws
 * one page from that state, and printChannelList() drives it over the selected page range. Widths
 * and heights are in the device's logical pixels and are rounded up.
 */
#include "app/ui/channel_list_pages.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace tt {

namespace {

// The printed column headings, in the user's language when printed.
constexpr std::array<const char*, ChannelListPages::kColumns> kHeadings = {
    //: Column heading: the channel's number.
    QT_TRANSLATE_NOOP("ChannelListPages", "No."), QT_TRANSLATE_NOOP("ChannelListPages", "Name"),
    //: Column heading: TV or radio, SD or HD.
    QT_TRANSLATE_NOOP("ChannelListPages", "Type"),
    QT_TRANSLATE_NOOP("ChannelListPages", "Satellite"),
    QT_TRANSLATE_NOOP("ChannelListPages", "Transponder"),
    //: Column heading (noun): the channel's parental lock.
    QT_TRANSLATE_NOOP("ChannelListPages", "Lock")};

// Translated on each call, so a printout follows the language active when it is made.
QString headingText(int column)
{
    return QCoreApplication::translate("ChannelListPages",
                                       kHeadings[static_cast<std::size_t>(column)]);
}
// Position of the name in kHeadings and in each row; it is the only column that is ever narrowed.
constexpr int kNameColumn = 1;
// Sizes as a web page gives them: 3 px of padding, 1 px rules, at 96 px an inch.
constexpr qreal kCssPixelsPerInch = 96;
constexpr qreal kPaddingPixels = 3;
constexpr qreal kTitleScale = 2;
// Used when the application font has no point size, as with a font sized in pixels.
constexpr qreal kFallbackPointSize = 9;

// The widest advance of the texts; each distinct text is measured once.
qreal widest(const QFontMetricsF& metrics,
             const std::vector<std::array<QString, ChannelListPages::kColumns>>& rows, int column,
             std::vector<qreal>* each = nullptr)
{
    // Caching by text means a value repeated over many rows, such as a satellite name, is measured
    // once. When each is given, it receives one width per row in row order.
    QHash<QString, qreal> measured;
    qreal most = 0;
    if (each)
        each->reserve(rows.size());
    for (const auto& row : rows) {
        const QString& text = row[static_cast<std::size_t>(column)];
        auto found = measured.constFind(text);
        if (found == measured.constEnd())
            found = measured.insert(text, metrics.horizontalAdvance(text));
        most = std::max(most, *found);
        if (each)
            each->push_back(*found);
    }
    return most;
}

} // namespace

ChannelListPages::ChannelListPages(const ChannelListTable& table, QPagedPaintDevice& device)
    : m_title(QString::fromStdString(table.title)), m_font(QApplication::font())
{
    m_rows.reserve(table.rows.size());
    for (const ChannelListRow& row : table.rows) {
        m_rows.push_back({QString::number(row.number), QString::fromStdString(row.name),
                          QString::fromStdString(row.type), QString::fromStdString(row.satellite),
                          QString::fromStdString(row.transponder),
                          QString::fromStdString(row.lock)});
    }
    // A font sized in pixels would shrink to the printer's dots.
    if (m_font.pointSizeF() <= 0)
        m_font.setPointSizeF(kFallbackPointSize);
    m_headerFont = m_font;
    m_headerFont.setBold(true);
    m_titleFont = m_headerFont;
    m_titleFont.setPointSizeF(m_font.pointSizeF() * kTitleScale);

    // pixel is how many device pixels one CSS pixel spans: at 600 dpi it is 6.25, which gives
    // padding 18.75 and rules round(6.25) = 6 device pixels thick. At 96 dpi or below, rules stay
    // 1 pixel thick.
    const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    m_pageWidth = page.width();
    m_pageHeight = page.height();
    const qreal pixel = device.logicalDpiX() / kCssPixelsPerInch;
    m_padding = kPaddingPixels * pixel;
    m_line = std::max<qreal>(1, std::round(pixel));

    const QFontMetricsF metrics(m_font, &device);
    const QFontMetricsF headerMetrics(m_headerFont, &device);
    const QFontMetricsF titleMetrics(m_titleFont, &device);
    m_rowHeight =
        std::ceil(std::max(metrics.height(), headerMetrics.height()) + 2 * m_padding + m_line);
    m_baseline = m_line + (m_rowHeight - m_line - metrics.height()) / 2 + metrics.ascent();
    m_titleHeight = std::ceil(titleMetrics.height() * 1.5);
    m_footHeight = std::ceil(metrics.height() * 1.5);

    std::vector<qreal> nameWidths;
    // The total starts with the left rule; each column's width holds its padding on both sides and
    // the rule at its right edge.
    qreal total = m_line;
    for (int c = 0; c < kColumns; ++c) {
        const qreal heading = headerMetrics.horizontalAdvance(headingText(c));
        const qreal text = widest(metrics, m_rows, c, c == kNameColumn ? &nameWidths : nullptr);
        m_widths[static_cast<std::size_t>(c)] =
            std::ceil(std::max(heading, text) + 2 * m_padding + m_line);
        total += m_widths[static_cast<std::size_t>(c)];
    }
    // A table wider than the page gives up name width; those names are cut short.
    qreal& name = m_widths[kNameColumn];
    // The name column loses exactly the overflow, but never shrinks below its padding and rule, so
    // the table can still overflow when the other columns alone are too wide. Page 1000, total
    // 1150 and name 400 give a name width of 250.
    if (total > m_pageWidth)
        name = std::max(name - (total - m_pageWidth), 2 * m_padding + m_line);
    // nameWidths has one entry per row because widest() filled it for the name column. A name is
    // cut when its width plus padding and rule exceeds the final column width.
    m_nameCut.resize(m_rows.size());
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        m_nameCut[r] = nameWidths[r] + 2 * m_padding + m_line > name;

    // Each page holds the header row and as many rows as fit above the foot.
    int row = 0;
    const int count = static_cast<int>(m_rows.size());
    do {
        const qreal top = m_firstRows.empty() ? m_titleHeight : 0;
        const qreal room = m_pageHeight - m_footHeight - top - m_line - m_rowHeight;
        const int fits = std::max(1, static_cast<int>(room / m_rowHeight));
        m_firstRows.push_back(row);
        row += fits;
    } while (row < count);
}

// The last page ends at the row count.
int ChannelListPages::endRow(int page) const
{
    return page + 1 < pageCount() ? firstRow(page + 1) : static_cast<int>(m_rows.size());
}

// top is the y of the rule above the row. Headings are centred in the box below that rule; body
// texts start after the left padding.
void ChannelListPages::paintRow(QPainter& painter, qreal top,
                                const std::array<QString, kColumns>& cells, bool header) const
{
    qreal left = m_line;
    for (int c = 0; c < kColumns; ++c) {
        const qreal width = m_widths[static_cast<std::size_t>(c)];
        const QString& text = cells[static_cast<std::size_t>(c)];
        if (header) {
            const QRectF cell(left + m_padding, top + m_line, width - m_line - 2 * m_padding,
                              m_rowHeight - m_line);
            painter.drawText(cell, Qt::AlignCenter | Qt::TextSingleLine, text);
        } else if (!text.isEmpty()) {
            // Every text fits its cell (names were cut to it): no layout box is needed, and
            // drawing at the baseline is several times faster.
            painter.drawText(QPointF(left + m_padding, top + m_baseline), text);
        }
        left += width;
    }
}

// The page is painted in this order: the title on the first page only, the rules as filled black
// rectangles, the header row, the body rows, then the page number.
void ChannelListPages::paintPage(QPainter& painter, int page) const
{
    qreal top = 0;
    if (page == 0) {
        painter.setFont(m_titleFont);
        painter.drawText(QRectF(0, 0, m_pageWidth, m_titleHeight),
                         static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine),
                         m_title);
        top = m_titleHeight;
    }
    const int first = firstRow(page);
    const int end = endRow(page);
    qreal tableWidth = m_line;
    for (const qreal w : m_widths)
        tableWidth += w;
    const qreal tableHeight = m_line + m_rowHeight * (1 + end - first);

    // The rules: one line above each row and under the last, one beside each column.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // n body rows need n + 2 horizontal rules: above the header, above each row and under the
    // last, so 3 rows give 5 rules.
    for (int r = 0; r <= 1 + end - first; ++r)
        painter.drawRect(QRectF(0, top + r * m_rowHeight, tableWidth, m_line));
    qreal left = 0;
    // The vertical rules are one at the left edge and one after each column, which makes kColumns
    // + 1 in all.
    painter.drawRect(QRectF(left, top, m_line, tableHeight));
    for (const qreal w : m_widths) {
        left += w;
        painter.drawRect(QRectF(left, top, m_line, tableHeight));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);

    painter.setFont(m_headerFont);
    std::array<QString, kColumns> headings;
    for (int c = 0; c < kColumns; ++c)
        headings[static_cast<std::size_t>(c)] = headingText(c);
    paintRow(painter, top, headings, true);

    painter.setFont(m_font);
    // The metrics are taken on the painter's device, the same device the constructor measured on,
    // so elision matches the widths computed there. Only rows with a cut name are copied and
    // elided.
    const QFontMetricsF metrics(m_font, painter.device());
    const qreal nameRoom = m_widths[kNameColumn] - m_line - 2 * m_padding;
    for (int r = first; r < end; ++r) {
        const qreal rowTop = top + (1 + r - first) * m_rowHeight;
        if (!m_nameCut[static_cast<std::size_t>(r)]) {
            paintRow(painter, rowTop, m_rows[static_cast<std::size_t>(r)], false);
            continue;
        }
        auto cells = m_rows[static_cast<std::size_t>(r)];
        cells[kNameColumn] = metrics.elidedText(cells[kNameColumn], Qt::ElideRight, nameRoom);
        paintRow(painter, rowTop, cells, false);
    }

    // The page number, counted from 1, goes in the bottom right of the foot strip in the body
    // font.
    painter.drawText(QRectF(0, m_pageHeight - m_footHeight, m_pageWidth, m_footHeight),
                     static_cast<int>(Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine),
                     QString::number(page + 1));
}

// The print dialog's page numbers start at 1 and are clamped to the pages that exist: with pages
// 0..4, a request for 3 to 9 prints pages 2 to 4. A fromPage of 0 prints every page. Nothing is
// printed if the painter fails to become active on the printer, and each page after the first
// starts with newPage().
void printChannelList(const ChannelListTable& table, QPrinter& printer)
{
    printer.setDocName(QString::fromStdString(table.title));
    const ChannelListPages pages(table, printer);
    int first = 0;
    int last = pages.pageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::clamp(printer.fromPage() - 1, 0, last);
        last = std::clamp(printer.toPage() - 1, first, last);
    }
    QPainter painter(&printer);
    if (!painter.isActive())
        return;
    // Rules a device pixel or so thick stay even when the preview scales the page down.
    painter.setRenderHint(QPainter::Antialiasing);
    for (int page = first; page <= last; ++page) {
        if (page > first)
            printer.newPage();
        pages.paintPage(painter, page);
    }
}

} // namespace tt

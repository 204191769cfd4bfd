#pragma once

#include "app/channel_list_export.h"

#include <QFont>
#include <QString>

#include <array>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace tt {

// The channel list laid out on the pages of a printer, straight from its rows: the title on
// the first page, then a ruled table whose header row heads every page, and the page number
// at the foot. Laying out measures each text once; painting a page touches its rows only.
class ChannelListPages
{
public:
    static constexpr int kColumns = 6;

    // For the device's page size and resolution.
    ChannelListPages(const ChannelListTable& table, QPagedPaintDevice& device);

    int pageCount() const { return static_cast<int>(m_firstRows.size()); }
    // The rows of a page (0-based): [first, end).
    int firstRow(int page) const { return m_firstRows[static_cast<std::size_t>(page)]; }
    int endRow(int page) const;
    qreal columnWidth(int column) const { return m_widths[static_cast<std::size_t>(column)]; }

    // Paints one page (0-based) with a painter open on the device.
    void paintPage(QPainter& painter, int page) const;

private:
    void paintRow(QPainter& painter, qreal top, const std::array<QString, kColumns>& cells,
                  bool header) const;

    QString m_title;
    std::vector<std::array<QString, kColumns>> m_rows;
    // Names too wide for their column once the table was fitted to the page.
    std::vector<bool> m_nameCut;
    QFont m_font;
    QFont m_headerFont;
    QFont m_titleFont;
    qreal m_pageWidth = 0;
    qreal m_pageHeight = 0;
    qreal m_padding = 0;
    qreal m_line = 0;
    qreal m_rowHeight = 0;
    // From a row's top to the baseline of its text.
    qreal m_baseline = 0;
    qreal m_titleHeight = 0;
    qreal m_footHeight = 0;
    std::array<qreal, kColumns> m_widths{};
    std::vector<int> m_firstRows;
};

// Prints the table on the printer: every page, or the range its print dialog chose.
void printChannelList(const ChannelListTable& table, QPrinter& printer);

} // namespace tt

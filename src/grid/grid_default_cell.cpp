/*
 * Sets up the defaults for cells left at them: the default format, the message-box font, and a
 * margin and cell size measured from that font.
 */
#include "grid/grid_default_cell.h"

#include <QApplication>
#include <QFontMetrics>

namespace tt {

CGridDefaultCell::CGridDefaultCell()
{
    setFormat(GridFormat::Default);
    setFont(QApplication::font("QMessageBox"));
}

void CGridDefaultCell::setFont(const QFont& font)
{
    CGridCell::setFont(font);
    const QFontMetrics metrics(font);
    setMargin(metrics.horizontalAdvance(QLatin1Char(' ')));
    // Fits twelve X's between spaces; the height adds half a line.
    const QSize extent = metrics.size(Qt::TextSingleLine, QStringLiteral(" XXXXXXXXXXXX "));
    m_width = extent.width();
    m_height = extent.height() * 3 / 2;
}

} // namespace tt

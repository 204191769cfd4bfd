#include "grid/grid_cell_base.h"

#include "grid/grid_ctrl.h"
#include "grid/numbered_name.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace tt {

namespace {

QColor resolveColour(std::uint32_t own, std::uint32_t kind, const QColor& system)
{
    const std::uint32_t rgb = own != kGridDefaultColour ? own : kind;
    if (rgb == kGridDefaultColour)
        return system;
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

int alignmentFlags(unsigned format)
{
    int flags = 0;
    if (format & GridFormat::Center)
        flags |= Qt::AlignHCenter;
    else if (format & GridFormat::Right)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    if (format & GridFormat::VCenter)
        flags |= Qt::AlignVCenter;
    else if (format & GridFormat::Bottom)
        flags |= Qt::AlignBottom;
    else
        flags |= Qt::AlignTop;
    if (format & GridFormat::SingleLine)
        flags |= Qt::TextSingleLine;
    else if (format & GridFormat::WordBreak)
        flags |= Qt::TextWordWrap;
    if (!(format & GridFormat::NoPrefix))
        flags |= Qt::TextShowMnemonic;
    return flags;
}

// Blanks that pad a number at the start of a text ("  %4d    %s") are drawn as figure
// spaces, as wide as a digit, so that padded numbers and what follows them line up in a
// proportional font. Only a number standing alone counts: a name that merely starts with
// a digit ("   3sat") keeps its indent. The cell's text itself (kept, copied) is not changed.
QString withFigurePadding(const QString& text)
{
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks] == QLatin1Char(' '))
        ++blanks;
    qsizetype end = blanks;
    while (end < text.size() && text[end].isDigit())
        ++end;
    if (blanks == 0 || end == blanks || (end < text.size() && text[end] != QLatin1Char(' ')))
        return text;
    return QString(blanks, QChar(0x2007)) + text.mid(blanks);
}

} // namespace

void CGridCellBase::draw(QPainter& painter, const CGridCtrl& grid, int row, int column,
                         const QRect& rect) const
{
    const QPalette& palette = grid.palette();
    const bool fixed = isFixed();
    const CGridDefaultCell* kind =
        grid.defaultCell(row < grid.fixedRowCount(), column < grid.fixedColumnCount());

    QColor back;
    QColor fore;
    if (grid.isCellSelected(row, column)) {
        back = palette.color(QPalette::Highlight);
        fore = palette.color(QPalette::HighlightedText);
    } else {
        back = resolveColour(backColour(), kind->backColour(),
                             palette.color(fixed ? QPalette::Button : QPalette::Base));
        fore = resolveColour(textColour(), kind->textColour(),
                             palette.color(fixed ? QPalette::ButtonText : QPalette::Text));
    }
    painter.fillRect(rect, back);

    if (fixed) {
        // Raised, or sunken in the focus cell's row or column.
        const GridCellId focus = grid.focusCell();
        const bool sunken = focus.isValid() && (focus.row == row || focus.column == column);
        const QColor light = palette.color(QPalette::Light);
        const QColor dark = palette.color(QPalette::Dark);
        const QColor& topLeft = sunken ? dark : light;
        const QColor& bottomRight = sunken ? light : dark;
        painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
        painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
        painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
        painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
    } else if (grid.focusCell() == GridCellId{row, column}) {
        painter.setPen(fore);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }

    // The image leads the text: at the left, or at the right in a right-to-left grid.
    const Qt::LayoutDirection direction = grid.layoutDirection();
    const int gap = margin();
    QRect content = rect.adjusted(gap, 0, -gap, 0);
    const QList<QPixmap>& images = grid.imageList();
    const int index = image();
    if (index >= 0 && index < images.size() && content.width() > 0) {
        const QPixmap& pixmap = images[index];
        const QSize size = pixmap.deviceIndependentSize().toSize();
        const QRect target = QStyle::visualRect(
            direction, rect,
            QRect(content.left(), content.top() + (content.height() - size.height()) / 2,
                  size.width(), size.height()));
        if (rect.contains(target)) {
            painter.drawPixmap(target, pixmap);
        } else {
            painter.save();
            painter.setClipRect(rect, Qt::IntersectClip);
            painter.drawPixmap(target, pixmap);
            painter.restore();
        }
        content.setLeft(content.left() + size.width() + gap);
        content = QStyle::visualRect(direction, rect, content);
    }

    const QString stored = text();
    QString label = withFigurePadding(stored);
    const QFontMetrics metrics(font());
    // A cell's padding is at least a blank at both ends, in either direction: the blanks a
    // text starts or ends with (" name", "2 KB ") become an inset on that side, so that a
    // right-to-left grid keeps them where they belong instead of at the far end of the text.
    // A channel row's blanks pad its number and stay in the text.
    const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
    qsizetype lead = 0;
    if (!numberedNamePrefix(stored)) {
        while (lead < label.size() && label[lead] == QLatin1Char(' '))
            ++lead;
        label.remove(0, lead);
    }
    qsizetype trail = 0;
    while (trail < label.size() && label[label.size() - 1 - trail] == QLatin1Char(' '))
        ++trail;
    label.chop(trail);
    const int leadInset = std::max(0, std::max(static_cast<int>(lead) * blank, blank) - gap);
    const int trailInset = std::max(0, std::max(static_cast<int>(trail) * blank, blank) - gap);
    if (direction == Qt::RightToLeft)
        content.adjust(trailInset, 0, -leadInset, 0);
    else
        content.adjust(leadInset, 0, -trailInset, 0);
    if (label.isEmpty() || content.width() <= 0)
        return;
    // Left and right follow the grid's direction; the text reads in its own (a Hebrew name
    // right to left in a left-to-right grid), as a line edit shows it. A channel row reads
    // in the grid's direction, so that its number leads, and its name, isolated (FSI ...
    // PDI), in its own. The padding leaves the number part's length as it is.
    bool rightToLeft = label.isRightToLeft();
    if (const qsizetype prefix = numberedNamePrefix(stored)) {
        label.insert(prefix, QChar(0x2068));
        label.append(QChar(0x2069));
        rightToLeft = direction == Qt::RightToLeft;
    }
    const unsigned flags = format();
    const QFont cellFont = font();
    painter.setFont(cellFont);
    painter.setPen(fore);
    QString shown = label;
    if ((flags & GridFormat::EndEllipsis) && metrics.horizontalAdvance(label) > content.width())
        shown = metrics.elidedText(label, Qt::ElideRight, content.width(),
                                   (flags & GridFormat::NoPrefix) ? 0 : Qt::TextShowMnemonic);
    const int textDirection = rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    const int all = alignmentFlags(flags);
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(direction, Qt::Alignment::fromInt(all & Qt::AlignHorizontal_Mask));
    painter.drawText(content,
                     (all & ~Qt::AlignHorizontal_Mask) | horizontal.toInt() | textDirection, shown);
}

} // namespace tt

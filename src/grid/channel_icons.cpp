/*
 * Paints the channel lists' four icons with QPainter onto transparent squares from blankIcon, and
 * fills a channel row's cells with text and icon indexes. channelIcons returns the pixmaps in
 * ChannelIcon order, and channelIconNames gives their spoken meanings in that same order, so one
 * index stored in a cell selects both a picture and a name. setChannelCells writes -1 where a flag
 * is off, an index outside the icon list, which gridCellSpeech then reads as no meaning. Both name
 * lists go through QCoreApplication::translate under the "ChannelIcons" context.
 */
#include "grid/channel_icons.h"

#include "channeldb/channel_row.h"
#include "grid/grid_cell.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace tt {

namespace {

// A pixel size rather than a point size keeps each label the same size inside the fixed 24-pixel
// icon on any screen.
QFont iconFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

QPixmap drawHd()
{
    QPixmap pixmap = blankIcon();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x5f, 0xbf));
    // The badge and its label share one rectangle, so AlignCenter puts the text in the middle of
    // the badge.
    p.drawRoundedRect(QRectF(1.5, 5.5, 21, 13), 3, 3);
    p.setPen(Qt::white);
    p.setFont(iconFont(10));
    p.drawText(QRectF(1.5, 5.5, 21, 13), Qt::AlignCenter, QStringLiteral("HD"));
    return pixmap;
}

QPixmap drawScrambled()
{
    QPixmap pixmap = blankIcon();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xa0, 0x70, 0x00), 1.2));
    p.setBrush(QColor(0xf2, 0xc1, 0x2e));
    p.drawEllipse(QRectF(3, 3, 18, 18));
    p.setPen(QColor(0x6b, 0x45, 0x00));
    p.setFont(iconFont(14));
    p.drawText(QRectF(3, 3, 18, 18), Qt::AlignCenter, QStringLiteral("$"));
    return pixmap;
}

QPixmap drawLocked()
{
    QPixmap pixmap = blankIcon();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Shackle above the body.
    p.setPen(QPen(QColor(0x55, 0x5b, 0x66), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(8, 11);
    shackle.lineTo(8, 8);
    // The arc's rectangle is centred at y 8, so starting at 180 degrees begins at (8, 8), where
    // the line ends, and the -180 degree sweep over the top ends at (16, 8), where the right leg
    // goes down.
    shackle.arcTo(QRectF(8, 3.5, 8, 9), 180, -180);
    shackle.lineTo(16, 11);
    p.drawPath(shackle);
    // Body with a keyhole.
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x00), 1));
    p.setBrush(QColor(0xe8, 0xa8, 0x20));
    p.drawRoundedRect(QRectF(5.5, 10.5, 13, 10), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x3a, 0x00));
    // The keyhole's circle spans x 10.5 to 13.5 and the slot below it spans 11.25 to 12.75, so
    // both are centred on x 12.
    p.drawEllipse(QRectF(10.5, 13, 3, 3));
    p.drawRect(QRectF(11.25, 15, 1.5, 3));
    return pixmap;
}

// A small green tag with "new" on it.
QPixmap drawNew()
{
    QPixmap pixmap = blankIcon();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2e, 0x8b, 0x3e));
    p.drawRoundedRect(QRectF(0.5, 6.5, 23, 11), 3, 3);
    p.setPen(Qt::white);
    p.setFont(iconFont(8));
    p.drawText(QRectF(0.5, 6.5, 23, 11), Qt::AlignCenter, QStringLiteral("new"));
    return pixmap;
}

} // namespace

QStringList channelIconNames()
{
    return {QCoreApplication::translate("ChannelIcons", "HD"),
            QCoreApplication::translate("ChannelIcons", "scrambled"),
            QCoreApplication::translate("ChannelIcons", "locked"),
            QCoreApplication::translate("ChannelIcons", "new")};
}

QStringList channelColumnNames()
{
    return {QCoreApplication::translate("ChannelIcons", "Channel"),
            QCoreApplication::translate("ChannelIcons", "HD"),
            QCoreApplication::translate("ChannelIcons", "Scrambled"),
            QCoreApplication::translate("ChannelIcons", "Locked")};
}

QPixmap blankIcon()
{
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QVector<QPixmap> channelIcons()
{
    return {drawHd(), drawScrambled(), drawLocked(), drawNew()};
}

void setChannelCells(std::span<const std::unique_ptr<CGridCell>> cells, const ChannelRow& row,
                     bool isNew)
{
    // The span must hold at least four cells; cell 0 carries both the text and the "new" tag.
    cells[0]->setText(QString::fromStdString(row.text));
    cells[0]->setImage(isNew ? IconNew : -1);
    cells[1]->setImage(row.hd ? IconHd : -1);
    cells[2]->setImage(row.scrambled ? IconScrambled : -1);
    cells[3]->setImage(row.locked ? IconLocked : -1);
}

} // namespace tt

/*
 * Paints the icon with QPainter at five pixel sizes from the same shapes and puts all five into
 * one QIcon.
 */
#include "widgets/app_icon.h"

#include <QPainter>
#include <QPixmap>

namespace tt {

namespace {

QPixmap drawIcon(int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap's pixels are undefined, so the corners outside the rounded tile must be cleared
    // first.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Every shape below is given on a 32 by 32 grid: at size 16 the scale is 0.5, and at 64 it is
    // 2.
    p.scale(size / 32.0, size / 32.0);

    QLinearGradient tile(0, 0, 0, 32);
    tile.setColorAt(0, QColor(0x3a, 0x7b, 0xd5));
    tile.setColorAt(1, QColor(0x1c, 0x4f, 0x9c));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);

    // A television with its aerial.
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 10), QPointF(11, 4.5));
    p.drawLine(QPointF(16, 10), QPointF(22, 4));
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(5, 10, 22, 15), 3, 3);
    p.setBrush(QColor(0x8f, 0xc8, 0xff));
    p.drawRoundedRect(QRectF(7.5, 12.5, 17, 10), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(11, 25, 10, 2.2));
    p.setBrush(QColor(0xff, 0xd2, 0x4a));
    p.drawEllipse(QPointF(11, 4.5), 1.6, 1.6);
    p.drawEllipse(QPointF(22, 4), 1.6, 1.6);
    return pixmap;
}

} // namespace

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(drawIcon(size));
    return icon;
}

} // namespace tt

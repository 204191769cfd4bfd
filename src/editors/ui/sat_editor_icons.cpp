/*
 * Builds the satellite list editor's image list. Two icons are painted here onto blankIcon()
 * pixmaps, and three are taken from the shared channel icons. They are returned in the order of
 * the SatEditorIcon enum, and satEditorIconNames returns their translated meanings in that same
 * order. The grid receives both lists, and the editor picks icons by the enum values, so the two
 * lists must keep the same order and length.
 */
#include "editors/ui/sat_editor_icons.h"

#include "grid/channel_icons.h"

#include <QCoreApplication>
#include <QPainter>

namespace tt {
namespace {

// A small television: screen in a dark case on a foot.
QPixmap drawTv()
{
    QPixmap pixmap = blankIcon();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x3a, 0x40, 0x4a), 1.2));
    p.setBrush(QColor(0x4a, 0x52, 0x5e));
    // The case spans x 2.5 to 21.5 and y 4.5 to 17.5. The screen drawn next, at x 4.5 to 19.5 and
    // y 6.5 to 15.5, sits inside it with a 2-pixel bezel.
    p.drawRoundedRect(QRectF(2.5, 4.5, 19, 13), 2, 2);
    // The gradient runs down from y 6 to y 16, light blue at the top and dark blue at the bottom,
    // covering the screen's full height.
    QLinearGradient screen(0, 6, 0, 16);
    screen.setColorAt(0, QColor(0x7f, 0xc4, 0xf5));
    screen.setColorAt(1, QColor(0x2f, 0x7f, 0xcf));
    p.setPen(Qt::NoPen);
    p.setBrush(screen);
    p.drawRect(QRectF(4.5, 6.5, 15, 9));
    p.setPen(QPen(QColor(0x3a, 0x40, 0x4a), 1.6, Qt::SolidLine, Qt::RoundCap));
    // The foot is a crossbar at y 20.5 plus a stem from the case's bottom edge at 17.5 down to
    // that bar.
    p.drawLine(QPointF(9, 20.5), QPointF(15, 20.5));
    p.drawLine(QPointF(12, 17.5), QPointF(12, 20.5));
    return pixmap;
}

// A radio set: body with a speaker grille, a dial and an aerial.
QPixmap drawRadio()
{
    QPixmap pixmap = blankIcon();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x55, 0x5b, 0x66), 1.3, Qt::SolidLine, Qt::RoundCap));
    // The aerial is drawn first. It ends at y 8.5, the body's top edge, so the body drawn over it
    // hides its joint.
    p.drawLine(QPointF(6, 8.5), QPointF(16, 3.5));
    p.setPen(QPen(QColor(0x7a, 0x3b, 0x10), 1));
    p.setBrush(QColor(0xc8, 0x6a, 0x2a));
    p.drawRoundedRect(QRectF(2.5, 8.5, 19, 12), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x2a, 0x08));
    // This dark circle on the left is the speaker grille. The light rounded rectangle and small
    // circle on the right are the dial window and its knob.
    p.drawEllipse(QRectF(5, 11, 7, 7));
    p.setBrush(QColor(0xf6, 0xe7, 0xc8));
    p.drawRoundedRect(QRectF(14, 11, 5, 3), 1, 1);
    p.drawEllipse(QRectF(15, 15, 3, 3));
    return pixmap;
}

} // namespace

QList<QPixmap> satEditorIcons()
{
    // The shared set is indexed by its own Icon constants, not by SatEditorIcon.
    const QVector<QPixmap> shared = channelIcons();
    // This order must match SatEditorIcon: TV 0, radio 1, HD 2, scrambled 3, locked 4.
    return {drawTv(), drawRadio(), shared[IconHd], shared[IconScrambled], shared[IconLocked]};
}

QStringList satEditorIconNames()
{
    return {QCoreApplication::translate("SatEditorIcons", "TV"),
            QCoreApplication::translate("SatEditorIcons", "radio"),
            QCoreApplication::translate("SatEditorIcons", "HD"),
            QCoreApplication::translate("SatEditorIcons", "scrambled"),
            QCoreApplication::translate("SatEditorIcons", "locked")};
}

} // namespace tt

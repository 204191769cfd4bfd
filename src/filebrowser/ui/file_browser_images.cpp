#include "filebrowser/ui/file_browser_images.h"
#include "filebrowser/ui/file_browser_window.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tt {

namespace {

QPixmap folderImage()
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(0xB0, 0x80, 0x10);
    // The back with its tab, then the lighter front flap.
    QPainterPath back;
    back.moveTo(2, 5);
    back.lineTo(7.5, 5);
    back.lineTo(9, 6.5);
    back.lineTo(17.5, 6.5);
    back.lineTo(17.5, 16.5);
    back.lineTo(2, 16.5);
    back.closeSubpath();
    p.setPen(QPen(outline, 1));
    p.setBrush(QColor(0xE8, 0xB8, 0x30));
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(2, 16.5);
    front.lineTo(3.5, 8.5);
    front.lineTo(18.5, 8.5);
    front.lineTo(17.5, 16.5);
    front.closeSubpath();
    QLinearGradient shine(0, 8.5, 0, 16.5);
    shine.setColorAt(0, QColor(0xFF, 0xE0, 0x70));
    shine.setColorAt(1, QColor(0xF5, 0xC5, 0x40));
    p.setBrush(shine);
    p.drawPath(front);
    return pixmap;
}

// Eight dots on a ring; the bright one moves a step each frame, a fading tail behind it.
QPixmap busyFrame(int frame)
{
    QPixmap pixmap(38, 55);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    constexpr int kDots = 8;
    const QPointF centre(19, 27.5);
    constexpr double kRadius = 12.5;
    constexpr double kPi = 3.14159265358979323846;
    for (int i = 0; i < kDots; ++i) {
        const int behind = (frame - i + kDots) % kDots;
        const double angle = -kPi / 2 + 2 * kPi * i / kDots;
        const QPointF at(centre.x() + kRadius * std::cos(angle),
                         centre.y() + kRadius * std::sin(angle));
        const int alpha = behind == 0 ? 255 : std::max(50, 220 - behind * 45);
        QColor colour(0x2A, 0x6E, 0xBB);
        colour.setAlpha(alpha);
        p.setBrush(colour);
        const double size = behind == 0 ? 4.2 : 3.4;
        p.drawEllipse(at, size, size);
    }
    return pixmap;
}

} // namespace

QList<QPixmap> paneImages()
{
    // A file has no picture; its blank one gives its cell a name a screen reader says.
    QPixmap blank(folderImage().size());
    blank.fill(Qt::transparent);
    return {folderImage(), blank};
}

QStringList paneImageNames()
{
    //: What a screen reader says of the folder image in a row of the file browser.
    return {FileBrowserWindow::tr("folder"),
            //: What a screen reader says of a file's row in its first column.
            FileBrowserWindow::tr("file")};
}

QList<QPixmap> busyFrames()
{
    QList<QPixmap> frames;
    for (int i = 0; i < 8; ++i)
        frames.append(busyFrame(i));
    return frames;
}

} // namespace tt

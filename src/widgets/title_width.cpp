#include "widgets/title_width.h"

#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QVariant>

#include <algorithm>

namespace tt {
namespace {

const char* const kStrut = "tt_titleStrut";

// A zero-high item of the width the title needs, in the dialog's own layout; empty items get
// no spacing, so the height stays.
void widen(QDialog& dialog, int width)
{
    QLayout* layout = dialog.layout();
    if (!layout) {
        if (dialog.width() < width)
            dialog.resize(width, dialog.height());
        return;
    }
    const QMargins margins = layout->contentsMargins();
    const int inner = std::max(0, width - margins.left() - margins.right());
    auto* strut = static_cast<QSpacerItem*>(dialog.property(kStrut).value<void*>());
    if (!strut && dialog.width() >= width)
        return;
    if (strut) {
        strut->changeSize(inner, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    } else {
        strut = new QSpacerItem(inner, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        if (auto* grid = qobject_cast<QGridLayout*>(layout))
            grid->addItem(strut, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
        else if (auto* box = qobject_cast<QBoxLayout*>(layout))
            box->addItem(strut);
        else {
            delete strut;
            if (dialog.width() < width)
                dialog.resize(width, dialog.height());
            return;
        }
        dialog.setProperty(kStrut, QVariant::fromValue(static_cast<void*>(strut)));
    }
    layout->invalidate();
    layout->activate();
    if (dialog.width() < width)
        dialog.resize(width, dialog.height());
}

} // namespace

int TitleWidth::needed(const QWidget& window)
{
    const QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    // The window icon and the close, minimise and maximise buttons, each about a line high
    // and a half wide, and a margin at each end.
    const int decorations = 6 * metrics.height();
    return metrics.horizontalAdvance(window.windowTitle()) + decorations;
}

bool TitleWidth::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::WindowTitleChange) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && dialog->isWindow() && !dialog->windowTitle().isEmpty() &&
            (type == QEvent::Show || dialog->isVisible()))
            widen(*dialog, needed(*dialog));
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tt

/*
 * Flips hand-placed widgets between left-to-right and mirrored positions, remembering which state
 * they are in.
 */
#include "widgets/hand_placement.h"

#include <QWidget>

namespace tt {

void HandPlacement::add(std::initializer_list<QWidget*> controls)
{
    toLeftToRight();
    for (QWidget* control : controls) {
        if (control)
            m_controls.push_back(control);
    }
}

void HandPlacement::toLeftToRight()
{
    mirror(false);
}

void HandPlacement::showIn(Qt::LayoutDirection direction)
{
    mirror(direction == Qt::RightToLeft);
}

void HandPlacement::mirror(bool on)
{
    if (on == m_mirrored)
        return;
    for (QWidget* w : m_controls)
        w->move(w->parentWidget()->width() - w->geometry().right() - 1, w->y());
    m_mirrored = on;
}

} // namespace tt

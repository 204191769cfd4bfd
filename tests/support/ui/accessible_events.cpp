/*
 * Captures the grids' accessibility events for tests. Constructing an instance makes it the
 * current one and installs the static record function as the grid event sink. Destruction removes
 * the sink and clears the current instance. s_current holds only the latest instance, so one
 * instance receives at a time.
 */
#include "support/ui/accessible_events.h"

#include "grid/grid_accessible.h"

namespace tt::test {

AccessibleEvents* AccessibleEvents::s_current = nullptr;

AccessibleEvents::AccessibleEvents()
{
    s_current = this;
    gridAccessibility::setEventSink(&AccessibleEvents::record);
}

AccessibleEvents::~AccessibleEvents()
{
    gridAccessibility::setEventSink(nullptr);
    s_current = nullptr;
}

std::vector<AccessibleEvents::Event> AccessibleEvents::of(QAccessible::Event type) const
{
    std::vector<Event> found;
    for (const Event& e : events)
        if (e.type == type)
            found.push_back(e);
    return found;
}

void AccessibleEvents::record(QAccessibleEvent* event)
{
    // An event that comes while no instance exists is dropped.
    if (!s_current)
        return;
    Event e;
    e.type = event->type();
    e.object = event->object();
    e.child = event->child();
    if (QAccessibleInterface* iface = event->accessibleInterface())
        e.name = iface->text(QAccessible::Name);
    // Only table model change events carry a change type and a row range. The static_cast relies
    // on this type check.
    if (e.type == QAccessible::TableModelChanged) {
        const auto* change = static_cast<QAccessibleTableModelChangeEvent*>(event);
        e.modelChange = change->modelChangeType();
        e.firstRow = change->firstRow();
        e.lastRow = change->lastRow();
    }
    s_current->events.push_back(e);
}

} // namespace tt::test

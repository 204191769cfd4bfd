#pragma once

#include <QAccessible>
#include <QString>

#include <vector>

namespace tt::test {

// Listens to the grids as a screen reader does and records every event they send, instead of
// handing it to the platform (the offscreen platform has none).
class AccessibleEvents
{
public:
    struct Event
    {
        QAccessible::Event type;
        QObject* object = nullptr; // null for an event about a cell
        int child = -1;
        QString name;         // of the interface the event is about, when it was sent
        int modelChange = -1; // QAccessibleTableModelChangeEvent::ModelChangeType
        int firstRow = -1;
        int lastRow = -1;
    };

    AccessibleEvents();
    ~AccessibleEvents();
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    // The events of one type, in order.
    std::vector<Event> of(QAccessible::Event type) const;
    void clear() { events.clear(); }

    std::vector<Event> events;

private:
    static void record(QAccessibleEvent* event);
    static AccessibleEvents* s_current;
};

} // namespace tt::test

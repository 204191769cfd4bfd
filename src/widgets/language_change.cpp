/*
 * Applies a widget's texts once, then parents a watcher to the widget that filters its events and
 * calls the same callback again on every LanguageChange the widget receives.
 */
#include "widgets/language_change.h"

#include <QEvent>
#include <QWidget>

namespace tt {

namespace {

// Owned by the widget it watches, so it goes with it.
class LanguageChangeWatcher : public QObject
{
public:
    LanguageChangeWatcher(QWidget& widget, std::function<void()> apply)
        : QObject(&widget), m_apply(std::move(apply))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::LanguageChange)
            m_apply();
        // False lets the widget still handle the event itself.
        return false;
    }

private:
    std::function<void()> m_apply;
};

} // namespace

void setTranslatedTexts(QWidget& widget, std::function<void()> apply)
{
    apply();
    new LanguageChangeWatcher(widget, std::move(apply));
}

} // namespace tt

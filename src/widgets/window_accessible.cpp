/*
 * Installs, once, an accessibility factory that gives Qt two kinds of interface. For the
 * application object, it gives one that appends each visible popup window's accessible root object
 * after the top-level windows Qt lists. For widgets whose class was registered, it gives a plain
 * widget interface with the registered role. setWindowAccessibility records a class name in a
 * static table and makes sure the factory is installed.
 */
#include "widgets/window_accessible.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QHash>
#include <QWidget>
#include <QWindow>

namespace tt {

namespace {

// The application with its open popups after the windows Qt lists.
class ApplicationAccessible : public QAccessibleApplication
{
public:
    int childCount() const override
    {
        return QAccessibleApplication::childCount() + static_cast<int>(openPopups().size());
    }
    // Indices from the base count upward map onto popups in topLevelWindows order; with 2 windows
    // and 1 popup, index 2 is the popup and index 3 gives null.
    QAccessibleInterface* child(int index) const override
    {
        const int own = QAccessibleApplication::childCount();
        if (index < own)
            return QAccessibleApplication::child(index);
        const QList<QObject*> popups = openPopups();
        return index - own < popups.size()
                   ? QAccessible::queryAccessibleInterface(popups[index - own])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // A child the base class knows, or a null child, gets the base answer; otherwise the
        // popup's position is offset by the base count.
        if (const int own = QAccessibleApplication::indexOfChild(child); own >= 0 || !child)
            return own;
        const auto at = openPopups().indexOf(child->object());
        return at < 0 ? -1 : QAccessibleApplication::childCount() + static_cast<int>(at);
    }

private:
    static QList<QObject*> openPopups()
    {
        QList<QObject*> popups;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->type() != Qt::Popup || !window->isVisible())
                continue;
            if (QAccessibleInterface* root = window->accessibleRoot(); root && root->object())
                popups.push_back(root->object());
        }
        return popups;
    }
};

QHash<QString, QAccessible::Role>& windowRoles()
{
    static QHash<QString, QAccessible::Role> byClass;
    return byClass;
}

QAccessibleInterface* factory(const QString& key, QObject* object)
{
    // The application object gets the popup-listing interface only when Qt asks with its own class
    // name as key.
    if (object == qApp)
        return key == QLatin1String(qApp->metaObject()->className()) ? new ApplicationAccessible
                                                                     : nullptr;
    const auto role = windowRoles().constFind(key);
    auto* window = qobject_cast<QWidget*>(object);
    if (role == windowRoles().constEnd() || !window)
        return nullptr;
    return new QAccessibleWidget(window, *role);
}

} // namespace

void listPopupsForAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

void setWindowAccessibility(const QMetaObject& windowClass, QAccessible::Role role)
{
    listPopupsForAccessibility();
    windowRoles().insert(QString::fromLatin1(windowClass.className()), role);
}

} // namespace tt

/*
 * Creates the find-as-you-type edit and its count label, adds a Ctrl+F action to the window that
 * focuses the edit, and formats the count.
 */
#include "widgets/find_field.h"

#include "widgets/language_change.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace tt {

FindField createFindField(QWidget* parent, QWidget* window)
{
    FindField field;
    field.edit = new QLineEdit(parent);
    field.edit->setObjectName(QStringLiteral("findEdit"));
    field.edit->setClearButtonEnabled(true);
    QLineEdit* edit = field.edit;
    // The placeholder and the accessible name share one translated string; the clear button exists
    // by now because clearing was enabled above.
    setTranslatedTexts(*edit, [edit] {
        const QString find = QCoreApplication::translate("FindField", "Find channel");
        edit->setPlaceholderText(find);
        edit->setAccessibleName(find);
        // The clear button shows an icon only.
        for (QToolButton* clear : edit->findChildren<QToolButton*>())
            clear->setAccessibleName(QCoreApplication::translate("FindField", "Clear find field"));
    });
    field.count = new QLabel(parent);
    field.count->setObjectName(QStringLiteral("findCount"));
    // The action belongs to the window, not the edit, so its shortcut works wherever the focus is
    // in that window.
    auto* find = new QAction(window);
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    window->addAction(find);
    // With the edit as the connection's context, the slot is dropped if the edit is destroyed
    // first.
    QObject::connect(find, &QAction::triggered, edit, [edit] {
        edit->setFocus(Qt::ShortcutFocusReason);
        edit->selectAll();
    });
    return field;
}

QString findCountText(int shown, int total)
{
    //: Find as you type: %1 channels shown of %2 in the list.
    return QCoreApplication::translate("FindField", "%1 of %2").arg(shown).arg(total);
}

} // namespace tt

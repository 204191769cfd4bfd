/*
 * Builds the find field: a line edit with a clear button and a count label on parent, plus a
 * Ctrl+F action added to window that focuses the edit and selects its text, so typing replaces the
 * last search. The shortcut lives on window rather than on the edit, so it works while focus is
 * anywhere in that window.
 */
#include "grid/find_field.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace tt {

FindField createFindField(QWidget* parent, QWidget* window)
{
    FindField field;
    field.edit = new QLineEdit(parent);
    field.edit->setObjectName(QStringLiteral("findEdit"));
    field.edit->setPlaceholderText(QStringLiteral("Find channel"));
    field.edit->setAccessibleName(QStringLiteral("Find channel"));
    field.edit->setClearButtonEnabled(true);
    // The clear button shows an icon only.
    for (QToolButton* clear : field.edit->findChildren<QToolButton*>())
        clear->setAccessibleName(QStringLiteral("Clear find field"));
    field.count = new QLabel(parent);
    field.count->setObjectName(QStringLiteral("findCount"));
    auto* find = new QAction(window);
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    window->addAction(find);
    // The edit is both captured and the connection's context, so the connection ends when the edit
    // is destroyed.
    QLineEdit* edit = field.edit;
    QObject::connect(find, &QAction::triggered, edit, [edit] {
        edit->setFocus(Qt::ShortcutFocusReason);
        edit->selectAll();
    });
    return field;
}

} // namespace tt

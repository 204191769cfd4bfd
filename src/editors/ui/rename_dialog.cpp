/*
 * A modal dialog that renames a list. The field starts holding the current label, fully selected.
 * The button from layOutFieldDialog runs tryAccept, which passes the text, the old label, the
 * default charset and the prompter to checkListName. The dialog closes only when that check
 * returns a name, which name() then reports; otherwise it stays open with the focus back in the
 * field.
 */
#include "editors/ui/rename_dialog.h"

#include "base/prompter.h"
#include "editors/list_name_check.h"
#include "widgets/field_dialog.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tt {

RenameDialog::RenameDialog(const std::string& label, NameCharset defaultSet, Prompter& prompter,
                           QWidget* parent)
    : QDialog(parent), m_label(label), m_defaultSet(defaultSet), m_prompter(prompter),
      m_field(new QLineEdit(QString::fromStdString(label), this))
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    connect(layOutFieldDialog(*this, m_field), &QPushButton::clicked, this,
            &RenameDialog::tryAccept);
    m_field->setMinimumWidth(220);
    // Sets the title and the field's accessible name in the current language before the first
    // show.
    retranslate();
    m_field->selectAll();
    m_field->setFocus();
}

void RenameDialog::retranslate()
{
    //: The title of the dialog that renames a user list.
    setWindowTitle(tr("Rename"));
    m_field->setAccessibleName(tr("List name"));
}

void RenameDialog::changeEvent(QEvent* event)
{
    // The base handler still runs for every event, including language changes.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void RenameDialog::tryAccept()
{
    const ListNameCheck check =
        checkListName(m_field->text().toStdString(), m_label, m_defaultSet, m_prompter);
    if (check.clearField)
        m_field->clear();
    // The focus returns to the field even after a refusal, so the user can retype at once.
    m_field->setFocus();
    if (!check.name)
        return;
    m_name = *check.name;
    accept();
}

} // namespace tt

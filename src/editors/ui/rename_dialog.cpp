#include "editors/ui/rename_dialog.h"

#include "base/prompter.h"
#include "editors/list_name_check.h"
#include "grid/field_dialog.h"

#include <QLineEdit>
#include <QPushButton>

namespace tt {

RenameDialog::RenameDialog(const std::string& label, NameCharset defaultSet, Prompter& prompter,
                           QWidget* parent)
    : QDialog(parent), m_label(label), m_defaultSet(defaultSet), m_prompter(prompter),
      m_field(new QLineEdit(QString::fromStdString(label), this))
{
    setWindowTitle(QStringLiteral("Rename"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_field->setAccessibleName(QStringLiteral("List name"));

    connect(layOutFieldDialog(*this, m_field), &QPushButton::clicked, this,
            &RenameDialog::tryAccept);
    m_field->setMinimumWidth(220);
    m_field->selectAll();
    m_field->setFocus();
}

void RenameDialog::tryAccept()
{
    const ListNameCheck check =
        checkListName(m_field->text().toStdString(), m_label, m_defaultSet, m_prompter);
    if (check.clearField)
        m_field->clear();
    m_field->setFocus();
    if (!check.name)
        return;
    m_name = *check.name;
    accept();
}

} // namespace tt

#include "editors/ui/rename_dialog.h"

#include "app/ui/receiver_text.h"
#include "base/prompter.h"
#include "editors/list_name_check.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tt {

RenameDialog::RenameDialog(const std::string& label, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_field(new QLineEdit(receiverText(label), this))
{
    setWindowTitle(QStringLiteral("Rename"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    auto* exitButton = new QPushButton(QStringLiteral("Exit"), this);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &RenameDialog::tryAccept);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_field, 0, 0, 1, 3);
    layout->addWidget(okButton, 1, 1);
    layout->addWidget(exitButton, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_field->setMinimumWidth(220);
    m_field->selectAll();
    m_field->setFocus();
}

void RenameDialog::tryAccept()
{
    // The receiver stores names as Latin-1; a character outside it cannot be kept.
    const QByteArray typed = m_field->text().toLatin1();
    const ListNameCheck check = checkListName(typed.toStdString(), m_prompter);
    if (check.clearField)
        m_field->clear();
    m_field->setFocus();
    if (!check.name)
        return;
    m_name = *check.name;
    accept();
}

} // namespace tt

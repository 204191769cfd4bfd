#include "app/ui/pin_dialog.h"

#include "base/prompter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tt {

PinDialog::PinDialog(const QString& expectedPin, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_expected(expectedPin), m_prompter(prompter), m_field(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Enter PIN"));
    m_field->setEchoMode(QLineEdit::Password);

    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    auto* exitButton = new QPushButton(QStringLiteral("Exit"), this);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &PinDialog::tryAccept);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_field, 0, 0, 1, 3);
    layout->addWidget(okButton, 1, 1);
    layout->addWidget(exitButton, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_field->setMinimumWidth(160);
    m_field->setFocus();
}

void PinDialog::tryAccept()
{
    if (m_field->text() == m_expected) {
        accept();
        return;
    }
    m_prompter.message(Msg::WrongPin);
    m_field->setFocus();
}

} // namespace tt

#include "app/ui/channel_number_dialog.h"

#include "app/window_commands.h"
#include "grid/accessible_names.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tt {

ChannelNumberDialog::ChannelNumberDialog(int current, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_field(new QLineEdit(this)), m_value(current)
{
    setWindowTitle(QStringLiteral("channel number display"));
    m_field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_field->setText(QString::number(current));
    m_field->setMaximumWidth(80);

    auto* applyButton = new QPushButton(QStringLiteral("Apply"), this);
    auto* exitButton = new QPushButton(QStringLiteral("Exit"), this);
    applyButton->setDefault(true);
    connect(applyButton, &QPushButton::clicked, this, &ChannelNumberDialog::apply);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    auto* label = new QLabel(QStringLiteral("channel number display : "), this);
    nameAfterLabel(label, m_field);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_field, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(applyButton);
    buttons->addWidget(exitButton);
    layout->addLayout(buttons, 1, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_field->setFocus();
    m_field->selectAll();
}

void ChannelNumberDialog::apply()
{
    const std::optional<int> rows = channelRowsFromText(m_field->text().toStdString(), m_prompter);
    if (!rows) {
        m_field->setFocus();
        return;
    }
    m_value = *rows;
    accept();
}

} // namespace tt

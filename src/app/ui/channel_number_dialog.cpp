/*
 * Asks for a channel row count in a small dialog. The field starts with the current value. Apply
 * passes the field's text to channelRowsFromText together with the prompter, and only a value it
 * returns is stored and closes the dialog; otherwise the dialog stays open with focus back in the
 * field. retranslate sets all texts at construction and again on each language change, so the
 * widgets must exist before it runs.
 */
#include "app/ui/channel_number_dialog.h"

#include "app/window_commands.h"
#include "widgets/accessible_names.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tt {

ChannelNumberDialog::ChannelNumberDialog(int current, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_field(new QLineEdit(this)), m_value(current)
{
    m_field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_field->setText(QString::number(current));
    m_field->setMaximumWidth(80);

    // The buttons keep their English texts as names: tests find them by those in every
    // language.
    m_applyButton = new QPushButton(this);
    m_exitButton = new QPushButton(this);
    m_applyButton->setObjectName(QStringLiteral("Apply"));
    m_exitButton->setObjectName(QStringLiteral("Exit"));
    m_applyButton->setDefault(true);
    // Apply runs apply() rather than accept(), so a rejected entry cannot close the dialog.
    connect(m_applyButton, &QPushButton::clicked, this, &ChannelNumberDialog::apply);
    connect(m_exitButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    m_label = new QLabel(this);
    layout->addWidget(m_label, 0, 0);
    layout->addWidget(m_field, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_applyButton);
    buttons->addWidget(m_exitButton);
    layout->addLayout(buttons, 1, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    retranslate();
    // Focus and select-all let the first keystrokes replace the current number outright.
    m_field->setFocus();
    m_field->selectAll();
}

void ChannelNumberDialog::retranslate()
{
    setWindowTitle(tr("channel number display"));
    m_label->setText(tr("channel number display : "));
    nameAfterLabel(m_label, m_field);
    m_applyButton->setText(tr("Apply"));
    //: A button: closes the dialog without acting, as Cancel or Close would.
    m_exitButton->setText(tr("Exit"));
}

void ChannelNumberDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void ChannelNumberDialog::apply()
{
    const std::optional<int> rows = channelRowsFromText(m_field->text().toStdString(), m_prompter);
    if (!rows) {
        m_field->setFocus();
        return;
    }
    // m_value changes only here, so value() still returns the constructor's number after Exit or a
    // refused entry.
    m_value = *rows;
    accept();
}

} // namespace tt

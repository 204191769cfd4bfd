#include "app/ui/connect_dialog.h"

#include "app/ui/ipv4_edit.h"
#include "widgets/accessible_names.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tt {

ConnectDialog::ConnectDialog(const QString& prefilled, QWidget* parent)
    : QDialog(parent), m_address(new Ipv4Edit(this))
{
    m_address->setText(prefilled);

    // The buttons keep their English texts as names: tests find them by those in every
    // language.
    m_connectButton = new QPushButton(this);
    m_exitButton = new QPushButton(this);
    m_connectButton->setObjectName(QStringLiteral("Connect"));
    m_exitButton->setObjectName(QStringLiteral("Exit"));
    m_connectButton->setDefault(true);
    connect(m_connectButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_exitButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    m_label = new QLabel(this);
    layout->addWidget(m_label, 0, 0);
    layout->addWidget(m_address, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_connectButton);
    buttons->addWidget(m_exitButton);
    layout->addLayout(buttons, 1, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    retranslate();
    m_address->setFocus();
}

void ConnectDialog::retranslate()
{
    //: Window title of the dialog that asks for the receiver's address.
    setWindowTitle(tr("Connect", "title"));
    m_label->setText(tr("IP Address :"));
    nameAfterLabel(m_label, m_address);
    //: Button: connect to the receiver.
    m_connectButton->setText(tr("Connect", "button"));
    //: A button: closes the dialog without acting, as Cancel or Close would.
    m_exitButton->setText(tr("Exit"));
}

void ConnectDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

QString ConnectDialog::address() const
{
    return m_address->text();
}

} // namespace tt

#include "app/ui/connect_dialog.h"

#include "app/ui/ipv4_edit.h"
#include "grid/accessible_names.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tt {

ConnectDialog::ConnectDialog(const QString& prefilled, QWidget* parent)
    : QDialog(parent), m_address(new Ipv4Edit(this))
{
    setWindowTitle(QStringLiteral("Connect"));
    m_address->setText(prefilled);

    auto* connectButton = new QPushButton(QStringLiteral("Connect"), this);
    auto* exitButton = new QPushButton(QStringLiteral("Exit"), this);
    connectButton->setDefault(true);
    connect(connectButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    auto* label = new QLabel(QStringLiteral("IP Address :"), this);
    nameAfterLabel(label, m_address);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_address, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(connectButton);
    buttons->addWidget(exitButton);
    layout->addLayout(buttons, 1, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_address->setFocus();
}

QString ConnectDialog::address() const
{
    return m_address->text();
}

} // namespace tt

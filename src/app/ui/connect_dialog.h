#pragma once

#include <QDialog>

namespace tt {

class Ipv4Edit;

// "Connect": the receiver's address, pre-filled by the caller.
class ConnectDialog : public QDialog
{
    Q_OBJECT

public:
    ConnectDialog(const QString& prefilled, QWidget* parent = nullptr);

    QString address() const;
    Ipv4Edit* addressEdit() const { return m_address; }

private:
    Ipv4Edit* m_address;
};

} // namespace tt

/*
 * Declares a dialog with one IPv4 entry widget and Connect and Exit buttons; address() returns
 * that widget's dotted text.
 */
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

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

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    // Created in the constructor's initialiser, so it is set before any other member is used.
    Ipv4Edit* m_address;
    QLabel* m_label = nullptr;
    QPushButton* m_connectButton = nullptr;
    QPushButton* m_exitButton = nullptr;
};

} // namespace tt

#pragma once

#include <QDialog>

class QLineEdit;

namespace tt {

class Prompter;

// "channel number display": the number of visible channel rows, 10 to 30. A value
// out of range shows the range message and keeps the dialog open.
class ChannelNumberDialog : public QDialog
{
    Q_OBJECT

public:
    ChannelNumberDialog(int current, Prompter& prompter, QWidget* parent = nullptr);

    int value() const { return m_value; }
    QLineEdit* field() const { return m_field; }

private:
    void apply();

    Prompter& m_prompter;
    QLineEdit* m_field;
    int m_value;
};

} // namespace tt

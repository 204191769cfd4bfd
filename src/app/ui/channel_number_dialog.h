#pragma once

#include <QDialog>

class QLineEdit;

class QLabel;
class QPushButton;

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

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void apply();

    Prompter& m_prompter;
    QLineEdit* m_field;
    int m_value;
    QLabel* m_label = nullptr;
    QPushButton* m_applyButton = nullptr;
    QPushButton* m_exitButton = nullptr;
};

} // namespace tt

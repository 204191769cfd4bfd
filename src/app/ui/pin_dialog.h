#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

namespace tt {

class Prompter;

// "Enter PIN": accepted only with the exact expected text; a wrong one shows
// "Wrong PIN!" and keeps the dialog open with the text and the focus on the field.
class PinDialog : public QDialog
{
    Q_OBJECT

public:
    PinDialog(const QString& expectedPin, Prompter& prompter, QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void tryAccept();

    QString m_expected;
    Prompter& m_prompter;
    QLineEdit* m_field;
};

} // namespace tt

#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace tt {

// A report of changes between two databases, read-only, with Close: "compare with
// backup…" shows what changed from the backup to the database shown.
class ChangesDialog : public QDialog
{
    Q_OBJECT

public:
    ChangesDialog(const QString& caption, const QString& heading, const QString& report,
                  QWidget* parent = nullptr);

    QPlainTextEdit* report() const { return m_report; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    QPlainTextEdit* m_report;
};

} // namespace tt

#pragma once

#include "base/transfer_sink.h"

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;
class QRadioButton;

namespace tt {

// "Overwrite": the question "Overwrite?", the path, and the choices "All overwrite" and
// "All skip" (neither at first; once one is checked one stays checked). Yes is the
// default (Enter), No also answers Escape.
class OverwriteDialog : public QDialog
{
    Q_OBJECT

public:
    OverwriteDialog(const QString& path, QWidget* parent);

    OverwriteAnswer answer() const;
    QRadioButton* allOverwrite() const { return m_allOverwrite; }
    QRadioButton* allSkip() const { return m_allSkip; }

    static OverwriteAnswer ask(const std::string& path, QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* m_question = nullptr;
    QPushButton* m_yes = nullptr;
    QPushButton* m_no = nullptr;
    QRadioButton* m_allOverwrite = nullptr;
    QRadioButton* m_allSkip = nullptr;
};

} // namespace tt

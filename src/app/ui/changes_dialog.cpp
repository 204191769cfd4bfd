/*
 * Shows a fixed heading over a read-only report in a fixed-width font, with a single Close button
 * that rejects the dialog. The report follows the application's layout direction when built and on
 * each direction change, and its accessible name is set again on each language change.
 */
#include "app/ui/changes_dialog.h"

#include "widgets/diff_report_text.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tt {

ChangesDialog::ChangesDialog(const QString& caption, const QString& heading, const QString& report,
                             QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(heading, this);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    m_report = new QPlainTextEdit(report, this);
    m_report->setReadOnly(true);
    // No wrapping and a fixed-width font keep the report's columns lined up; long lines scroll
    // sideways instead of breaking.
    m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_report->setMinimumSize(620, 360);
    followApplicationDirection(*m_report);
    layout->addWidget(m_report, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so rejected() is the only signal the button box needs to handle.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    retranslate();
}

void ChangesDialog::retranslate()
{
    m_report->setAccessibleName(tr("Changes"));
}

void ChangesDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::LayoutDirectionChange)
        followApplicationDirection(*m_report);
    QDialog::changeEvent(event);
}

} // namespace tt

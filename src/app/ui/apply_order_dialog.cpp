/*
 * Builds the report shown before a backup's channel order is applied: a heading naming the backup,
 * four count rows, two lists of unmatched channels and a tick for also taking the user lists.
 * Texts are set in retranslate(), which runs once at the end of the constructor and again on each
 * language change, so each widget whose text is translated here is kept as a member or in
 * m_countLabels. The caller reads takeUserLists() once the dialog has been accepted.
 */
#include "app/ui/apply_order_dialog.h"

#include "app/order_commands.h"
#include "widgets/accessible_names.h"
#include "widgets/message_text.h"
#include "widgets/report_widgets.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tt {

namespace {

// Each report line becomes one item; extended selection lets the user select several lines at
// once, and the minimum size keeps both lists readable side by side.
QListWidget* reportList(const std::vector<std::string>& lines, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    for (const auto& line : lines)
        list->addItem(QString::fromStdString(line));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setMinimumSize(360, 220);
    return list;
}

} // namespace

ApplyOrderDialog::ApplyOrderDialog(const OrderPreview& preview, const QString& caption,
                                   const QString& backupName, QWidget* parent)
    : QDialog(parent), m_backupName(backupName)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    m_heading = new QLabel(this);
    m_heading->setTextFormat(Qt::PlainText);
    layout->addWidget(m_heading);

    // Each pair holds an untranslated source text and its count; the text pointers are kept so
    // retranslate() can translate them again. The sizes are cast so all four entries share one
    // pair type.
    const std::vector<std::pair<const char*, long long>> counts = {
        {QT_TR_NOOP("matched by service:"), preview.match.byService},
        {QT_TR_NOOP("matched by name:"), preview.match.byName},
        {QT_TR_NOOP("not in the reference:"),
         static_cast<long long>(preview.notInReference.size())},
        {QT_TR_NOOP("reference channels not found:"),
         static_cast<long long>(preview.notFound.size())}};
    layout->addLayout(countRows(this, counts));
    // The count rows' labels show their English texts until retranslate() sets them.
    for (QLabel* label : findChildren<QLabel*>()) {
        for (const auto& count : counts) {
            if (label->text() == QLatin1String(count.first) && label->objectName().isEmpty())
                m_countLabels.emplace_back(label, count.first);
        }
    }

    auto* lists = new QGridLayout;
    m_notInReference = reportList(preview.notInReference, this);
    m_notFound = reportList(preview.notFound, this);
    m_notInLabel = new QLabel(this);
    m_notFoundLabel = new QLabel(this);
    lists->addWidget(m_notInLabel, 0, 0);
    lists->addWidget(m_notFoundLabel, 0, 1);
    lists->addWidget(m_notInReference, 1, 0);
    lists->addWidget(m_notFound, 1, 1);
    layout->addLayout(lists, 1);

    m_userLists = new QCheckBox(this);
    m_userLists->setChecked(true);
    layout->addWidget(m_userLists);

    layout->addWidget(applyCancelButtons(*this, m_apply, m_cancel));
    // Runs last, once every widget it sets exists.
    retranslate();
}

// nameAfterLabel runs after each setText, so it sees the label's current text. The ampersands mark
// N and F as the labels' shortcut letters.
void ApplyOrderDialog::retranslate()
{
    //: %1 is the backup's file name.
    m_heading->setText(tr("The channel list matched against %1:").arg(valueText(m_backupName)));
    m_notInLabel->setText(tr("&Not in the reference (they go to the end):"));
    nameAfterLabel(m_notInLabel, m_notInReference);
    m_notFoundLabel->setText(tr("Reference channels not &found:"));
    nameAfterLabel(m_notFoundLabel, m_notFound);
    m_userLists->setText(tr("Also take the user lists and their names"));
    // tr() works on the stored pointers because the QT_TR_NOOP texts were marked in this class's
    // context.
    for (const auto& [label, text] : m_countLabels)
        label->setText(tr(text));
}

// Only language changes are handled here; every event is still passed on to QDialog.
void ApplyOrderDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

bool ApplyOrderDialog::takeUserLists() const
{
    return m_userLists->isChecked();
}

} // namespace tt

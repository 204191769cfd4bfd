/*
 * Lists the channels of another database that the shown one lacks, lets the user tick which to
 * add, and keeps live counts of how many ticked channels would fit. Rows are built from the
 * preview's missing list in order, so row r stands for missing[r], and tickedSources maps ticks
 * back to source indices by position. A tick change, Tick all, Tick none or the user-lists box
 * reruns addChannels on the current images to read its fitting count and limit message. m_filling
 * suppresses the per-item recount while rows are filled or ticked in bulk, and those paths recount
 * once at the end.
 */
#include "app/ui/add_channels_dialog.h"

#include "app/add_channels_commands.h"
#include "base/text_search.h"
#include "channeldb/channel_matcher.h"
#include "widgets/accessible_names.h"
#include "widgets/message_text.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tt {

namespace {

// Column indices of the tree. ColumnCount is the number of columns and bounds the resize loop.
enum Column { Name, Kind, Satellite, Transponder, Lists, Note, ColumnCount };

// The row's tick, or none for a channel that cannot be added.
bool tickable(const MissingChannel& channel)
{
    // Only channels with no block get a check box. The others show their reason in the Note
    // column.
    return channel.block == AddBlock::None;
}

QString listNumbers(std::uint16_t lists)
{
    // Bit k-1 is user list k, for lists 1 to 10. For example, mask 0b101 gives "1, 3", and bits
    // above the tenth are not shown.
    QStringList numbers;
    for (int k = 1; k <= 10; ++k) {
        if ((lists & (1u << (k - 1))) != 0)
            numbers << QString::number(k);
    }
    return numbers.join(QStringLiteral(", "));
}

} // namespace

AddChannelsDialog::AddChannelsDialog(const AdditionPreview& preview, const ChannelImages& current,
                                     const QString& caption, const QString& sourceName,
                                     QWidget* parent)
    : QDialog(parent), m_preview(preview), m_current(current), m_sourceName(sourceName)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    m_heading = new QLabel(this);
    m_heading->setTextFormat(Qt::PlainText);
    layout->addWidget(m_heading);

    auto* counts = new QHBoxLayout;
    const auto countPair = [&](QLabel*& label, QLabel*& number, const char* name) {
        label = new QLabel(this);
        number = new QLabel(this);
        number->setObjectName(QString::fromLatin1(name));
        counts->addWidget(label);
        counts->addWidget(number);
        counts->addSpacing(16);
    };
    countPair(m_missingLabel, m_missing, "missing");
    countPair(m_tickedLabel, m_ticked, "ticked");
    countPair(m_fitLabel, m_fit, "fit");
    counts->addStretch(1);
    layout->addLayout(counts);
    m_limit = new QLabel(this);
    m_limit->setObjectName(QStringLiteral("limit"));
    m_limit->setTextFormat(Qt::PlainText);
    m_limit->setWordWrap(true);
    layout->addWidget(m_limit);

    auto* findRow = new QHBoxLayout;
    m_findLabel = new QLabel(this);
    m_find = new QLineEdit(this);
    m_find->setClearButtonEnabled(true);
    m_findLabel->setBuddy(m_find);
    findRow->addWidget(m_findLabel);
    findRow->addWidget(m_find, 1);
    m_tickAll = new QPushButton(this);
    m_tickNone = new QPushButton(this);
    // Not auto-default, so pressing Enter while one of them has focus still triggers Add, the
    // default button.
    m_tickAll->setAutoDefault(false);
    m_tickNone->setAutoDefault(false);
    findRow->addWidget(m_tickAll);
    findRow->addWidget(m_tickNone);
    layout->addLayout(findRow);

    m_list = new QTreeWidget(this);
    m_list->setColumnCount(ColumnCount);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setMinimumSize(760, 320);
    layout->addWidget(m_list, 1);

    m_userLists = new QCheckBox(this);
    // On by default. The choice feeds both the fit count and withUserLists().
    m_userLists->setChecked(true);
    layout->addWidget(m_userLists);

    auto* buttons = new QDialogButtonBox(this);
    m_add = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    m_cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    m_add->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_find, &QLineEdit::textChanged, this, &AddChannelsDialog::filter);
    connect(m_tickAll, &QPushButton::clicked, this, [this] { tickShown(true); });
    connect(m_tickNone, &QPushButton::clicked, this, [this] { tickShown(false); });
    connect(m_userLists, &QCheckBox::toggled, this, &AddChannelsDialog::updateCounts);
    // Check-state changes made during filling or bulk ticking are ignored here, because those
    // paths recount once themselves.
    connect(m_list, &QTreeWidget::itemChanged, this, [this] {
        if (!m_filling)
            updateCounts();
    });
    // retranslate sets every text and builds the rows, so the constructor fills no rows itself.
    retranslate();
}

void AddChannelsDialog::retranslate()
{
    //: %1 names the backup file or the history entry.
    m_heading->setText(tr("Channels of %1 that the list shown lacks:").arg(m_sourceName));
    //: Counts above the list: channels missing, ticked, and how many of the ticked fit.
    m_missingLabel->setText(tr("Missing:"));
    m_tickedLabel->setText(tr("Ticked:"));
    m_fitLabel->setText(tr("Fit:"));
    m_findLabel->setText(tr("&Find:"));
    m_find->setPlaceholderText(tr("Name, satellite or transponder"));
    m_tickAll->setText(tr("Tick &all"));
    m_tickNone->setText(tr("Tick &none"));
    m_list->setAccessibleName(tr("Missing channels"));
    m_list->setHeaderLabels({tr("Channel"), tr("Kind"), tr("Satellite"), tr("Transponder"),
                             tr("User lists"), tr("Cannot be added")});
    m_userLists->setText(tr("Also put them in their &user lists"));
    m_add->setText(tr("Add"));
    m_cancel->setText(tr("Cancel"));
    // Rows hold translated texts (Kind and Note), so they are rebuilt on every language change.
    fillRows();
}

void AddChannelsDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void AddChannelsDialog::fillRows()
{
    // Ticks survive a change of language.
    const std::vector<int> ticked = m_rows.empty() ? std::vector<int>{} : tickedSources();
    m_filling = true;
    m_list->clear();
    m_rows.clear();
    for (const MissingChannel& channel : m_preview.missing) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(Name, QString::fromStdString(channel.name));
        item->setText(Kind, channel.radio ? tr("Radio") : tr("TV"));
        if (channel.hasTransponder) {
            const QString position =
                QString::fromStdString(shortPositionText(channel.orbitalPosition));
            // Most names hold their position already ("Astra 19.2E").
            const QString name = QString::fromStdString(channel.satelliteName).trimmed();
            // A name that already contains the position text stays as it is. Otherwise the
            // position is added in parentheses, and an empty name shows the position alone.
            item->setText(Satellite, name.isEmpty()            ? position
                                     : name.contains(position) ? name
                                                               : name + QStringLiteral(" (") +
                                                                     position + QLatin1Char(')'));
            // Frequency and polarisation, for example "11494/H".
            item->setText(Transponder,
                          QStringLiteral("%1/%2")
                              .arg(channel.frequency)
                              .arg(channel.horizontal ? QLatin1Char('H') : QLatin1Char('V')));
        } else {
            // Without a transponder both the satellite and the transponder are unknown.
            item->setText(Satellite, QStringLiteral("?"));
            item->setText(Transponder, QStringLiteral("?"));
        }
        item->setText(Lists, listNumbers(channel.userLists));
        if (tickable(channel)) {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            const bool on = std::find(ticked.begin(), ticked.end(), channel.source) != ticked.end();
            item->setCheckState(Name, on ? Qt::Checked : Qt::Unchecked);
        } else {
            // Selectable but neither enabled nor checkable, so the row appears disabled and
            // tickedSources skips it.
            item->setFlags(Qt::ItemIsSelectable);
            // An LNB block is worded in the TransponderImport translation context, and every other
            // block in ChannelAddition.
            item->setText(Note,
                          uiText(channel.block == AddBlock::LnbCannotReceive ? "TransponderImport"
                                                                             : "ChannelAddition",
                                 addBlockText(channel.block)));
        }
        m_rows.push_back(item);
    }
    // Sized once all rows exist, so each column fits its widest text.
    for (int c = 0; c < ColumnCount; ++c)
        m_list->resizeColumnToContents(c);
    m_filling = false;
    // Rebuilt rows start visible, so the current search is applied again and the counts redone.
    filter(m_find->text());
    updateCounts();
}

void AddChannelsDialog::filter(const QString& text)
{
    const TextMatcher matcher(text.toStdString());
    for (QTreeWidgetItem* item : m_rows) {
        // An empty search shows every row. Otherwise a row is shown when the displayed name,
        // satellite or transponder text matches, "?" included.
        const bool shown = matcher.matchesEverything() ||
                           matcher.matches(item->text(Name).toStdString()) ||
                           matcher.matches(item->text(Satellite).toStdString()) ||
                           matcher.matches(item->text(Transponder).toStdString());
        item->setHidden(!shown);
    }
}

void AddChannelsDialog::tickShown(bool ticked)
{
    m_filling = true;
    // Only visible, tickable rows change, so Tick all after a search ticks just the matches.
    for (QTreeWidgetItem* item : m_rows) {
        if (!item->isHidden() && (item->flags() & Qt::ItemIsUserCheckable) != 0)
            item->setCheckState(Name, ticked ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
    updateCounts();
}

std::vector<int> AddChannelsDialog::tickedSources() const
{
    std::vector<int> sources;
    // Row r matches missing[r] because fillRows adds one row per missing channel in order. Both
    // bounds keep the index inside each vector.
    for (std::size_t r = 0; r < m_rows.size() && r < m_preview.missing.size(); ++r) {
        if ((m_rows[r]->flags() & Qt::ItemIsUserCheckable) != 0 &&
            m_rows[r]->checkState(Name) == Qt::Checked)
            sources.push_back(m_preview.missing[r].source);
    }
    return sources;
}

bool AddChannelsDialog::withUserLists() const
{
    return m_userLists->isChecked();
}

void AddChannelsDialog::updateCounts()
{
    const std::vector<int> sources = tickedSources();
    // The plan is built only for its fitting count and limit. For example, ticking 5 when 3 fit
    // shows Ticked 5, Fit 3 and the limit text.
    const ChannelAddition plan =
        addChannels(m_current, m_preview.other, sources, withUserLists(), false);
    m_missing->setText(QString::number(static_cast<long long>(m_preview.missing.size())));
    m_ticked->setText(QString::number(static_cast<long long>(sources.size())));
    m_fit->setText(QString::number(plan.fitting));
    // With no limit the label is hidden and takes no room.
    m_limit->setText(plan.limit ? messageUiText(plan.limit->text) : QString());
    m_limit->setVisible(plan.limit.has_value());
    // Add needs at least one tick, even when none of the ticked channels fit.
    m_add->setEnabled(!sources.empty());
}

} // namespace tt

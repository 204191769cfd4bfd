/*
 * Builds a read-only review of a transponder merge before anything is applied: a heading, an
 * optional room message, a grid of counts, and a tree with one heading per satellite and one line
 * per added, changed, skipped or missing transponder. The constructor groups merge.updates and
 * merge.notInFilePositions by satellite table position and creates the tree items without text. It
 * keeps the untranslated pieces (count keys, transponder texts, skip reasons) in Review together
 * with the item pointers. retranslate writes every visible text from Review, so it runs once at
 * the end of construction and again on each LanguageChange. The dialog only accepts or rejects,
 * through the buttons from applyCancelButtons.
 */
#include "editors/ui/transponder_import_dialog.h"

#include "channeldb/channel_matcher.h"
#include "channeldb/record_table.h"
#include "channeldb/transponder_import.h"
#include "widgets/message_text.h"
#include "widgets/report_widgets.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

namespace tt {

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Unchanged transponders get no line, so there are only four kinds.
enum class LineKind : std::uint8_t { Added, Changed, Skipped, NotInFile };

// One line under a satellite's heading: its kind, and the transponder (values, or the
// file's transponder and why it was skipped).
struct ChangeLine
{
    LineKind kind;
    QString transponder;
    SkipReasonWords reason;
    // Set when the tree is built; retranslate writes both columns through it.
    QTreeWidgetItem* item = nullptr;
};

// Per satellite (table position) the lines under its heading, and how many of each kind.
struct SatelliteChanges
{
    // Stays -1 for a group whose transponders belong to no satellite found in the table.
    int satellite = -1;
    std::vector<ChangeLine> lines;
    int added = 0;
    int changed = 0;
    int notInFile = 0;
    int skipped = 0;
    QTreeWidgetItem* item = nullptr;
};

// A skip reason in the user's language; its part is a value or a modulation, kept as it is.
QString reasonText(const SkipReasonWords& reason)
{
    // The English format is the key in the "TransponderImport" context. %1 is replaced by the part
    // only when the translated format contains it; a format without it is shown as it is.
    const QString format = QCoreApplication::translate("TransponderImport", reason.format);
    return format.contains(QLatin1String("%1")) ? format.arg(text(reason.part)) : format;
}

} // namespace

// Everything retranslate needs after construction. chdata is held by reference, so the Image
// passed in must live as long as the dialog.
struct TransponderImportDialog::Review
{
    const Image& chdata;
    NameCharset nameCharset;
    QString fileName;
    std::optional<int> onlySatellite;
    std::optional<std::string> noRoom;
    bool noSatellite = false;
    std::vector<const char*> countKeys;
    std::vector<SatelliteChanges> satellites;
};

// The aggregate follows Review's member order. noRoom, noSatellite and the two lists start empty
// and are filled below.
TransponderImportDialog::TransponderImportDialog(const TransponderImport& merge,
                                                 const Image& chdata, NameCharset nameCharset,
                                                 const QString& caption, const QString& fileName,
                                                 QWidget* parent)
    : QDialog(parent), m_review(std::make_unique<Review>(Review{
                           chdata, nameCharset, fileName, merge.onlySatellite, {}, false, {}, {}}))
{
    setWindowTitle(caption);
    if (merge.noRoom)
        m_review->noRoom = merge.noRoom->text;
    const auto sats = satelliteTable(chdata);
    const bool one = merge.onlySatellite.has_value();
    auto* layout = new QVBoxLayout(this);
    m_heading = new QLabel(this);
    m_heading->setTextFormat(Qt::PlainText);
    layout->addWidget(m_heading);

    m_room = new QLabel(this);
    m_room->setTextFormat(Qt::PlainText);
    QFont bold = m_room->font();
    bold.setBold(true);
    m_room->setFont(bold);
    // The room label exists always but shows only for a merge without room. m_choice is created
    // only in that case, and retranslate touches it only when noRoom is set.
    m_room->setVisible(merge.noRoom.has_value());
    layout->addWidget(m_room);
    if (merge.noRoom) {
        m_choice = new QLabel(this);
        m_choice->setWordWrap(true);
        layout->addWidget(m_choice);
        layout->addSpacing(layout->spacing() * 2);
    }

    // The English labels name the numbers, so they are found in every language.
    std::vector<std::pair<const char*, long long>> counts;
    // QT_TR_NOOP only marks the English keys. tr translates them later in retranslate, which can
    // then re-translate the labels on every language change.
    counts.emplace_back(QT_TR_NOOP("satellites matched:"), merge.satellitesMatched);
    // Seen from one satellite, the file's other satellites are not counted.
    if (!one)
        counts.emplace_back(QT_TR_NOOP("satellites not in the database:"),
                            merge.satellitesNotInDatabase);
    counts.insert(counts.end(), {{QT_TR_NOOP("transponders added:"), merge.added},
                                 {QT_TR_NOOP("transponders changed:"), merge.changed},
                                 {QT_TR_NOOP("transponders unchanged:"), merge.unchanged},
                                 {QT_TR_NOOP("transponders not in the file:"), merge.notInFile},
                                 {QT_TR_NOOP("transponders skipped:"), merge.skipped}});
    // The keys are stored in row order, because retranslate finds label i in row i, column 0 of
    // the count grid.
    for (const auto& [key, count] : counts)
        m_review->countKeys.push_back(key);
    m_counts = countRows(this, counts);
    layout->addLayout(m_counts);
    // The note appears only for a one-satellite merge that matched nothing, and only when that
    // satellite exists in the table, because retranslate reads its position from there.
    if (one && merge.satellitesMatched == 0 && sats.contains(*merge.onlySatellite)) {
        m_review->noSatellite = true;
        m_noSatellite = new QLabel(this);
        m_noSatellite->setObjectName(QStringLiteral("noSatellite"));
        layout->addWidget(m_noSatellite);
    }

    // Ordered by table position, so the headings appear in table order and the -1 group comes
    // first.
    std::map<int, SatelliteChanges> bySatellite;
    for (const TransponderUpdate& u : merge.updates) {
        // Every update creates its satellite's group, even an unchanged one. A satellite with only
        // unchanged transponders therefore gets a heading with no lines and no counts.
        SatelliteChanges& c = bySatellite[u.satellitePosition];
        switch (u.change) {
        case TransponderChange::Added:
            c.lines.push_back({LineKind::Added, text(transponderValuesText(u.after)), {}});
            ++c.added;
            break;
        case TransponderChange::Changed:
            // The old and new values are joined by an arrow in one text.
            c.lines.push_back({LineKind::Changed,
                               text(transponderValuesText(u.before) + "  \u2192  " +
                                    transponderValuesText(u.after)),
                               {}});
            ++c.changed;
            break;
        case TransponderChange::Skipped:
            c.lines.push_back({LineKind::Skipped, text(u.fileText), u.skipReason});
            ++c.skipped;
            break;
        // Counted only in merge.unchanged, without a line.
        case TransponderChange::Unchanged:
            break;
        }
    }
    const auto tps = transponderTable(chdata);
    // Each missing transponder is put under the satellite whose id matches its own. The search
    // stops at the first match, and with no match the line goes to group -1.
    for (const int t : merge.notInFilePositions) {
        const auto tp = tps[t];
        int satellite = -1;
        for (int s = 0; s < sats.count() && satellite < 0; ++s) {
            if (sats[s].id() == tp.satelliteId())
                satellite = s;
        }
        // These lines come after the update lines of the same group.
        SatelliteChanges& c = bySatellite[satellite];
        c.lines.push_back({LineKind::NotInFile,
                           text(transponderValuesText({tp.frequency(), tp.symbolRate(), tp.fec(),
                                                       tp.polarisation(), tp.pilot()})),
                           {}});
        ++c.notInFile;
    }

    m_changes = new QTreeWidget(this);
    m_changes->setColumnCount(2);
    m_changes->setRootIsDecorated(true);
    m_changes->setUniformRowHeights(true);
    m_changes->setMinimumSize(620, 300);
    // The map key becomes the group's satellite. Items are created empty and moved into Review
    // together with their pointers, which stay valid because the tree owns the items.
    for (auto& [satellite, c] : bySatellite) {
        c.satellite = satellite;
        c.item = new QTreeWidgetItem(m_changes);
        c.item->setFirstColumnSpanned(true);
        for (ChangeLine& line : c.lines)
            line.item = new QTreeWidgetItem(c.item);
        // The changes are what is to be reviewed; what the file lacks stays folded.
        c.item->setExpanded(c.added + c.changed + c.skipped > 0);
        m_review->satellites.push_back(std::move(c));
    }
    m_changes->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(m_changes, 1);

    layout->addWidget(applyCancelButtons(*this, m_apply, m_cancel));
    // Without room, additions cannot go in, so Apply is enabled only when at least one transponder
    // changed.
    if (merge.noRoom)
        m_apply->setEnabled(merge.changed > 0);
    retranslate();
}

// Defaulted here, where Review is complete, so the unique_ptr can delete it.
TransponderImportDialog::~TransponderImportDialog() = default;

// Reads the satellite table afresh from chdata and gives the decoded name with the short position.
// A position not in the table, such as -1, gives "(no satellite)".
QString TransponderImportDialog::satelliteName(int satellite) const
{
    const auto sats = satelliteTable(m_review->chdata);
    return sats.contains(satellite)
               ? text(decodeText(sats[satellite].name(), m_review->nameCharset) + " (" +
                      shortPositionText(sats[satellite].position()) + ")")
               : tr("(no satellite)");
}

void TransponderImportDialog::retranslate()
{
    const Review& r = *m_review;
    if (r.onlySatellite) {
        //: %1 is the satellite with its position, %2 the file's name.
        m_heading->setText(
            tr("Transponders of %1 from %2:")
                .arg(valueText(satelliteName(*r.onlySatellite)), valueText(r.fileName)));
    } else {
        //: %1 is the file's name.
        m_heading->setText(tr("Transponders from %1:").arg(valueText(r.fileName)));
    }
    if (r.noRoom) {
        m_room->setText(messageUiText(*r.noRoom));
        m_choice->setText(tr("The new transponders do not fit. \"Apply changes only\" takes the "
                             "changed ones; the new ones count as skipped (no room)."));
    }
    // Each stored key is translated into the label in its row. Cells that are not labels are left
    // alone.
    for (std::size_t i = 0; i < r.countKeys.size(); ++i) {
        if (auto* label =
                qobject_cast<QLabel*>(m_counts->itemAtPosition(static_cast<int>(i), 0)->widget()))
            label->setText(tr(r.countKeys[i]));
    }
    if (m_noSatellite) {
        const auto sats = satelliteTable(r.chdata);
        //: %1 is an orbital position such as 19.2E.
        m_noSatellite->setText(
            tr("The file has no satellite at %1.")
                .arg(valueText(text(shortPositionText(sats[*r.onlySatellite].position())))));
    }

    m_changes->setAccessibleName(tr("Transponder changes"));
    m_changes->setHeaderLabels({tr("Satellite / change"), tr("Transponder")});
    // Only non-zero counts go into a heading, each with its plural form. For example, 2 added and
    // 1 skipped give "2 added, 1 skipped". A group of unchanged transponders only shows the
    // satellite with an empty count list.
    for (const SatelliteChanges& c : r.satellites) {
        QStringList parts;
        if (c.added)
            parts << tr("%n added", nullptr, c.added);
        if (c.changed)
            parts << tr("%n changed", nullptr, c.changed);
        if (c.notInFile)
            parts << tr("%n not in the file", nullptr, c.notInFile);
        if (c.skipped)
            parts << tr("%n skipped", nullptr, c.skipped);
        //: A satellite's heading: %1 is the satellite, %2 its counts.
        c.item->setText(0, tr("%1: %2", "satellite heading")
                               .arg(valueText(satelliteName(c.satellite)),
                                    //: Between the counts of a satellite's heading.
                                    parts.join(tr(", "))));
        for (const ChangeLine& line : c.lines) {
            switch (line.kind) {
            case LineKind::Added:
                line.item->setText(0, tr("added", "a transponder"));
                line.item->setText(1, line.transponder);
                break;
            case LineKind::Changed:
                line.item->setText(0, tr("changed", "a transponder"));
                line.item->setText(1, line.transponder);
                break;
            case LineKind::Skipped:
                line.item->setText(0, tr("skipped", "a transponder"));
                //: %1 is the file's transponder, %2 why it was skipped.
                line.item->setText(1,
                                   tr("%1: %2", "skipped transponder")
                                       .arg(valueText(line.transponder), reasonText(line.reason)));
                break;
            case LineKind::NotInFile:
                line.item->setText(0, tr("not in the file", "a transponder"));
                line.item->setText(1, line.transponder);
                break;
            }
        }
    }
    //: A button: changes the transponders as the review shows.
    m_apply->setText(r.noRoom ? tr("Apply changes only") : tr("Apply"));
}

void TransponderImportDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace tt

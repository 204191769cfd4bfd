#include "editors/ui/transponder_import_dialog.h"

#include "channeldb/channel_matcher.h"
#include "channeldb/record_table.h"
#include "channeldb/transponder_import.h"
#include "grid/report_widgets.h"

#include <QDialogButtonBox>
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

// Per satellite (table position) the lines under its heading, and how many of each kind.
struct SatelliteChanges
{
    std::vector<std::pair<QString, QString>> lines;
    int added = 0;
    int changed = 0;
    int notInFile = 0;
    int skipped = 0;
};

QString headingOf(const QString& name, const SatelliteChanges& c)
{
    QStringList parts;
    if (c.added)
        parts << QStringLiteral("%1 added").arg(c.added);
    if (c.changed)
        parts << QStringLiteral("%1 changed").arg(c.changed);
    if (c.notInFile)
        parts << QStringLiteral("%1 not in the file").arg(c.notInFile);
    if (c.skipped)
        parts << QStringLiteral("%1 skipped").arg(c.skipped);
    return QStringLiteral("%1: %2").arg(name, parts.join(QStringLiteral(", ")));
}

} // namespace

TransponderImportDialog::TransponderImportDialog(const TransponderImport& merge,
                                                 const Image& chdata, NameCharset nameCharset,
                                                 const QString& caption, const QString& fileName,
                                                 QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    const auto sats = satelliteTable(chdata);
    const auto satelliteName = [&](int satellite) {
        return sats.contains(satellite)
                   ? text(decodeText(sats[satellite].name(), nameCharset) + " (" +
                          shortPositionText(sats[satellite].position()) + ")")
                   : QStringLiteral("(no satellite)");
    };
    const bool one = merge.onlySatellite.has_value();
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(one ? QStringLiteral("Transponders of %1 from %2:")
                                         .arg(satelliteName(*merge.onlySatellite), fileName)
                                   : QStringLiteral("Transponders from %1:").arg(fileName),
                               this);
    heading->setTextFormat(Qt::PlainText);
    layout->addWidget(heading);

    m_room = new QLabel(merge.noRoom ? text(merge.noRoom->text) : QString(), this);
    m_room->setTextFormat(Qt::PlainText);
    QFont bold = m_room->font();
    bold.setBold(true);
    m_room->setFont(bold);
    m_room->setVisible(merge.noRoom.has_value());
    layout->addWidget(m_room);
    if (merge.noRoom) {
        auto* choice = new QLabel(QStringLiteral("The new transponders do not fit. \"Apply changes "
                                                 "only\" takes the changed ones; the new ones "
                                                 "count as skipped (no room)."),
                                  this);
        choice->setWordWrap(true);
        layout->addWidget(choice);
        layout->addSpacing(layout->spacing() * 2);
    }

    std::vector<std::pair<const char*, long long>> counts;
    counts.emplace_back("satellites matched:", merge.satellitesMatched);
    // Seen from one satellite, the file's other satellites are not counted.
    if (!one)
        counts.emplace_back("satellites not in the database:", merge.satellitesNotInDatabase);
    counts.insert(counts.end(), {{"transponders added:", merge.added},
                                 {"transponders changed:", merge.changed},
                                 {"transponders unchanged:", merge.unchanged},
                                 {"transponders not in the file:", merge.notInFile},
                                 {"transponders skipped:", merge.skipped}});
    layout->addLayout(countRows(this, counts));
    if (one && merge.satellitesMatched == 0 && sats.contains(*merge.onlySatellite)) {
        auto* none =
            new QLabel(QStringLiteral("The file has no satellite at %1.")
                           .arg(text(shortPositionText(sats[*merge.onlySatellite].position()))),
                       this);
        none->setObjectName(QStringLiteral("noSatellite"));
        layout->addWidget(none);
    }

    std::map<int, SatelliteChanges> bySatellite;
    for (const TransponderUpdate& u : merge.updates) {
        SatelliteChanges& c = bySatellite[u.satellitePosition];
        switch (u.change) {
        case TransponderChange::Added:
            c.lines.emplace_back(QStringLiteral("added"), text(transponderValuesText(u.after)));
            ++c.added;
            break;
        case TransponderChange::Changed:
            c.lines.emplace_back(QStringLiteral("changed"),
                                 text(transponderValuesText(u.before) + "  \u2192  " +
                                      transponderValuesText(u.after)));
            ++c.changed;
            break;
        case TransponderChange::Skipped:
            c.lines.emplace_back(QStringLiteral("skipped"), text(u.fileText + ": " + u.skipReason));
            ++c.skipped;
            break;
        case TransponderChange::Unchanged:
            break;
        }
    }
    const auto tps = transponderTable(chdata);
    for (const int t : merge.notInFilePositions) {
        const auto tp = tps[t];
        int satellite = -1;
        for (int s = 0; s < sats.count() && satellite < 0; ++s) {
            if (sats[s].id() == tp.satelliteId())
                satellite = s;
        }
        SatelliteChanges& c = bySatellite[satellite];
        c.lines.emplace_back(QStringLiteral("not in the file"),
                             text(transponderValuesText({tp.frequency(), tp.symbolRate(), tp.fec(),
                                                         tp.polarisation(), tp.pilot()})));
        ++c.notInFile;
    }

    m_changes = new QTreeWidget(this);
    m_changes->setAccessibleName(QStringLiteral("Transponder changes"));
    m_changes->setColumnCount(2);
    m_changes->setHeaderLabels(
        {QStringLiteral("Satellite / change"), QStringLiteral("Transponder")});
    m_changes->setRootIsDecorated(true);
    m_changes->setUniformRowHeights(true);
    m_changes->setMinimumSize(620, 300);
    for (const auto& [satellite, c] : bySatellite) {
        auto* top = new QTreeWidgetItem(m_changes, {headingOf(satelliteName(satellite), c)});
        top->setFirstColumnSpanned(true);
        for (const auto& [kind, line] : c.lines)
            new QTreeWidgetItem(top, {kind, line});
        // The changes are what is to be reviewed; what the file lacks stays folded.
        top->setExpanded(c.added + c.changed + c.skipped > 0);
    }
    m_changes->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(m_changes, 1);

    layout->addWidget(applyCancelButtons(*this, m_apply, m_cancel));
    if (merge.noRoom) {
        m_apply->setText(QStringLiteral("Apply changes only"));
        m_apply->setEnabled(merge.changed > 0);
    }
}

} // namespace tt

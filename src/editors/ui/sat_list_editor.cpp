/*
 * Runs the satellite list editor window. A SatListEditorModel holds the chdata and chidx images
 * along with the shown satellite, shown transponder and command rows. This class draws three
 * CGridCtrl grids from the model and turns grid notifications into model calls. Filling cascades:
 * fillSatellites selects the model's opening row and calls fillTransponders, which lets the model
 * show that satellite and then calls fillChannels with the transponder row the model returns.
 * Popup commands act on the model's command row, open a form dialog and, on acceptance, update the
 * model and refresh the affected rows. load() precedes showing; the close box writes the images
 * back once and ends the dialog as Accepted.
 */
#include "editors/ui/sat_list_editor.h"

#include "base/message_table.h"
#include "base/prompter.h"
#include "channeldb/record_table.h"
#include "channeldb/satellites_xml.h"
#include "editors/channel_form.h"
#include "editors/editor_files.h"
#include "editors/satellite_form.h"
#include "editors/transponder_form.h"
#include "editors/ui/channel_dialog.h"
#include "editors/ui/form_widgets.h"
#include "editors/ui/sat_editor_icons.h"
#include "editors/ui/satellite_dialog.h"
#include "editors/ui/transponder_dialog.h"
#include "editors/ui/transponder_import_dialog.h"
#include "grid/grid_ctrl.h"
#include "grid/grid_refill.h"
#include "widgets/accessible_names.h"
#include "widgets/message_text.h"
#include "widgets/window_accessible.h"
#include "widgets/window_keys.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace tt {
namespace {

// The pixel height of every row in all three grids, also used to size the grids.
constexpr int kRowHeight = 24;
// The smallest and default number of visible rows; the constructor raises smaller requests to
// this.
constexpr int kDefaultRows = 10;
constexpr int kMargin = 10;
constexpr int kFramePadding = 10;
constexpr int kColumnGap = 12;
constexpr int kLabelHeight = 22;
constexpr int kLabelGap = 4;
constexpr int kSatelliteWidth = 170;
constexpr int kTransponderWidth = 150;
// Widths of the channel grid's columns: the name, then the four icon columns. Their sum, 454, sets
// the channel grid's width.
constexpr std::array<int, 5> kChannelColumns = {254, 50, 50, 50, 50};

CGridCtrl* makeGrid(QWidget* parent, const char* name)
{
    auto* grid = new CGridCtrl(parent);
    grid->setObjectName(QString::fromLatin1(name));
    // Each grid's width is computed to fit its columns plus a vertical scroll bar, so no
    // horizontal bar is needed.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return grid;
}

} // namespace

// Until load() runs, the model wraps empty images, so model() and modifiedChannels() work even on
// a window that was never loaded.
SatListEditor::SatListEditor(SatEditorStart start, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_start(std::move(start)), m_prompter(prompter),
      m_model(
          std::make_unique<SatListEditorModel>(ChannelImages{}, m_start.ids, m_start.nameCharset))
{
    listPopupsForAccessibility();
    useDialogTitleBar(*this);
    // For example, 5 rows become 10 and 40 become 30, which is 720 pixels of rows.
    buildLayout(std::clamp(m_start.visibleRows, kDefaultRows, 30));

    // Named by their English text, which tests and lookups find them by in every language.
    auto addAction = [this](QMenu* menu, const char* key, void (SatListEditor::*command)()) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QString::fromUtf8(key));
        connect(action, &QAction::triggered, this, command);
        return action;
    };
    m_transponderMenu = new QMenu(this);
    // The fourth slot is filled after the separator, so the separator sits between Delete and
    // Update in the menu.
    m_transponderActions = {
        addAction(m_transponderMenu, "Edit Transponder", &SatListEditor::editTransponder),
        addAction(m_transponderMenu, "Add Transponder", &SatListEditor::addTransponder),
        addAction(m_transponderMenu, "Delete Transponder", &SatListEditor::deleteTransponder),
        nullptr};
    m_transponderMenu->addSeparator();
    m_transponderActions[3] = addAction(m_transponderMenu, "Update transponders\u2026",
                                        &SatListEditor::updateTransponders);
    m_channelMenu = new QMenu(this);
    m_channelActions = {addAction(m_channelMenu, "Edit Channel", &SatListEditor::editChannel),
                        addAction(m_channelMenu, "Add Channel", &SatListEditor::addChannel),
                        addAction(m_channelMenu, "Delete Channel", &SatListEditor::deleteChannel)};
    // This must come after buildLayout and both menus, because retranslate writes to the labels,
    // grids and actions.
    retranslate();
}

void SatListEditor::retranslate()
{
    setWindowTitle(tr("edit sat lists"));
    m_transponderActions[0]->setText(tr("Edit Transponder"));
    m_transponderActions[1]->setText(tr("Add Transponder"));
    m_transponderActions[2]->setText(tr("Delete Transponder"));
    //: Merges a satellites.xml file into the satellite's transponders.
    m_transponderActions[3]->setText(tr("Update transponders\u2026"));
    m_channelActions[0]->setText(tr("Edit Channel"));
    m_channelActions[1]->setText(tr("Add Channel"));
    m_channelActions[2]->setText(tr("Delete Channel"));

    //: Above the list of satellites; the count follows.
    m_labels[0]->setText(tr("Satellite :"));
    //: Above the list of transponders; the count follows.
    m_labels[1]->setText(tr("Transponder :"));
    //: Above the list of channels; the count follows.
    m_labels[2]->setText(tr("Channel :"));
    // Accessible names are set after the label texts so they follow the new language.
    const std::array<CGridCtrl*, 3> grids = {m_satelliteGrid, m_transponderGrid, m_channelGrid};
    for (std::size_t i = 0; i < grids.size(); ++i)
        nameAfterLabel(m_labels[i], grids[i]);
    // New label texts change the labels' widths, so the counters are placed again.
    placeCounters();
    m_channelGrid->setImageNames(satEditorIconNames());
    m_channelGrid->setColumnNames(channelColumnNames());
}

void SatListEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::LayoutDirectionChange)
        placeCounters();
    QDialog::changeEvent(event);
}

void SatListEditor::placeCounters()
{
    // Positions are worked out in left-to-right terms here, then shown in the window's direction
    // at the end.
    m_placement.toLeftToRight();
    // A count is digits, which Qt aligns left to right; it keeps to its label either way.
    const Qt::Alignment towardsLabel =
        (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) |
        Qt::AlignAbsolute | Qt::AlignVCenter;
    for (std::size_t i = 0; i < std::size(m_labels); ++i) {
        m_counters[i]->setAlignment(towardsLabel);
        QLabel* label = m_labels[i];
        const QRect at = label->geometry();
        // The label keeps its position but is resized to its text's width at the fixed label
        // height.
        label->setGeometry(at.x(), at.y(), label->sizeHint().width(), kLabelHeight);
        // The counter is at least 80 pixels wide and starts 6 pixels past the label's right edge.
        // For example, a label ending at x 60 puts its counter at x 66.
        const int counterWidth = std::max(80, m_counters[i]->sizeHint().width());
        m_counters[i]->setGeometry(label->geometry().right() + 6, at.y(), counterWidth,
                                   kLabelHeight);
    }
    m_placement.showIn(layoutDirection());
}

QStringList SatListEditor::channelColumnNames() const
{
    // Named for screen readers; the list shows no header.
    return {tr("Channel"), tr("TV or radio"), tr("HD"), tr("Scrambled"), tr("Locked")};
}

SatListEditor::~SatListEditor() = default;

void SatListEditor::buildLayout(int visibleRows)
{
    auto* content = new QWidget(this);
    auto* frame = new QFrame(content);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);

    m_satelliteGrid = makeGrid(frame, "satelliteGrid");
    m_transponderGrid = makeGrid(frame, "transponderGrid");
    m_channelGrid = makeGrid(frame, "channelGrid");
    m_channelGrid->setImageList(satEditorIcons());
    m_channelGrid->setImageNames(satEditorIconNames());
    connect(m_satelliteGrid, &CGridCtrl::notify, this, &SatListEditor::onSatelliteNotify);
    connect(m_transponderGrid, &CGridCtrl::notify, this, &SatListEditor::onTransponderNotify);
    connect(m_channelGrid, &CGridCtrl::notify, this, &SatListEditor::onChannelNotify);

    // frameWidth covers one side, so it is doubled. The scroll bar extent reserves room for the
    // vertical bar inside the grid.
    const int gridFrame = 2 * m_channelGrid->frameWidth();
    const int scrollBar = m_channelGrid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int channelWidth = gridFrame + scrollBar;
    // 254 + 4 × 50 = 454, plus the frame and the scroll bar.
    for (int w : kChannelColumns)
        channelWidth += w;
    const std::array<int, 3> widths = {kSatelliteWidth + gridFrame + scrollBar,
                                       kTransponderWidth + gridFrame + scrollBar, channelWidth};
    const std::array<CGridCtrl*, 3> grids = {m_satelliteGrid, m_transponderGrid, m_channelGrid};

    // For example, 10 rows give 240 pixels plus the grid's two frame edges.
    const int gridHeight = visibleRows * kRowHeight + gridFrame;
    const int border = frame->frameWidth();
    const int top = border + kFramePadding;
    const int gridTop = top + kLabelHeight + kLabelGap;
    // Columns start inside the frame's border and padding. Each grid then moves x on by its width
    // plus the gap.
    int x = border + kFramePadding;
    QFont counterFont = font();
    counterFont.setBold(true);
    for (std::size_t i = 0; i < grids.size(); ++i) {
        m_labels[i] = new QLabel(frame);
        // Labels are only moved here; placeCounters() gives them their width and height once they
        // have text.
        m_labels[i]->move(x + 2, top);
        // Counters start at "0" until a fill sets the real counts.
        m_counters[i] = new QLabel(QStringLiteral("0"), frame);
        m_counters[i]->setFont(counterFont);
        m_counters[i]->setObjectName(QStringLiteral("counter%1").arg(i));
        grids[i]->setGeometry(x, gridTop, widths[i], gridHeight);
        x += widths[i] + kColumnGap;
    }
    // Removing the gap after the last grid makes the right padding equal to the left.
    x -= kColumnGap;
    frame->setGeometry(kMargin, kMargin, x + kFramePadding + border,
                       gridTop + gridHeight + kFramePadding + border);
    // geometry().right() is inclusive, hence the +1 before adding the outer margin.
    content->setFixedSize(frame->geometry().right() + 1 + kMargin,
                          frame->geometry().bottom() + 1 + kMargin);
    // The frame in the content, the labels, counters and grids in the frame; placeCounters()
    // shows them in the window's direction.
    m_placement.add({frame, m_labels[0], m_labels[1], m_labels[2], m_counters[0], m_counters[1],
                     m_counters[2], m_satelliteGrid, m_transponderGrid, m_channelGrid});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// On success the model is rebuilt from the read images, and m_loaded allows closeEvent to write
// them back. On failure m_loaded stays false, so closing writes nothing.
bool SatListEditor::load()
{
    ChannelImages images;
    if (!loadEditorFiles(m_start.workingFolder, images, {kChdataFile, kChidxFile})) {
        m_prompter.message(Msg::FileReadError);
        return false;
    }
    m_model =
        std::make_unique<SatListEditorModel>(std::move(images), m_start.ids, m_start.nameCharset);
    m_loaded = true;
    fillSatellites();
    return true;
}

bool SatListEditor::modifiedChannels() const
{
    return m_model->modifiedChannels();
}

void SatListEditor::selectRow(CGridCtrl& grid, int row)
{
    // Negative rows from the model pass through without selecting anything.
    if (row < 0)
        return;
    // The whole row is selected and the focus cell set to column 0, which is where the notify
    // handlers read the command row from.
    grid.setSelectedRange(row, 0, row, grid.columnCount() - 1);
    grid.setFocusCell(row, 0);
    grid.ensureVisible(row, 0);
}

void SatListEditor::fillSatellites()
{
    const int rows = m_model->satelliteCount();
    refillTextColumn(*m_satelliteGrid, rows, kRowHeight);
    for (int r = 0; r < rows; ++r)
        m_satelliteGrid->setItemText(r, 0, QString::fromStdString(m_model->satelliteText(r)));
    m_counters[0]->setText(QString::number(rows));
    // The opening row is selected first, then its transponders are shown.
    const int selected = m_model->openingSatelliteRow();
    selectRow(*m_satelliteGrid, selected);
    fillTransponders(selected);
}

void SatListEditor::fillTransponders(int satelliteRow)
{
    // The model switches to this satellite and returns the transponder row to select. That row is
    // then handed on to fillChannels.
    const int selected = m_model->showSatellite(satelliteRow);
    const int rows = m_model->transponderCount();
    refillTextColumn(*m_transponderGrid, rows, kRowHeight);
    for (int r = 0; r < rows; ++r)
        m_transponderGrid->setItemText(r, 0, QString::fromStdString(m_model->transponderText(r)));
    m_counters[1]->setText(QString::number(rows));
    selectRow(*m_transponderGrid, selected);
    fillChannels(selected);
}

void SatListEditor::fillChannels(int transponderRow)
{
    const int selected = m_model->showTransponder(transponderRow);
    // The channel grid is rebuilt with its columns each time, using the names in the current
    // language.
    GridContent content;
    const QStringList names = channelColumnNames();
    for (std::size_t c = 0; c < kChannelColumns.size(); ++c)
        content.columns.push_back(GridColumn{names[static_cast<qsizetype>(c)], kChannelColumns[c],
                                             GridFormat::Default, GridFormat::Default});
    content.rows = m_model->channelCount();
    content.rowHeight = kRowHeight;
    refillGrid(*m_channelGrid, content);
    for (int r = 0; r < content.rows; ++r)
        setChannelRow(r);
    m_counters[2]->setText(QString::number(content.rows));
    selectRow(*m_channelGrid, selected);
}

void SatListEditor::setChannelRow(int row)
{
    const SatEditorChannelRow channel = m_model->channelRow(row);
    m_channelGrid->setItemText(row, 0, QString::fromStdString(channel.text));
    // Column 1 always shows TV or radio. Columns 2 to 4 get -1 instead of an enum icon when their
    // flag is off.
    m_channelGrid->setItemImage(row, 1, channel.radio ? SatIconRadio : SatIconTv);
    m_channelGrid->setItemImage(row, 2, channel.hd ? SatIconHd : -1);
    m_channelGrid->setItemImage(row, 3, channel.scrambled ? SatIconScrambled : -1);
    m_channelGrid->setItemImage(row, 4, channel.locked ? SatIconLocked : -1);
}

void SatListEditor::onSatelliteNotify(int code, int row, int)
{
    // Selection changes refill only when the row differs from the model's current one, so repeated
    // notifications do not rebuild the grids. A click always refills.
    if (code == GridNotify::SelChanged) {
        if (row >= 0 && row != m_model->satelliteRow())
            fillTransponders(row);
    } else if (code == GridNotify::Click) {
        if (row >= 0)
            fillTransponders(row);
    } else if (code == GridNotify::RightClick && row >= 0) {
        if (row != m_model->satelliteRow()) {
            selectRow(*m_satelliteGrid, row);
            fillTransponders(row);
        }
        editSatellite(row);
    }
}

void SatListEditor::onTransponderNotify(int code, int row, int)
{
    if (code == GridNotify::SelChanged) {
        if (row >= 0 && row != m_model->transponderRow())
            fillChannels(row);
    } else if (code == GridNotify::Click) {
        if (row >= 0)
            fillChannels(row);
    } else if (code == GridNotify::RightClick) {
        if (row >= 0 && row != m_model->transponderRow()) {
            selectRow(*m_transponderGrid, row);
            fillChannels(row);
        }
        // The command row comes from the focus cell, not from the clicked row. A right-click below
        // the last row therefore acts on the row that was focused before, or on -1.
        m_model->setCommandRow(m_transponderGrid->focusCell().row);
        // The popup opens only while a satellite row is focused, because every transponder command
        // needs one.
        if (m_satelliteGrid->focusCell().row >= 0)
            showPopup(m_transponderMenu);
    }
}

void SatListEditor::onChannelNotify(int code, int row, int)
{
    if (code != GridNotify::RightClick)
        return;
    // The channel popup reacts only to right-clicks; it refills nothing, since the channels are
    // the last grid in the cascade.
    if (row >= 0)
        selectRow(*m_channelGrid, row);
    m_model->setCommandRow(m_channelGrid->focusCell().row);
    // Channel commands need a focused transponder, because new channels are added to it.
    if (m_transponderGrid->focusCell().row >= 0)
        showPopup(m_channelMenu);
}

void SatListEditor::showPopup(QMenu* menu)
{
    // actions[0] to [2] are Edit, Add and Delete in both menus. In the transponder menu, actions()
    // also lists the separator at [3], so Update at [4] is left enabled.
    const QList<QAction*> actions = menu->actions();
    actions[0]->setEnabled(m_model->editDeleteEnabled());
    // Add stays enabled; the room checks happen in addTransponder and addChannel.
    actions[1]->setEnabled(true);
    actions[2]->setEnabled(m_model->editDeleteEnabled());
    // exec blocks until the menu closes; a chosen action's command runs before it returns.
    menu->exec(QCursor::pos());
}

void SatListEditor::editSatellite(int row)
{
    const int position = m_model->satellitePosition(row);
    // A negative position means the row maps to no record.
    if (position < 0)
        return;
    const auto sat = satelliteTable(m_model->images().chdata)[position];
    const NameCharset charset = m_model->nameCharset();
    SatelliteDialog dialog(satelliteForm(sat, charset), m_model->images().chdata, sat.id(),
                           {sat.name(), charset}, m_prompter, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The model changes only on acceptance, and then only this row's text is redrawn.
    m_model->updateSatellite(row, dialog.values());
    m_satelliteGrid->setItemText(row, 0, QString::fromStdString(m_model->satelliteText(row)));
}

void SatListEditor::editTransponder()
{
    // The row comes from the command row set on the right-click, not from the current selection.
    const int row = m_model->commandRow();
    const int position = m_model->transponderPosition(row);
    if (position < 0)
        return;
    const auto& chdata = m_model->images().chdata;
    const auto tp = transponderTable(chdata)[position];
    TransponderDialog dialog(transponderForm(tp), chdata, tp.satelliteId(), position, m_prompter,
                             this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_model->updateTransponder(row, dialog.values());
    m_transponderGrid->setItemText(row, 0, QString::fromStdString(m_model->transponderText(row)));
}

void SatListEditor::addTransponder()
{
    const int satellite = m_model->satellitePosition(m_model->satelliteRow());
    // Nothing opens unless a satellite is shown and transponderRoom, which is given the prompter,
    // allows another transponder.
    if (satellite < 0 || !m_model->transponderRoom(m_prompter))
        return;
    const auto& chdata = m_model->images().chdata;
    TransponderDialog dialog(std::nullopt, chdata, satelliteTable(chdata)[satellite].id(),
                             std::nullopt, m_prompter, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int row = m_model->addTransponder(dialog.values());
    if (row < 0)
        return;
    // The refill selects the model's choice, so the new row is selected over it and its channels
    // are shown.
    fillTransponders(m_model->satelliteRow());
    selectRow(*m_transponderGrid, row);
    fillChannels(row);
    m_prompter.information(m_model->addedTransponderMessage(row));
}

void SatListEditor::deleteTransponder()
{
    const int row = m_model->commandRow();
    if (m_model->transponderPosition(row) < 0 ||
        !m_prompter.question(m_model->deleteTransponderQuestion(row)))
        return;
    m_model->deleteTransponder(row);
    // The deleted row no longer exists, so the command row is cleared before refilling.
    m_model->setCommandRow(-1);
    fillTransponders(m_model->satelliteRow());
}

void SatListEditor::updateTransponders()
{
    if (m_model->satellitePosition(m_model->satelliteRow()) < 0)
        return;
    std::optional<std::string> path;
    // A supplied chooser replaces the file dialog; an empty result cancels the update either way.
    if (m_start.chooseSatellitesXml) {
        path = m_start.chooseSatellitesXml();
    } else {
        //: The title of the dialog that chooses a satellites.xml file.
        const QString chosen =
            QFileDialog::getOpenFileName(this, tr("Transponder List"), QString(),
                                         fileFilterText(QStringLiteral("satellites.xml (*.xml)")));
        if (!chosen.isEmpty())
            path = QDir::toNativeSeparators(chosen).toStdString();
    }
    if (!path)
        return;
    const auto file = readSatellitesXml(*path);
    // When the file cannot be read, its failure message is shown and the transponders stay as they
    // were.
    if (!file) {
        m_prompter.message(file.failure());
        return;
    }
    // The same merge object is shown for review and then applied, so what the user accepts is
    // exactly what is merged.
    const auto merge = m_model->previewTransponders(*file);
    TransponderImportDialog dialog(merge, m_model->images().chdata, m_model->nameCharset(),
                                   QString::fromStdString(modelName()),
                                   QFileInfo(QString::fromStdString(*path)).fileName(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_model->applyTransponders(merge);
    m_model->setCommandRow(-1);
    fillTransponders(m_model->satelliteRow());
}

void SatListEditor::editChannel()
{
    const int row = m_model->commandRow();
    const int position = m_model->channelPosition(row);
    if (position < 0)
        return;
    const auto& chdata = m_model->images().chdata;
    const auto ch = channelTable(chdata)[position];
    const NameCharset charset = m_model->nameCharset();
    ChannelDialog dialog(channelForm(ch, charset), chdata, ch.channelId(), {ch.name(), charset},
                         m_start.pin, m_prompter, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_model->updateChannel(row, dialog.values());
    setChannelRow(row);
}

void SatListEditor::addChannel()
{
    if (m_model->transponderPosition(m_model->transponderRow()) < 0 ||
        !m_model->channelRoom(m_prompter))
        return;
    const auto& chdata = m_model->images().chdata;
    // A new channel starts with id 0 and a name from newChannelName.
    ChannelDialog dialog(std::nullopt, chdata, 0, {newChannelName(chdata), m_model->nameCharset()},
                         m_start.pin, m_prompter, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int row = m_model->addChannel(dialog.values());
    if (row < 0)
        return;
    // The refill selects the model's row, so the new channel's row is selected after it.
    fillChannels(m_model->transponderRow());
    selectRow(*m_channelGrid, row);
    m_prompter.information(m_model->addedChannelMessage(row));
}

void SatListEditor::deleteChannel()
{
    const int row = m_model->commandRow();
    if (m_model->channelPosition(row) < 0 ||
        !m_prompter.question(m_model->deleteChannelQuestion(row)))
        return;
    m_model->deleteChannel(row);
    m_model->setCommandRow(-1);
    // The channel grid is rebuilt for the same transponder, so the rows below the deleted one move
    // up.
    fillChannels(m_model->transponderRow());
}

void SatListEditor::keyPressEvent(QKeyEvent* event)
{
    // Keys that eatDialogKey takes never reach QDialog, whose handler would reject on Esc or press
    // a default button on Enter.
    if (!eatDialogKey(*event))
        QDialog::keyPressEvent(event);
}

void SatListEditor::reject()
{
    // Only the close box ends the window; it saves first.
    if (m_closing)
        QDialog::reject();
}

// The close box is the only path that saves. m_closing is set before done(), so a later close
// event does not save again and reject() then lets the dialog end.
void SatListEditor::closeEvent(QCloseEvent* event)
{
    // A failed write leaves no file, so the main window's read-back reports it and keeps
    // its own images.
    if (m_loaded && !m_closing)
        saveEditorFiles(m_start.workingFolder, m_model->images(), {kChdataFile, kChidxFile});
    m_closing = true;
    event->accept();
    done(QDialog::Accepted);
}

} // namespace tt

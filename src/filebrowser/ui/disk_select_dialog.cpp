/*
 * Shows the receiver's disks in a one-row-selection grid, with row 0 as the header and disk r on
 * row r + 1. Select, Enter or a double click confirms the selected row and stores its device.
 * Typed letters move the selection through TypeAhead. selectDisk reads the disk list under a busy
 * cursor and opens the dialog only when there are two or more disks.
 */
#include "filebrowser/ui/disk_select_dialog.h"

#include "filebrowser/disk_exchanges.h"
#include "filebrowser/ui/dialog_placement.h"
#include "filebrowser/ui/disk_label_text.h"
#include "grid/grid_ctrl.h"
#include "grid/grid_refill.h"
#include "widgets/size_ui_text.h"
#include "widgets/app_icon.h"
#include "widgets/busy_cursor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace tt {

namespace {

constexpr int kRowHeight = 20;

QString columnTitle(int column)
{
    if (column == 0) {
        //: Column title of the disks' names.
        return DiskSelectDialog::tr("Disk", "column");
    }
    //: Column title of the disks' sizes.
    return DiskSelectDialog::tr("Size", "column");
}

} // namespace

DiskSelectDialog::DiskSelectDialog(std::vector<DiskEntry> disks, QWidget* parent)
    : QDialog(parent), m_disks(std::move(disks))
{
    setWindowIcon(applicationIcon());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox(this);
    layout->addWidget(box);
    auto* boxLayout = new QVBoxLayout(box);
    m_grid = new CGridCtrl(box);
    m_grid->setMinimumSize(252, 150);
    boxLayout->addWidget(m_grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_select = new QPushButton(box);
    m_exit = new QPushButton(box);
    m_select->setDefault(true);
    m_exit->setAutoDefault(false);
    buttons->addWidget(m_select);
    buttons->addWidget(m_exit);
    boxLayout->addLayout(buttons);
    connect(m_select, &QPushButton::clicked, this, &DiskSelectDialog::confirm);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
    retranslate();
    connect(m_grid, &CGridCtrl::notify, this, &DiskSelectDialog::onNotify);
    m_grid->installEventFilter(this);

    // The grid needs its final width before the columns are stretched to fit it.
    resize(sizeHint());
    // Activating the layout now gives the grid its width, so stretchColumnsToFit below has a real
    // size to work from.
    layout->activate();
    GridContent content;
    content.columns = {GridColumn{columnTitle(0), 130, GridFormat::Centered, GridFormat::Centered},
                       GridColumn{columnTitle(1), 100, GridFormat::Centered, GridFormat::Centered}};
    content.rows = static_cast<int>(m_disks.size());
    content.rowHeight = kRowHeight;
    content.headerRow = true;
    content.singleRowSelection = true;
    refillGrid(*m_grid, content);
    // Row 0 holds the titles, so disk r is written to row r + 1.
    for (int r = 0; r < content.rows; ++r) {
        const auto& disk = m_disks[static_cast<std::size_t>(r)];
        m_grid->setItemText(r + 1, 0, diskLabelText(disk.label));
        m_grid->setItemText(r + 1, 1, sizeUiText(static_cast<double>(disk.bytes()), 0));
    }
    m_grid->stretchColumnsToFit();
    // The first disk starts selected, so that Select or Enter works without a click.
    if (content.rows > 0) {
        m_grid->setSelectedRange(1, 0, 1, 1);
        m_grid->setFocusCell(1, 0);
    }
    m_grid->setFocus();
}

void DiskSelectDialog::retranslate()
{
    setWindowTitle(tr("Select Disk"));
    m_grid->setAccessibleName(tr("Disks"));
    //: Button: mounts the selected disk.
    m_select->setText(tr("Select"));
    //: Button: closes the window without choosing a disk.
    m_exit->setText(tr("Exit"));
    // retranslate also runs from the constructor before the grid is filled; with no rows there are
    // no cells to retitle yet.
    if (m_grid->rowCount() == 0)
        return;
    m_grid->setItemText(0, 0, columnTitle(0));
    m_grid->setItemText(0, 1, columnTitle(1));
    // Sizes are numbers, so only the labels are written again.
    for (int r = 0; r < static_cast<int>(m_disks.size()) && r + 1 < m_grid->rowCount(); ++r)
        m_grid->setItemText(r + 1, 0, diskLabelText(m_disks[static_cast<std::size_t>(r)].label));
    m_grid->viewport()->update();
}

void DiskSelectDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void DiskSelectDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The grid has its final width only now.
    m_grid->stretchColumnsToFit();
}

bool DiskSelectDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_grid || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Tab and Backtab without Control or Alt go to the window's focus chain; Shift+Tab moves
    // backwards.
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // The window's order, not the grid's cell to cell moves.
        focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
    }
    const QString typed = key->text();
    // Space, unprintable keys and keys with Control or Alt go on to the grid; only printable text
    // feeds the search.
    if (typed.isEmpty() || !typed.at(0).isPrint() || typed == QStringLiteral(" ") ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return QDialog::eventFilter(watched, event);
    std::vector<std::string> names;
    for (int row = 1; row < m_grid->rowCount(); ++row)
        names.push_back(m_grid->itemText(row, 0).toStdString());
    // A focus on the header row gives -1, which TypeAhead takes as no focus and searches from the
    // first disk.
    const int found = m_typeAhead.type(typed.toStdString(), std::chrono::steady_clock::now(), names,
                                       m_grid->focusCell().row - 1);
    if (found >= 0) {
        m_grid->setSelectedRange(found + 1, 0, found + 1, 1);
        m_grid->setFocusCell(found + 1, 0);
        m_grid->ensureVisible(found + 1, 0);
        m_grid->viewport()->update();
    }
    // A letter is taken even when no name matches, so it never reaches the grid.
    return true;
}

void DiskSelectDialog::confirm()
{
    const int row = m_grid->selectedCellRange().maxRow;
    // Row 0 is the header and a range with no selection has a max row of 0 or less, so neither
    // confirms anything.
    if (row <= 0 || row > static_cast<int>(m_disks.size()))
        return;
    m_chosen = m_disks[static_cast<std::size_t>(row - 1)].device;
    accept();
}

void DiskSelectDialog::onNotify(int code, int row, int)
{
    // A double click on the header row confirms nothing.
    if (code == GridNotify::DoubleClick && row >= 1)
        confirm();
}

std::optional<DiskChoice> selectDisk(const std::string& address, const std::string& workingFolder,
                                     Prompter& prompter, Reachability& reachability,
                                     const LinkOptions& options, QWidget* parent)
{
    // The exchange runs while the interface waits; any failure was already reported to the user,
    // so nullopt alone comes back.
    auto disks = runBlocking(
        [&] { return readDiskList(address, workingFolder, prompter, reachability, options); });
    if (!disks || disks->empty())
        return std::nullopt;
    // A single disk is chosen without showing the window.
    if (disks->size() == 1)
        return DiskChoice{disks->front().device, std::move(*disks)};
    // The dialog gets its own copy of the list, because the list is moved into the result
    // afterwards.
    DiskSelectDialog dialog(*disks, parent);
    centreOnOwner(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return DiskChoice{dialog.chosenDevice(), std::move(*disks)};
}

} // namespace tt

#include "filebrowser/ui/file_browser_window.h"
#include "filebrowser/entry_names.h"
#include "platform/system_player_launcher.h"

#include "base/prompter.h"
#include "filebrowser/browser_paths.h"
#include "filebrowser/copy_runs.h"
#include "filebrowser/disk_exchanges.h"
#include "filebrowser/file_deletes.h"
#include "filebrowser/file_walks.h"
#include "filebrowser/pane_focus.h"
#include "filebrowser/pane_rows.h"
#include "filebrowser/ui/busy_window.h"
#include "filebrowser/ui/button_keys.h"
#include "filebrowser/ui/delete_directory_window.h"
#include "filebrowser/ui/dialog_placement.h"
#include "filebrowser/ui/disk_label_text.h"
#include "filebrowser/ui/file_browser_images.h"
#include "filebrowser/ui/progress_window.h"
#include "grid/grid_accessible.h"
#include "grid/grid_ctrl.h"
#include "grid/grid_refill.h"
#include "platform/local_folder.h"
#include "widgets/accessible_names.h"
#include "widgets/app_icon.h"
#include "widgets/busy_cursor.h"
#include "widgets/message_text.h"
#include "widgets/size_ui_text.h"
#include "widgets/window_accessible.h"
#include "widgets/window_keys.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace tt {

namespace {

constexpr int kRowHeight = 20;
constexpr int kNameColumn = 1;
constexpr unsigned kRight = GridFormat::Default | GridFormat::Right;
constexpr int kDateColumn = 3;
constexpr int kPaneWidth = 40 + 190 + 70 + 100;
// The date column's least width; it widens to a whole date in the pane's font.
constexpr int kDateWidth = 100;

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// The title of a pane's column: 0 the folder images, 1 the names, 2 the sizes, 3 the dates.
QString columnTitle(int column)
{
    switch (column) {
    case 0:
        //: Column title of the images that tell folders from files (narrow: keep it short).
        return FileBrowserWindow::tr("Kind", "column");
    case 1:
        //: Column title of the files' names.
        return FileBrowserWindow::tr("File", "column");
    case 2:
        //: Column title of the files' sizes.
        return FileBrowserWindow::tr("Size", "column");
    default:
        //: Column title of the files' dates of last change.
        return FileBrowserWindow::tr("Date", "column");
    }
}

// A line of the disk list: the disk's label and its size.
QString diskText(const DiskEntry& disk)
{
    //: %1 is a disk's label ("Disk 1-2"), %2 its size ("64 MB").
    return FileBrowserWindow::tr("%1 (%2)").arg(
        diskLabelText(disk.label), valueText(sizeUiText(static_cast<double>(disk.bytes()), 0)));
}

// Wide enough for " 2026-12-14 04:59" and a blank in the pane's font, so that no system font
// cuts the time off.
int dateColumnWidth(const QWidget& pane)
{
    return std::max(kDateWidth,
                    pane.fontMetrics().horizontalAdvance(QStringLiteral(" 0000-00-00 00:00 ")) + 6);
}

CGridCtrl* makePane(QWidget* parent)
{
    auto* grid = new CGridCtrl(parent);
    // Room for the four columns and a vertical scroll bar.
    grid->setMinimumSize(kPaneWidth - kDateWidth + dateColumnWidth(*grid) + 22, 300);
    grid->setImageList(paneImages());
    grid->setImageNames(paneImageNames());
    // The focus of a row sits on its name, which a screen reader then reads first.
    grid->setKeyColumn(kNameColumn);
    return grid;
}

// A status line under a pane: its text is its name for a screen reader, which is told of
// each change (a label alone does not say so), and hears the result of what was done.
void showStatus(QLabel& label, const QString& status)
{
    if (label.text() == status)
        return;
    label.setText(status);
    gridAccessibility::nameChanged(label);
}

// Once a command and its dialogs and message boxes are done, the keyboard focus goes back to
// the control it was on, in the window, so that the keys go on working without a click.
class FocusReturn
{
public:
    explicit FocusReturn(QWidget& window) : m_window(&window), m_control(window.focusWidget()) {}
    ~FocusReturn()
    {
        if (!m_window || !m_window->isVisible() || !m_control || !m_control->isVisible())
            return;
        if (!m_window->isActiveWindow())
            m_window->activateWindow();
        m_control->setFocus(Qt::OtherFocusReason);
    }
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_control;
};

} // namespace

FileBrowserWindow::FileBrowserWindow(FileBrowserPorts ports, FileBrowserStart start,
                                     QWidget* parent)
    : QDialog(parent), m_ports(std::move(ports)), m_address(std::move(start.address)),
      m_pcFolder(std::move(start.pcFolder)), m_mountArgument(std::move(start.mountArgument)),
      m_diskEntries(std::move(start.disks))
{
    listPopupsForAccessibility();
    setWindowIcon(applicationIcon());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    buildLayout();
    retranslate();
    resize(sizeHint().expandedTo(QSize(2 * m_pcGrid->minimumWidth() + 106, 560)));
}

FileBrowserWindow::~FileBrowserWindow()
{
    stopPlaying();
}

void FileBrowserWindow::buildLayout()
{
    auto* outer = new QVBoxLayout(this);
    auto* box = new QGroupBox(this);
    outer->addWidget(box);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);

    auto* pcTop = new QHBoxLayout;
    m_pcPath = new QLineEdit(box);
    m_pcPath->setReadOnly(true);
    m_pcButton = new QPushButton(box);
    pcTop->addWidget(m_pcPath, 1);
    pcTop->addWidget(m_pcButton);
    grid->addLayout(pcTop, 0, 0);

    auto* receiverTop = new QHBoxLayout;
    m_receiverPath = new QLineEdit(box);
    m_receiverPath->setReadOnly(true);
    m_disks = new QComboBox(box);
    m_disks->setEditable(false);
    m_disks->setMinimumContentsLength(14);
    m_disks->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    receiverTop->addWidget(m_receiverPath, 1);
    receiverTop->addWidget(m_disks);
    // Qt on Linux names a combo box by its current line and leaves what it is to a label's
    // relation; this label says it and takes no room.
    m_diskLabel = new QLabel(box);
    m_diskLabel->hide();
    grid->addLayout(receiverTop, 0, 2);

    m_pcGrid = makePane(box);
    m_receiverGrid = makePane(box);
    grid->addWidget(m_pcGrid, 1, 0);
    grid->addWidget(m_receiverGrid, 1, 2);

    auto* middle = new QVBoxLayout;
    m_toPc = new QPushButton(box);
    m_toReceiver = new QPushButton(box);
    for (QPushButton* b : {m_toPc, m_toReceiver})
        b->setAutoDefault(false);
    m_pcButton->setAutoDefault(false);
    m_refresh = new QPushButton(box);
    m_refresh->setAutoDefault(false);
    middle->addStretch();
    middle->addWidget(m_toPc);
    middle->addSpacing(12);
    middle->addWidget(m_toReceiver);
    middle->addStretch();
    middle->addWidget(m_refresh);
    grid->addLayout(middle, 1, 1);

    auto statusRow = [&](QLabel*& summaryLabel, QLabel*& freeLabel, int column) {
        auto* row = new QHBoxLayout;
        summaryLabel = new QLabel(box);
        freeLabel = new QLabel(box);
        summaryLabel->setTextFormat(Qt::PlainText);
        freeLabel->setTextFormat(Qt::PlainText);
        freeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(summaryLabel, 1);
        row->addWidget(freeLabel);
        grid->addLayout(row, 2, column);
    };
    statusRow(m_pcSummary, m_pcFree, 0);
    statusRow(m_receiverSummary, m_receiverFree, 2);
    // The lines under the panes are what a screen reader says after a copy, delete, rename,
    // new folder or play: their text is their name, and each change of it is announced.
    m_pcSummary->setObjectName(QStringLiteral("pcStatus"));
    m_receiverSummary->setObjectName(QStringLiteral("receiverStatus"));
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);

    m_menu = new QMenu(this);
    // The entries keep their English text as their name, which finds them in any language.
    auto addAction = [this](const char* key) {
        QAction* action = m_menu->addAction(QString());
        action->setObjectName(QString::fromLatin1(key));
        return action;
    };
    m_toReceiverAction = addAction("Copy to STB");
    connect(m_toReceiverAction, &QAction::triggered, this, &FileBrowserWindow::copyToReceiver);
    m_toPcAction = addAction("Copy to PC");
    connect(m_toPcAction, &QAction::triggered, this, &FileBrowserWindow::copyFromReceiver);
    m_menu->addSeparator();
    m_deleteAction = addAction("delete");
    connect(m_deleteAction, &QAction::triggered, this, [this] { deleteSelected(m_menuPane); });
    m_renameAction = addAction("Rename");
    m_renameAction->setShortcut(QKeySequence(Qt::Key_F2));
    connect(m_renameAction, &QAction::triggered, this, [this] { renameSelected(m_menuPane); });
    m_playAction = addAction("Play");
    m_playAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(m_playAction, &QAction::triggered, this, &FileBrowserWindow::playSelected);
    m_folderAction = addAction("New folder");
    m_folderAction->setShortcut(QKeySequence(Qt::Key_F7));
    connect(m_folderAction, &QAction::triggered, this, [this] { newFolder(m_menuPane); });
    connect(m_refresh, &QPushButton::clicked, this, &FileBrowserWindow::refresh);
    for (CGridCtrl* pane : {m_pcGrid, m_receiverGrid})
        pane->installEventFilter(this);

    // The order of two-pane transfer programs: each pane with the buttons that copy out of
    // it, then the controls above. The path fields only show text.
    m_pcPath->setFocusPolicy(Qt::ClickFocus);
    m_receiverPath->setFocusPolicy(Qt::ClickFocus);
    QWidget* order[] = {m_pcGrid, m_toPc,    m_toReceiver, m_receiverGrid,
                        m_disks,  m_refresh, m_pcButton};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    connect(m_pcButton, &QPushButton::clicked, this, &FileBrowserWindow::choosePcFolder);
    connect(m_toPc, &QPushButton::clicked, this, &FileBrowserWindow::copyFromReceiver);
    connect(m_toReceiver, &QPushButton::clicked, this, &FileBrowserWindow::copyToReceiver);
    connect(m_disks, &QComboBox::currentIndexChanged, this, &FileBrowserWindow::switchDisk);
    connect(m_pcGrid, &CGridCtrl::notify, this,
            [this](int code, int row, int column) { onNotify(Pane::Pc, code, row, column); });
    connect(m_receiverGrid, &CGridCtrl::notify, this,
            [this](int code, int row, int column) { onNotify(Pane::Receiver, code, row, column); });
}

void FileBrowserWindow::retranslate()
{
    setWindowTitle(tr("File Browser"));
    //: The button that chooses the folder on the PC shown in the left pane.
    m_pcButton->setText(tr("PC"));
    m_pcButton->setToolTip(tr("Choose the PC folder"));
    m_pcButton->setAccessibleName(tr("Choose PC folder"));
    m_pcPath->setAccessibleName(tr("PC folder"));
    //: STB: the satellite receiver.
    m_receiverPath->setAccessibleName(tr("STB folder"));
    m_diskLabel->setText(tr("Receiver disk"));
    nameAfterLabel(m_diskLabel, m_disks);
    namePanes();
    //: Arrow button: copies from the STB's pane to the PC's pane (left of it in English). Keep
    //: the arrows as they are: right to left shows them mirrored, pointing at the mirrored pane.
    m_toPc->setText(tr("<<"));
    //: Arrow button: copies from the PC's pane to the STB's pane (right of it in English). Keep
    //: the arrows as they are: right to left shows them mirrored, pointing at the mirrored pane.
    m_toReceiver->setText(tr(">>"));
    m_toPc->setToolTip(tr("Copy the selected rows from the STB to the PC"));
    m_toReceiver->setToolTip(tr("Copy the selected rows from the PC to the STB"));
    m_toPc->setAccessibleName(tr("Copy to PC"));
    m_toReceiver->setAccessibleName(tr("Copy to STB"));
    // Narrow arrow buttons, as wide as their text needs when a translation makes it longer.
    for (QPushButton* b : {m_toPc, m_toReceiver}) {
        const int margins = 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        b->setFixedWidth(std::max(44, b->fontMetrics().horizontalAdvance(b->text()) + margins));
    }
    m_refresh->setText(tr("Refresh"));
    m_refresh->setToolTip(tr("List both folders again (F5)"));
    // The keys Enter and Delete act on the pane without being the entries' shortcuts (which
    // would take them from the open popup): they are only shown, after a tab.
    const auto withKey = [](const QString& entry, Qt::Key key) {
        return entry + QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
    };
    //: Popup entry; the letter after & is underlined and chooses it.
    m_toReceiverAction->setText(withKey(tr("Copy to &STB"), Qt::Key_Enter));
    //: Popup entry; the letter after & is underlined and chooses it.
    m_toPcAction->setText(withKey(tr("Copy to &PC"), Qt::Key_Enter));
    //: Popup entry: deletes the selected rows; the letter after & chooses it.
    m_deleteAction->setText(withKey(tr("&Delete"), Qt::Key_Delete));
    //: Popup entry: renames the selected row; the letter after & chooses it.
    m_renameAction->setText(tr("&Rename"));
    //: Popup entry: plays the selected recording with the player; the letter after & chooses it.
    m_playAction->setText(tr("P&lay"));
    //: Popup entry: makes a folder; the letter after & chooses it.
    m_folderAction->setText(tr("&New folder", "popup entry"));

    for (CGridCtrl* pane : {m_pcGrid, m_receiverGrid}) {
        pane->setImageNames(paneImageNames());
        if (pane->rowCount() > 0) {
            for (int column = 0; column <= kDateColumn; ++column)
                pane->setItemText(0, column, columnTitle(column));
        }
        pane->viewport()->update();
    }
    for (int i = 0; i < m_disks->count() && i < static_cast<int>(m_diskEntries.size()); ++i)
        m_disks->setItemText(i, diskText(m_diskEntries[static_cast<std::size_t>(i)]));
    if (!m_pcEntries.empty())
        showStatus(*m_pcSummary, summaryText(Pane::Pc));
    showReceiverNote(m_receiverNote);
    if (m_pcFreeShown)
        m_pcFree->setText(freeText(m_pcFreeBytes));
    if (m_receiverFreeShown)
        m_receiverFree->setText(freeText(m_receiverFreeBytes));
}

void FileBrowserWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

QString FileBrowserWindow::summaryText(Pane pane) const
{
    const PaneTotals totals = paneTotals(entries(pane));
    //: The line under a pane: %1 the folders, %2 the files, %3 their total size.
    return tr("%1, %2, %3", "pane summary")
        .arg(tr("%n Folder", "pane summary", totals.folders),
             tr("%n Files", "pane summary", totals.files), valueText(sizeUiText(totals.bytes, 1)));
}

QString FileBrowserWindow::freeText(std::optional<double> bytes) const
{
    if (!bytes)
        return uiText("FileBrowser", kFreeSpaceUnknown);
    return uiText("FileBrowser", kFreeSpaceFormat).arg(valueText(sizeUiText(*bytes, 1)));
}

void FileBrowserWindow::showReceiverNote(ReceiverNote note)
{
    m_receiverNote = note;
    switch (note) {
    case ReceiverNote::Summary:
        showStatus(*m_receiverSummary, summaryText(Pane::Receiver));
        break;
    case ReceiverNote::None:
        showStatus(*m_receiverSummary, QString());
        break;
    case ReceiverNote::Playing:
        //: %1 is the name of the file being played.
        showStatus(*m_receiverSummary, tr("Playing %1\u2026").arg(valueText(text(m_playingName))));
        break;
    case ReceiverNote::Busy:
        showStatus(*m_receiverSummary, tr("Playing\u2026 (the receiver is busy)"));
        break;
    }
}

void FileBrowserWindow::namePanes()
{
    //: A screen reader's name of the left pane: %1 is the PC folder it shows.
    m_pcGrid->setAccessibleName(tr("PC files, %1").arg(text(m_pcFolder)));
    //: A screen reader's name of the right pane: %1 is the STB folder it shows ("/Movies").
    m_receiverGrid->setAccessibleName(tr("STB files, %1").arg(text(m_receiverDir)));
}

void FileBrowserWindow::openingSequence()
{
    // Filling the list selects a line; that is not a switch of disk.
    {
        const QSignalBlocker quiet(m_disks);
        m_disks->clear();
        int selected = m_diskEntries.empty() ? -1 : 0;
        for (std::size_t i = 0; i < m_diskEntries.size(); ++i) {
            const auto& disk = m_diskEntries[i];
            m_disks->addItem(diskText(disk));
            if (disk.device == m_mountArgument && selected == 0)
                selected = static_cast<int>(i);
        }
        m_disks->setCurrentIndex(selected);
    }
    layout()->activate();
    listPcFolder(Listing::Other);
    if (mount())
        listReceiverDirectory(Listing::Other);
    m_pcGrid->setFocus();
}

void FileBrowserWindow::fillPane(Pane pane, const PaneFocus& focus)
{
    CGridCtrl& grid = *this->grid(pane);
    const auto& list = entries(pane);
    GridContent content;
    content.columns = {GridColumn{columnTitle(0), 40, GridFormat::Centered, GridFormat::Centered},
                       GridColumn{columnTitle(1), 190, GridFormat::Default, GridFormat::Centered},
                       GridColumn{columnTitle(2), 70, kRight, GridFormat::Centered},
                       GridColumn{columnTitle(3), dateColumnWidth(grid), GridFormat::Default,
                                  GridFormat::Centered}};
    content.rows = static_cast<int>(list.size());
    content.rowHeight = kRowHeight;
    content.headerRow = true;
    content.singleRowSelection = false;
    refillGrid(grid, content);
    for (int r = 0; r < content.rows; ++r) {
        const PaneEntry& entry = list[static_cast<std::size_t>(r)];
        const int row = r + 1;
        if (entry.folder) {
            grid.setItemImage(row, 0, kFolderImage);
        } else {
            grid.setItemImage(row, 0, kFileImage);
            grid.setItemText(row, 2, sizeUiText(static_cast<double>(entry.size), 0) + " ");
        }
        grid.setItemText(row, 1, QStringLiteral(" ") + text(entry.name));
        if (!entry.isParent())
            grid.setItemText(row, kDateColumn, QStringLiteral(" ") + text(entry.date));
    }
    if (pane == Pane::Pc)
        showStatus(*m_pcSummary, summaryText(Pane::Pc));
    else
        showReceiverNote(ReceiverNote::Summary);
    std::vector<int> rows;
    for (const int entry : focus.selected)
        rows.push_back(entry + 1);
    grid.setSelectedRows(rows);
    if (focus.focus >= 0) {
        grid.setFocusCell(focus.focus + 1, kNameColumn);
        grid.ensureVisible(focus.focus + 1, kNameColumn);
    }
    grid.viewport()->update();
}

PaneFocus FileBrowserWindow::paneFocus(Pane pane) const
{
    PaneFocus focus;
    const int row = grid(pane)->focusCell().row;
    if (row >= 1)
        focus.focus = row - 1;
    focus.selected = selectedDataRows(pane);
    return focus;
}

void FileBrowserWindow::listPcFolder(Listing listing, const std::string& wanted)
{
    std::vector<PaneEntry> before;
    PaneFocus focus;
    if (listing == Listing::Again) {
        before = m_pcEntries;
        focus = paneFocus(Pane::Pc);
    }
    runBlocking([&] {
        m_pcEntries = localPaneEntries(listLocalFolder(m_pcFolder, true));
        const auto free = localFreeSpace(m_pcFolder);
        m_pcFreeBytes = free ? std::optional<double>(static_cast<double>(*free)) : std::nullopt;
    });
    fillPane(Pane::Pc, focusAfterListing(before, focus, m_pcEntries, wanted));
    m_pcPath->setText(text(m_pcFolder));
    namePanes();
    m_pcFreeShown = true;
    m_pcFree->setText(freeText(m_pcFreeBytes));
}

void FileBrowserWindow::clearReceiverPane()
{
    m_receiverEntries.clear();
    fillPane(Pane::Receiver);
    showReceiverNote(ReceiverNote::None);
    m_receiverPath->setText(text(m_receiverDir));
    namePanes();
}

void FileBrowserWindow::listReceiverDirectory(Listing listing, const std::string& wanted)
{
    if (receiverBusy()) {
        m_listAfterPlay = true;
        return;
    }
    std::vector<PaneEntry> before;
    PaneFocus focus;
    if (listing == Listing::Again) {
        before = m_receiverEntries;
        focus = paneFocus(Pane::Receiver);
    }
    clearReceiverPane();
    auto entries = runBlocking([&] {
        return tt::listReceiverDirectory(m_address, m_receiverDir, m_mountArgument, m_pcFolder,
                                         m_ports.prompter, m_ports.reachability, m_ports.link);
    });
    if (!entries)
        return;
    m_receiverEntries = std::move(*entries);
    fillPane(Pane::Receiver, focusAfterListing(before, focus, m_receiverEntries, wanted));
}

void FileBrowserWindow::showReceiverEntries(std::vector<PaneEntry> entries)
{
    m_receiverEntries = std::move(entries);
    fillPane(Pane::Receiver, focusAfterListing({}, {}, m_receiverEntries));
}

void FileBrowserWindow::showReceiverFreeSpace(std::optional<std::int64_t> bytes)
{
    m_receiverFreeBytes = bytes ? std::optional<double>(static_cast<double>(*bytes)) : std::nullopt;
    m_receiverFreeShown = true;
    m_receiverFree->setText(freeText(m_receiverFreeBytes));
}

bool FileBrowserWindow::mount()
{
    // assign(count, char): assigning the literal "/" draws a false -Wrestrict from g++ 12 at -O3.
    m_receiverDir.assign(1, '/');
    clearReceiverPane();
    showReceiverFreeSpace(std::nullopt);
    const MountResult result = runBlocking([&] {
        return mountDisk(m_address, m_mountArgument, m_pcFolder, m_ports.prompter,
                         m_ports.reachability, m_ports.link);
    });
    if (result.mounted)
        showReceiverFreeSpace(result.freeBytes);
    return result.mounted;
}

void FileBrowserWindow::measureReceiverFreeSpace()
{
    if (playing())
        return;
    showReceiverFreeSpace(std::nullopt);
    showReceiverFreeSpace(runBlocking([&] {
        return readFreeSpace(m_address, m_mountArgument, m_pcFolder, m_ports.prompter,
                             m_ports.reachability, m_ports.link);
    }));
}

void FileBrowserWindow::choosePcFolder()
{
    const FocusReturn back(*this);
    std::optional<std::string> chosen;
    if (m_ports.chooseFolder) {
        chosen = m_ports.chooseFolder(m_pcFolder);
    } else {
        const QString folder = QFileDialog::getExistingDirectory(
            this, tr("Select Folder"), text(m_pcFolder), QFileDialog::ShowDirsOnly);
        if (!folder.isEmpty())
            chosen = QDir::toNativeSeparators(folder).toStdString();
    }
    if (!chosen || *chosen == m_pcFolder)
        return;
    m_pcFolder = *chosen;
    listPcFolder(Listing::Other);
}

void FileBrowserWindow::openRow(Pane pane, int row)
{
    const auto& list = entries(pane);
    if (row < 1 || row > static_cast<int>(list.size()) ||
        grid(pane)->itemImage(row, 0) != kFolderImage)
        return;
    const FocusReturn back(*this);
    const std::string name = list[static_cast<std::size_t>(row - 1)].name;
    // Back up a level, the focus lands on the folder just left.
    const bool up = name == "..";
    if (pane == Pane::Pc) {
        const std::string left = up ? pcFolderName(m_pcFolder) : std::string();
        m_pcFolder = pcFolderOpened(m_pcFolder, name);
        listPcFolder(Listing::Other, left);
    } else if (!receiverBusy()) {
        const std::string left = up ? folderName(m_receiverDir) : std::string();
        m_receiverDir = receiverDirectoryOpened(m_receiverDir, name);
        listReceiverDirectory(Listing::Other, left);
    }
}

void FileBrowserWindow::enterRow(Pane pane)
{
    const int row = grid(pane)->focusCell().row;
    const auto& list = entries(pane);
    if (row < 1 || row > static_cast<int>(list.size()))
        return;
    if (list[static_cast<std::size_t>(row - 1)].folder) {
        openRow(pane, row);
        return;
    }
    pointAt(pane, row);
    if (pane == Pane::Pc)
        copyToReceiver();
    else
        copyFromReceiver();
}

void FileBrowserWindow::openParent(Pane pane)
{
    const auto& list = entries(pane);
    if (!list.empty() && list.front().isParent())
        openRow(pane, 1);
}

bool FileBrowserWindow::selectionKey(Pane pane, const QKeyEvent& key)
{
    if (key.modifiers() != Qt::ControlModifier)
        return false;
    CGridCtrl& g = *grid(pane);
    const auto& list = entries(pane);
    const int last = static_cast<int>(list.size());
    const int focus = g.focusCell().row;
    switch (key.key()) {
    case Qt::Key_A: {
        std::vector<int> rows;
        for (int row = 1; row <= last; ++row) {
            if (!list[static_cast<std::size_t>(row - 1)].isParent())
                rows.push_back(row);
        }
        g.setSelectedRows(rows);
        break;
    }
    case Qt::Key_Space: {
        if (focus < 1 || focus > last)
            return true;
        std::vector<int> rows;
        for (const int entry : selectedDataRows(pane)) {
            if (entry + 1 != focus)
                rows.push_back(entry + 1);
        }
        if (!g.isCellSelected(focus, kNameColumn))
            rows.push_back(focus);
        std::sort(rows.begin(), rows.end());
        g.setSelectedRows(rows);
        break;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End: {
        if (last < 1)
            return true;
        int row = focus < 1 ? 1 : focus;
        if (key.key() == Qt::Key_Up)
            row = std::max(1, row - 1);
        else if (key.key() == Qt::Key_Down)
            row = focus < 1 ? 1 : std::min(last, row + 1);
        else
            row = key.key() == Qt::Key_Home ? 1 : last;
        g.setFocusCell(row, kNameColumn);
        g.ensureVisible(row, kNameColumn);
        break;
    }
    default:
        return false;
    }
    g.viewport()->update();
    return true;
}

void FileBrowserWindow::typeAhead(Pane pane, const QString& typed)
{
    if (pane != m_typedPane) {
        m_typeAhead.reset();
        m_typedPane = pane;
    }
    std::vector<std::string> names;
    for (const auto& entry : entries(pane))
        names.push_back(entry.name);
    CGridCtrl& g = *grid(pane);
    const int row =
        m_typeAhead.type(typed.toStdString(), m_ports.clock.now(), names, g.focusCell().row - 1);
    if (row < 0)
        return;
    // As an arrow key: the row found is the selection and has the focus.
    g.setSelectedRows({row + 1});
    g.setFocusCell(row + 1, kNameColumn);
    g.ensureVisible(row + 1, kNameColumn);
    g.viewport()->update();
}

void FileBrowserWindow::switchDisk(int index)
{
    if (index < 0 || index >= static_cast<int>(m_diskEntries.size()))
        return;
    const std::string& device = m_diskEntries[static_cast<std::size_t>(index)].device;
    if (device == m_mountArgument)
        return;
    if (receiverBusy()) {
        const QSignalBlocker quiet(m_disks);
        for (int i = 0; i < static_cast<int>(m_diskEntries.size()); ++i) {
            if (m_diskEntries[static_cast<std::size_t>(i)].device == m_mountArgument)
                m_disks->setCurrentIndex(i);
        }
        return;
    }
    const FocusReturn back(*this);
    m_mountArgument = device;
    if (mount())
        listReceiverDirectory(Listing::Other);
}

std::vector<int> FileBrowserWindow::selectedDataRows(Pane pane) const
{
    const CGridCtrl& g = *grid(pane);
    const GridCellRange range = g.selectedCellRange();
    std::vector<int> rows;
    if (range.maxRow <= 0)
        return rows;
    for (int row = std::max(range.minRow, 1); row <= range.maxRow; ++row) {
        if (g.isCellSelected(row, 1))
            rows.push_back(row - 1);
    }
    return rows;
}

bool FileBrowserWindow::runBusy(const TransferWindow::Job& job, const QString& title)
{
    BusyWindow window(m_ports.prompter, m_ports.clock, this);
    if (!title.isEmpty()) {
        window.setWindowTitle(title);
        window.setAccessibleName(title);
    }
    return window.run(job);
}

void FileBrowserWindow::runProgress(const QString& title, const TransferWindow::Job& job)
{
    ProgressWindow window(m_ports.prompter, m_ports.clock, this);
    // The window has no caption bar; its title is what a screen reader says it is.
    window.setWindowTitle(title);
    window.setAccessibleName(title);
    if (m_ports.askOverwrite)
        window.setOverwriteAsker(m_ports.askOverwrite);
    window.run(job);
}

std::optional<TransferList> FileBrowserWindow::listToCopy(Pane from,
                                                          std::optional<double> freeBytes,
                                                          const FolderWalk& walkFolders)
{
    if (grid(from)->selectedCellRange().maxRow <= 0) {
        m_ports.prompter.message(Msg::SelectFile);
        return std::nullopt;
    }
    auto collected = collectRows(entries(from), selectedDataRows(from));
    if (!collected.folderRows.empty()) {
        std::vector<std::string> folders;
        for (const auto& row : collected.folderRows)
            folders.push_back(row.name);
        WalkResult walk;
        runBusy([&](TransferSink& sink) { walk = walkFolders(folders, sink); });
        if (!walk.ok)
            return std::nullopt;
        collected.list.append(walk.list);
    }
    if (collected.list.items.empty()) {
        m_ports.prompter.message(Msg::SelectFile);
        return std::nullopt;
    }
    // Unmeasured free space is not a full disk: the user decides.
    if (!freeBytes) {
        if (!m_ports.prompter.question(messageText(Msg::FreeSpaceUnknown) + "\n\n" +
                                       QT_TRANSLATE_NOOP("Message", "Copy anyway?")))
            return std::nullopt;
    } else if (static_cast<double>(collected.list.totalBytes) > *freeBytes) {
        m_ports.prompter.message(
            diskFullText(static_cast<double>(collected.list.totalBytes), *freeBytes));
        return std::nullopt;
    }
    return std::move(collected.list);
}

void FileBrowserWindow::copyFromReceiver()
{
    if (receiverBusy())
        return;
    const FocusReturn back(*this);
    auto list = listToCopy(
        Pane::Receiver, m_pcFreeBytes,
        [this](const std::vector<std::string>& folders, TransferSink& sink) {
            const ReceiverWalkRequest request{m_address, m_pcFolder, m_receiverDir, folders};
            return walkReceiverFolders(request, sink, m_ports.reachability, m_ports.link);
        });
    if (!list)
        return;
    const CopyRequest request{m_address, m_pcFolder, m_receiverDir, m_mountArgument,
                              std::move(*list)};
    //: The progress window's name, for a screen reader.
    runProgress(tr("Copying to PC"), [&](TransferSink& sink) {
        copyToPc(request, sink, m_ports.reachability, m_ports.clock, m_ports.link);
    });
    listPcFolder(Listing::Again);
}

void FileBrowserWindow::copyToReceiver()
{
    if (receiverBusy())
        return;
    const FocusReturn back(*this);
    auto list = listToCopy(Pane::Pc, m_receiverFreeBytes,
                           [this](const std::vector<std::string>& folders, TransferSink& sink) {
                               return walkPcFolders(PcWalkRequest{m_pcFolder, folders}, sink);
                           });
    if (!list)
        return;
    const CopyRequest request{m_address, m_pcFolder, m_receiverDir, m_mountArgument,
                              std::move(*list)};
    CopyReport report;
    //: The progress window's name, for a screen reader.
    runProgress(tr("Copying to STB"), [&](TransferSink& sink) {
        report =
            tt::copyToReceiver(request, sink, m_ports.reachability, m_ports.clock, m_ports.link);
    });
    // The run's one message said the receiver went away; asking it again would only add more.
    if (report.linkLost)
        return;
    listReceiverDirectory(Listing::Again);
    measureReceiverFreeSpace();
}

void FileBrowserWindow::deleteSelected(Pane pane)
{
    const auto rows = selectedEntries(entries(pane), selectedDataRows(pane));
    if (rows.empty() || (pane == Pane::Receiver && receiverBusy()))
        return;
    const FocusReturn back(*this);
    if (!m_ports.prompter.question(deleteQuestion(rows).toStdString()))
        return;
    if (pane == Pane::Pc) {
        for (const auto& row : rows) {
            const auto failure =
                DeleteDirectoryWindow::run([&] { return deletePcRow(m_pcFolder, row); }, this);
            if (failure)
                m_ports.prompter.message(*failure);
        }
        listPcFolder(Listing::Again);
    } else {
        const ReceiverDeleteRequest request{m_address, m_receiverDir, rows};
        runBusy(
            [&](TransferSink& sink) {
                deleteOnReceiver(request, sink, m_ports.reachability, m_ports.link);
            },
            //: The busy window's name while rows are deleted on the STB, for a screen reader.
            tr("Deleting"));
        listReceiverDirectory(Listing::Again);
        measureReceiverFreeSpace();
    }
    // The delete's window may have had the keyboard while the rows were made again: a screen
    // reader hears the row that now has the focus, once, and not the deleted one.
    grid(pane)->announceFocus();
}

QString FileBrowserWindow::deleteQuestion(const std::vector<PaneEntry>& rows) const
{
    const auto folders = static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const PaneEntry& e) { return e.folder; }));
    const int files = static_cast<int>(rows.size()) - folders;
    const QString quoted = QStringLiteral("\"%1\"");
    if (rows.size() == 1 && folders == 1) {
        // One folder: the question every delete used to ask, and which folder it is.
        return messageUiText(messageText(Msg::DeleteDirectoryAndFiles)) + QStringLiteral("\n\n") +
               quoted.arg(valueText(text(rows.front().name)));
    }
    if (rows.size() == 1) {
        //: The delete question for one file; %1 is its name in quotes.
        return tr("Delete file %1?").arg(quoted.arg(valueText(text(rows.front().name))));
    }
    //: Part of a delete question: how many files ("3 files").
    const QString fileCount =
        countUiText(tr("%n file(s)", "delete question", files), files, "%1 file", "%1 files");
    //: Part of a delete question: how many folders ("1 folder").
    const QString folderCount = countUiText(tr("%n folder(s)", "delete question", folders), folders,
                                            "%1 folder", "%1 folders");
    if (folders == 0)
        //: The delete question for files only; %1 is how many ("3 files").
        return tr("Delete %1?").arg(fileCount);
    if (files == 0)
        return tr("Delete %1?").arg(folderCount);
    //: The delete question for files and folders: %1 how many files, %2 how many folders.
    return tr("Delete %1 and %2?").arg(fileCount, folderCount);
}

void FileBrowserWindow::onNotify(Pane pane, int code, int row, int)
{
    if (code == GridNotify::DoubleClick) {
        openRow(pane, row);
    } else if (code == GridNotify::RightClick) {
        // Outside the rows the menu acts on nothing.
        if (row >= 1)
            pointAt(pane, row);
        showMenu(pane, QCursor::pos(), row >= 1);
    }
}

void FileBrowserWindow::pointAt(Pane pane, int row)
{
    CGridCtrl& g = *grid(pane);
    if (row < 1 || row >= g.rowCount())
        return;
    if (!g.isCellSelected(row, kNameColumn))
        g.setSelectedRows({row});
    g.setFocusCell(row, kNameColumn);
}

void FileBrowserWindow::showMenu(Pane pane, QPoint global, bool onRows)
{
    // New folder is always offered; the others need rows to act on.
    m_menuPane = pane;
    const auto rows = selectedDataRows(pane);
    const auto& list = entries(pane);
    const bool selection = onRows && std::any_of(rows.begin(), rows.end(), [&](int r) {
                               return !list[static_cast<std::size_t>(r)].isParent();
                           });
    m_toReceiverAction->setVisible(pane == Pane::Pc);
    m_toPcAction->setVisible(pane == Pane::Receiver);
    copyAction(pane)->setEnabled(selection);
    m_deleteAction->setEnabled(selection);
    const PaneEntry* entry =
        selection && rows.size() == 1 ? &list[static_cast<std::size_t>(rows[0])] : nullptr;
    m_renameAction->setEnabled(entry != nullptr);
    m_playAction->setVisible(pane == Pane::Receiver);
    m_playAction->setEnabled(entry && !entry->folder && !playing());
    m_menu->popup(global);
}

void FileBrowserWindow::showMenuAtFocus(Pane pane)
{
    CGridCtrl& g = *grid(pane);
    QPoint at = g.viewport()->rect().topLeft();
    const int row = g.focusCell().row;
    if (row >= 1 && g.ensureVisible(row, kNameColumn)) {
        pointAt(pane, row);
        at = g.cellRect(row, kNameColumn).bottomLeft();
    }
    showMenu(pane, g.viewport()->mapToGlobal(at), row >= 1);
    // Opened from the keyboard, the menu starts on its first entry, which a screen reader reads.
    const auto actions = m_menu->actions();
    const auto first = std::find_if(actions.begin(), actions.end(), [](QAction* a) {
        return a->isVisible() && a->isEnabled() && !a->isSeparator();
    });
    if (first != actions.end())
        m_menu->setActiveAction(*first);
}

std::optional<std::string> FileBrowserWindow::askName(const QString& title,
                                                      const std::string& label,
                                                      const std::string& initial)
{
    if (m_ports.askName)
        return m_ports.askName(label, initial);
    QInputDialog dialog(this);
    dialog.setWindowTitle(title);
    dialog.setLabelText(text(label));
    dialog.setTextValue(text(initial));
    centreOnOwner(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue().toStdString();
}

void FileBrowserWindow::renameSelected(Pane pane)
{
    const auto rows = selectedDataRows(pane);
    if (rows.size() != 1)
        return;
    const PaneEntry entry = entries(pane)[static_cast<std::size_t>(rows[0])];
    if (entry.isParent() || (pane == Pane::Receiver && receiverBusy()))
        return;
    const FocusReturn back(*this);
    //: Title of the question for a row's new name.
    const auto typed =
        askName(tr("Rename", "dialog title"), tr("New name:").toStdString(), entry.name);
    if (!typed)
        return;
    const auto name = checkNewName(
        *typed, entries(pane), pane == Pane::Pc ? NameSide::Pc : NameSide::Receiver, entry.name);
    if (!name) {
        m_ports.prompter.message(name.failure());
        return;
    }
    if (*name == entry.name)
        return;
    const MaybeFailure failure = runBlocking([&] {
        return pane == Pane::Pc ? renameOnPc(m_pcFolder, entry.name, *name)
                                : renameOnReceiver(m_address, m_receiverDir, entry.name, *name,
                                                   m_ports.reachability, m_ports.link);
    });
    if (failure)
        m_ports.prompter.message(*failure);
    pane == Pane::Pc ? listPcFolder(Listing::Again, *name)
                     : listReceiverDirectory(Listing::Again, *name);
}

void FileBrowserWindow::newFolder(Pane pane)
{
    if (pane == Pane::Receiver && receiverBusy())
        return;
    const FocusReturn back(*this);
    const std::string label = tr("Folder name:").toStdString();
    //: The name a new folder is offered with.
    const std::string initial = tr("New folder", "name of a new folder").toStdString();
    //: Title of the question for a new folder's name.
    const auto typed = askName(tr("New folder", "dialog title"), label, initial);
    if (!typed)
        return;
    const auto name =
        checkNewName(*typed, entries(pane), pane == Pane::Pc ? NameSide::Pc : NameSide::Receiver);
    if (!name) {
        m_ports.prompter.message(name.failure());
        return;
    }
    const MaybeFailure failure = runBlocking([&] {
        return pane == Pane::Pc ? makeFolderOnPc(m_pcFolder, *name)
                                : makeFolderOnReceiver(m_address, m_receiverDir, *name,
                                                       m_ports.reachability, m_ports.link);
    });
    if (failure)
        m_ports.prompter.message(*failure);
    pane == Pane::Pc ? listPcFolder(Listing::Again, *name)
                     : listReceiverDirectory(Listing::Again, *name);
}

void FileBrowserWindow::playSelected()
{
    if (playing())
        return;
    const auto rows = selectedDataRows(Pane::Receiver);
    if (rows.size() != 1)
        return;
    const PaneEntry entry = m_receiverEntries[static_cast<std::size_t>(rows[0])];
    if (entry.folder)
        return;
    PlayerLauncher* launcher = m_ports.player;
    if (!launcher) {
        if (!m_systemPlayer)
            m_systemPlayer = std::make_unique<SystemPlayerLauncher>();
        launcher = m_systemPlayer.get();
    }
    m_stopPlay = false;
    m_playingName = entry.name;
    showReceiverNote(ReceiverNote::Playing);
    const PlayRequest request{m_address, m_mountArgument, m_receiverDir, entry.name};
    m_playThread = std::thread([this, request, launcher] {
        const PlayReport report =
            playFromReceiver(request, *launcher, m_ports.reachability, m_ports.link, &m_stopPlay);
        QMetaObject::invokeMethod(
            this, [this, report] { playEnded(report); }, Qt::QueuedConnection);
    });
}

void FileBrowserWindow::playEnded(const PlayReport& report)
{
    if (m_playThread.joinable())
        m_playThread.join();
    const FocusReturn back(*this);
    fillPane(Pane::Receiver, paneFocus(Pane::Receiver));
    if (report.failure && !m_stopPlay)
        m_ports.prompter.message(*report.failure);
    if (m_listAfterPlay && !m_stopPlay) {
        m_listAfterPlay = false;
        listReceiverDirectory(Listing::Again);
        measureReceiverFreeSpace();
    }
}

bool FileBrowserWindow::receiverBusy()
{
    if (!playing())
        return false;
    showReceiverNote(ReceiverNote::Busy);
    return true;
}

void FileBrowserWindow::stopPlaying()
{
    m_stopPlay = true;
    if (m_playThread.joinable())
        m_playThread.join();
}

void FileBrowserWindow::refresh()
{
    const FocusReturn back(*this);
    listPcFolder(Listing::Again);
    listReceiverDirectory(Listing::Again);
    measureReceiverFreeSpace();
}

bool FileBrowserWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pcGrid && watched != m_receiverGrid)
        return QDialog::eventFilter(watched, event);
    const Pane pane = watched == m_pcGrid ? Pane::Pc : Pane::Receiver;
    // A context menu asked for from the keyboard (the right button opens the popup itself).
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Mouse) {
        showMenuAtFocus(pane);
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (pane == Pane::Receiver && key->key() == Qt::Key_P &&
        key->modifiers() == Qt::ControlModifier) {
        playSelected();
        return true;
    }
    if (selectionKey(pane, *key))
        return true;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return QDialog::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enterRow(pane);
        return true;
    case Qt::Key_Menu:
        showMenuAtFocus(pane);
        return true;
    case Qt::Key_F10:
        if (key->modifiers() != Qt::ShiftModifier)
            return QDialog::eventFilter(watched, event);
        showMenuAtFocus(pane);
        return true;
    case Qt::Key_Delete:
        deleteSelected(pane);
        return true;
    case Qt::Key_F2:
        renameSelected(pane);
        return true;
    case Qt::Key_F7:
        newFolder(pane);
        return true;
    case Qt::Key_F5:
        refresh();
        return true;
    case Qt::Key_Backspace:
        openParent(pane);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The window's order, not the grid's cell to cell moves.
        focusNextPrevChild(key->key() == Qt::Key_Tab);
        return true;
    default:
        // Letters, digits and signs go to the search by name; a space only within one.
        if (const QString typed = key->text();
            !typed.isEmpty() && typed.at(0).isPrint() &&
            (typed != QStringLiteral(" ") || m_typeAhead.typing(m_ports.clock.now()))) {
            typeAhead(pane, typed);
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }
}

void FileBrowserWindow::closeBrowser()
{
    stopPlaying();
    runBlocking([&] { unmountDisk(m_address, m_ports.reachability, m_ports.link); });
    m_closing = true;
    QDialog::reject();
}

void FileBrowserWindow::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        event->ignore();
        closeBrowser();
        return;
    }
    QDialog::closeEvent(event);
}

void FileBrowserWindow::reject()
{
    // Escape never closes the window; only the close box does.
    if (m_closing)
        QDialog::reject();
}

void FileBrowserWindow::keyPressEvent(QKeyEvent* event)
{
    // F5 works from every control, not only from the panes.
    if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier) {
        event->accept();
        refresh();
        return;
    }
    if (pressFocusedButton(*this, *event))
        return;
    if (!eatDialogKey(*event))
        QDialog::keyPressEvent(event);
}

void FileBrowserWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_pcGrid->stretchColumnsToFit();
    m_receiverGrid->stretchColumnsToFit();
}

} // namespace tt

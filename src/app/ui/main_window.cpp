/*
 * MainWindow is the program's main dialog. It has a TV/Radio button pair, three side-by-side grids
 * (categories, entries, channels), a find field above the channels and a status line, and it shows
 * the state held in m_model. Menu commands call free functions on the model. Each command then
 * refills the grids, either all through refillAll or only the affected lists, and calls
 * updateCommands so the actions and the Undo/Redo texts follow. Grid rows and model rows differ
 * whenever the find field filters the list: m_shownRows maps one to the other. rememberGrids and
 * restoreGrids carry the selection across refills as model rows. Window height follows the chosen
 * row count by adjusting rectangles captured once at construction.
 */
#include "app/ui/main_window.h"

#include "app/add_channels_commands.h"
#include "app/backup_commands.h"
#include "app/channel_delete.h"
#include "app/channel_list_export.h"
#include "app/channel_moves.h"
#include "app/channel_search.h"
#include "app/editor_start.h"
#include "app/history_commands.h"
#include "app/order_commands.h"
#include "app/receiver_history.h"
#include "app/stb_commands.h"
#include "app/transponder_commands.h"
#include "app/ui/add_channels_dialog.h"
#include "app/ui/apply_order_dialog.h"
#include "app/ui/backup_file_chooser.h"
#include "app/ui/changes_dialog.h"
#include "app/ui/channel_list_pages.h"
#include "app/ui/channel_number_dialog.h"
#include "app/ui/duplicates_dialog.h"
#include "app/ui/history_dialog.h"
#include "app/ui/language_dialog.h"
#include "app/undo_commands.h"
#include "app/window_commands.h"
#include "base/prompter.h"
#include "base/settings_store.h"
#include "base/text_search.h"
#include "base/working_folder.h"
#include "channeldb/menu_data.h"
#include "editors/editor_files.h"
#include "editors/ui/sat_list_editor.h"
#include "editors/ui/transponder_import_dialog.h"
#include "editors/ui/user_lists_editor_window.h"
#include "filebrowser/ui/file_browser_start.h"
#include "grid/channel_icons.h"
#include "grid/grid_ctrl.h"
#include "grid/grid_refill.h"
#include "grid/moved_rows.h"
#include "platform/system_clock.h"
#include "widgets/app_icon.h"
#include "widgets/busy_cursor.h"
#include "widgets/diff_report_text.h"
#include "widgets/find_field.h"
#include "widgets/message_text.h"
#include "widgets/ui_language.h"
#include "widgets/window_accessible.h"
#include "widgets/window_keys.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

#include <memory>
#include <span>

namespace tt {

namespace {

// Pixel spacing shared by buildLayout, placeTopRow and resizeForRows: outer margin, padding inside
// the frame, gap between grids or find controls, and fixed widths of the side grids and the find
// count.
constexpr int kMargin = 10;
constexpr int kFramePadding = 8;
constexpr int kGridGap = 6;
constexpr int kCategoryWidth = 92;
constexpr int kFindCountWidth = 110;
constexpr int kEntryWidth = 172;
// Channel grid column widths in pixels; the grid's width is their sum (426) plus both frame
// borders and a scroll bar's width.
constexpr std::array<int, 4> kChannelColumns = {276, 50, 50, 50};

// Category and entry lists: one centred column, single-row selection.
void fillTextGrid(CGridCtrl& grid, const QStringList& rows, int focusRow)
{
    const int count = static_cast<int>(rows.size());
    refillTextColumn(grid, count, kRowHeight);
    for (int r = 0; r < count; ++r)
        grid.setItemText(r, 0, rows[r]);
    // A focusRow of -1 or past the end leaves the grid refilled with nothing selected and no focus
    // cell.
    if (focusRow >= 0 && focusRow < count) {
        grid.setSelectedRange(focusRow, 0, focusRow, 0);
        grid.setFocusCell(focusRow, 0);
    }
}

} // namespace

// An empty working folder in the ports falls back to the current working folder before the model
// is built.
MainWindow::MainWindow(MainWindowPorts ports, QWidget* parent)
    : QDialog(parent), m_ports(std::move(ports)),
      m_model(m_ports.workingFolder.empty() ? currentWorkingFolder() : m_ports.workingFolder)
{
    // The program's main window reads as a frame, not as a dialog waiting for an answer.
    setWindowAccessibility(staticMetaObject, QAccessible::Window);
    setWindowIcon(applicationIcon());
    setWindowTitle(QString::fromStdString(modelName()));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    buildLayout();
    buildMenus();
    retranslate();

    // The 10-row layout, centred on the screen, is what every resize starts from.
    adjustSize();
    // Without a primary screen the window keeps whatever position Qt gave it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - QPoint(width() / 2, height() / 2));
    }
    // These base rectangles are taken once, at the default row count; resizeForRows always adds
    // its growth to them rather than to the current geometry, so repeated resizes never
    // accumulate.
    m_baseWindow = QRect(pos(), size());
    m_baseContent = m_content->size();
    m_baseFrame = m_frame->geometry();
    m_baseGrids = {m_categoryGrid->geometry(), m_entryGrid->geometry(), m_channelGrid->geometry()};
    // m_placement is given every widget whose geometry is set by hand; each later placement
    // switches it toLeftToRight, sets the rectangles, then calls showIn with the layout direction.
    m_placement.add({m_tvButton, m_radioButton, m_findEdit, m_findCount, m_categoryGrid,
                     m_entryGrid, m_channelGrid});
    m_placement.showIn(layoutDirection());

    // Charset and row count come from the settings before the first fill, so refillAll below
    // already uses them.
    m_model.setNameCharset(readNameCharset(m_ports.settings));
    const int rows = readGridRowCount(m_ports.settings);
    m_model.setVisibleRows(rows);
    // The layout was built for kDefaultGridRowCount rows, so only another stored count needs a
    // resize.
    if (rows != kDefaultGridRowCount)
        resizeForRows(rows);

    // Every key for this window and its controls passes the filter first.
    qApp->installEventFilter(this);
    refillAll();
}

MainWindow::~MainWindow()
{
    // Pairs with the application-wide installEventFilter in the constructor.
    qApp->removeEventFilter(this);
}

void MainWindow::buildLayout()
{
    m_content = new QWidget(this);

    m_tvButton = new QRadioButton(m_content);
    m_radioButton = new QRadioButton(m_content);
    // The button ids are the model's mode numbers, so idClicked and idToggled hand a mode straight
    // to modeButtonClicked.
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->addButton(m_tvButton, kModeTv);
    m_modeGroup->addButton(m_radioButton, kModeRadio);
    // A screen reader's "Toggle" checks a button without clicking it: what checks a button
    // is what switches the lists.
    connect(m_modeGroup, &QButtonGroup::idClicked, this, &MainWindow::modeButtonClicked);
    // m_syncingModeButtons stops syncModeButtons' own setChecked calls from coming back here, and
    // the mode check skips a toggle to the mode already shown.
    connect(m_modeGroup, &QButtonGroup::idToggled, this, [this](int mode, bool checked) {
        if (checked && !m_syncingModeButtons && mode != m_model.mode())
            modeButtonClicked(mode);
    });

    m_frame = new QFrame(m_content);
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Sunken);

    m_categoryGrid = new CGridCtrl(m_frame);
    m_entryGrid = new CGridCtrl(m_frame);
    m_channelGrid = new CGridCtrl(m_frame);
    m_categoryGrid->setObjectName(QStringLiteral("categoryGrid"));
    m_entryGrid->setObjectName(QStringLiteral("entryGrid"));
    m_channelGrid->setObjectName(QStringLiteral("channelGrid"));
    // The channel grid draws its icons from channelIcons(); retranslate later sets the matching
    // names through setImageNames.
    m_channelGrid->setImageList(channelIcons());

    connect(m_categoryGrid, &CGridCtrl::notify, this, &MainWindow::onCategoryNotify);
    connect(m_entryGrid, &CGridCtrl::notify, this, &MainWindow::onEntryNotify);
    connect(m_channelGrid, &CGridCtrl::notify, this, &MainWindow::onChannelNotify);

    // Fixed positions: the resize rule moves and stretches these rectangles itself.
    m_tvButton->setText(tr("TV Channels"));
    m_radioButton->setText(tr("Radio Channels"));
    // At least 24 pixels tall even if the style's hint is smaller; placeTopRow uses the same rule.
    const int buttonHeight = std::max(m_tvButton->sizeHint().height(), 24);
    // placeTopRow returns early here because m_findEdit does not exist yet, so only the two
    // buttons are placed.
    placeTopRow();

    const int gridFrame = 2 * m_channelGrid->frameWidth();
    // Grid height is the default row count times kRowHeight plus the grid's frame on top and
    // bottom.
    const int gridHeight = kDefaultGridRowCount * kRowHeight + gridFrame;
    const int scrollBar = m_channelGrid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Example: the channel grid is 276+50+50+50 = 426 pixels of columns plus two frame widths and
    // the scroll bar extent.
    int channelWidth = gridFrame + scrollBar;
    for (int w : kChannelColumns)
        channelWidth += w;

    const int frameBorder = m_frame->frameWidth();
    // Grids sit inside the frame's border plus padding; x advances by each grid's width and a gap,
    // so the entry grid starts at border+8+92+6 and the channel grid kEntryWidth+6 further on.
    int x = frameBorder + kFramePadding;
    const int y = frameBorder + kFramePadding;
    m_categoryGrid->setGeometry(x, y, kCategoryWidth, gridHeight);
    x += kCategoryWidth + kGridGap;
    m_entryGrid->setGeometry(x, y, kEntryWidth, gridHeight);
    x += kEntryWidth + kGridGap;
    m_channelGrid->setGeometry(x, y, channelWidth, gridHeight);
    x += channelWidth;

    // The frame starts below the button row with a 6-pixel gap; its size wraps the grids with
    // padding and border on the right and bottom as on the left and top.
    const int frameTop = kMargin + buttonHeight + 6;
    m_frame->setGeometry(kMargin, frameTop, x + kFramePadding + frameBorder,
                         gridHeight + 2 * (kFramePadding + frameBorder));
    // geometry().right() and bottom() are inclusive, hence the +1; kMargin then pads the content
    // on the right and bottom.
    m_content->setFixedSize(m_frame->geometry().right() + 1 + kMargin,
                            m_frame->geometry().bottom() + 1 + kMargin);

    // Find as you type, in the button row above the channel list.
    const FindField findField = createFindField(m_content, this);
    m_findEdit = findField.edit;
    m_findCount = findField.count;
    // The channel grid's x is relative to the frame, and the frame sits at kMargin in the content,
    // so kMargin is added to line the find field up with the grid.
    const int findX = kMargin + m_channelGrid->x();
    const int findWidth = channelWidth - kFindCountWidth - kGridGap;
    m_findEdit->setGeometry(findX, kMargin, findWidth, buttonHeight);
    m_findCount->setGeometry(findX + findWidth + kGridGap, kMargin, kFindCountWidth, buttonHeight);
    // Called again now that the find field exists, so it gets the same placement as after a
    // retranslate or a refill.
    placeTopRow();
    // Each keystroke in the find field refilters and refills the channel grid.
    connect(m_findEdit, &QLineEdit::textChanged, this, [this] { refillChannels(); });

    m_status = new QStatusBar(this);
    m_status->setSizeGripEnabled(false);
    m_statusLabel = new QLabel(m_status);
    m_statusLabel->setObjectName(QStringLiteral("status"));
    m_status->addWidget(m_statusLabel, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_content);
    layout->addWidget(m_status);
    // SetFixedSize makes the dialog take the layout's size, which follows m_content's fixed size;
    // resizeForRows relies on this when it changes that size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::buildMenus()
{
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    // Each command keeps its English text as its name: tests and action() find it by that in
    // every language.
    auto add = [this](QMenu* menu, const char* text, void (MainWindow::*slot)(), bool needsMode) {
        // The action starts with no text; retranslate sets it from m_actionTexts, and QT_TR_NOOP
        // in the calls below only marks the strings for translation.
        QAction* a = menu->addAction(QString());
        a->setObjectName(withoutMnemonic(QString::fromUtf8(text)));
        if (slot)
            connect(a, &QAction::triggered, this, slot);
        m_actions.append(a);
        // m_actions and m_actionTexts grow together, so the same index pairs an action with its
        // untranslated text.
        m_actionTexts.push_back(text);
        if (needsMode)
            m_needMode.append(a);
    };
    m_fileMenu = bar->addMenu(QString());
    QMenu* file = m_fileMenu;
    add(file, QT_TR_NOOP("&connect to STB"), &MainWindow::connectToStb, false);
    add(file, QT_TR_NOOP("&update STB"), &MainWindow::updateStb, true);
    file->addSeparator();
    add(file, QT_TR_NOOP("&export data"), &MainWindow::exportData, true);
    add(file, QT_TR_NOOP("&import data"), &MainWindow::importData, false);
    add(file, QT_TR_NOOP("&apply order from backup…"), &MainWindow::applyOrderFromBackup, true);
    add(file, QT_TR_NOOP("c&ompare with backup…"), &MainWindow::compareWithBackup, true);
    add(file, QT_TR_NOOP("A&dd channels from backup…"), &MainWindow::addChannelsFromBackup, true);
    add(file, QT_TR_NOOP("Histor&y…"), &MainWindow::showHistory, false);
    file->addSeparator();
    add(file, QT_TR_NOOP("update &transponders from satellites.xml…"),
        &MainWindow::updateTransponders, true);
    add(file, QT_TR_NOOP("export &satellites.xml…"), &MainWindow::exportTransponders, true);
    file->addSeparator();
    add(file, QT_TR_NOOP("&print channel list…"), &MainWindow::printChannelList, true);
    add(file, QT_TR_NOOP("export c&hannel list…"), &MainWindow::exportChannelList, true);
    file->addSeparator();
    add(file, QT_TR_NOOP("e&xit"), &MainWindow::exitProgram, false);

    // The two editors and the file browser come with their own windows.
    m_editMenu = bar->addMenu(QString());
    QMenu* edit = m_editMenu;
    // Undo and Redo stay out of m_actions, so retranslate's loop skips them; updateCommands gives
    // them a text after the step they would take.
    m_undoAction = edit->addAction(QString(), this, &MainWindow::undo);
    m_undoAction->setObjectName(QStringLiteral("Undo"));
    m_undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redoAction = edit->addAction(QString(), this, &MainWindow::redo);
    m_redoAction->setObjectName(QStringLiteral("Redo"));
    m_redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addSeparator();
    add(edit, QT_TR_NOOP("edit user &lists"), &MainWindow::editUserLists, true);
    add(edit, QT_TR_NOOP("edit &sat lists"), &MainWindow::editSatLists, true);
    add(edit, QT_TR_NOOP("&Find duplicates…"), &MainWindow::findDuplicates, true);
    edit->addSeparator();
    add(edit, QT_TR_NOOP("file &browser"), &MainWindow::fileBrowser, false);
    edit->addSeparator();
    add(edit, QT_TR_NOOP("channel &number display"), &MainWindow::channelNumberDisplay, false);
    add(edit, QT_TR_NOOP("&Character set…"), &MainWindow::characterSet, false);
    // The Language item exists only when a language port was given; chooseLanguage checks the port
    // again.
    if (m_ports.language)
        add(edit, QT_TR_NOOP("Lan&guage…"), &MainWindow::chooseLanguage, false);
}

// Looks up by the English, mnemonic-free name set in add. Undo and Redo are not searched, and no
// match gives nullptr.
QAction* MainWindow::action(const QString& text) const
{
    for (QAction* a : m_actions) {
        if (a->objectName() == text)
            return a;
    }
    return nullptr;
}

// Refreshes the status line, enables the mode-dependent actions by m_model.hasMode(), and sets the
// Undo/Redo state and texts from the model's undo stack.
void MainWindow::updateCommands()
{
    showStatus();
    for (QAction* a : m_needMode)
        a->setEnabled(m_model.hasMode());
    const UndoStack& stack = m_model.undoStack();
    m_undoAction->setEnabled(stack.canUndo());
    m_undoAction->setText(undoActionText(stack.undoKind()));
    m_redoAction->setEnabled(stack.canRedo());
    m_redoAction->setText(redoActionText(stack.redoKind()));
}

// One whole text per step, so that a translation can inflect the step's name; the mnemonic
// stays on the first letter in English: Alt+E, U and Alt+E, R whatever the step is called.
QString MainWindow::undoActionText(std::optional<UndoKind> kind) const
{
    // With no step to undo the text is plain "&Undo"; the return after the switch covers a kind
    // outside the listed cases.
    if (!kind)
        return tr("&Undo");
    switch (*kind) {
    case UndoKind::Move:
        return tr("&Undo move");
    case UndoKind::Delete:
        return tr("&Undo delete");
    case UndoKind::EditorSession:
        return tr("&Undo edit");
    case UndoKind::Import:
        return tr("&Undo import");
    case UndoKind::Download:
        return tr("&Undo download");
    case UndoKind::ApplyOrder:
        return tr("&Undo apply order");
    case UndoKind::TransponderUpdate:
        return tr("&Undo update transponders");
    case UndoKind::DeleteDuplicates:
        return tr("&Undo delete duplicates");
    case UndoKind::Restore:
        return tr("&Undo restore");
    case UndoKind::AddChannels:
        return tr("&Undo add channels");
    }
    return tr("&Undo");
}

QString MainWindow::redoActionText(std::optional<UndoKind> kind) const
{
    // Mirrors undoActionText for the step that redo would take.
    if (!kind)
        return tr("&Redo");
    switch (*kind) {
    case UndoKind::Move:
        return tr("&Redo move");
    case UndoKind::Delete:
        return tr("&Redo delete");
    case UndoKind::EditorSession:
        return tr("&Redo edit");
    case UndoKind::Import:
        return tr("&Redo import");
    case UndoKind::Download:
        return tr("&Redo download");
    case UndoKind::ApplyOrder:
        return tr("&Redo apply order");
    case UndoKind::TransponderUpdate:
        return tr("&Redo update transponders");
    case UndoKind::DeleteDuplicates:
        return tr("&Redo delete duplicates");
    case UndoKind::Restore:
        return tr("&Redo restore");
    case UndoKind::AddChannels:
        return tr("&Redo add channels");
    }
    return tr("&Redo");
}

// Called after the layout is built, after each retranslate and after each channel refill, since
// any of these may change the widths of the button texts or the count text.
void MainWindow::placeTopRow()
{
    // Rectangles below are written for left-to-right; showIn with layoutDirection() at the end
    // applies them for the actual direction.
    m_placement.toLeftToRight();
    const int buttonHeight = std::max(m_tvButton->sizeHint().height(), 24);
    m_tvButton->setGeometry(kMargin + 4, kMargin, m_tvButton->sizeHint().width(), buttonHeight);
    m_radioButton->setGeometry(m_tvButton->geometry().right() + 24, kMargin,
                               m_radioButton->sizeHint().width(), buttonHeight);
    if (!m_findEdit)
        return;
    // Longer names of the buttons push the find field's start to the right, a longer count
    // its end to the left; the count ends where the channel list ends.
    const int findX = kMargin + m_channelGrid->x();
    const int end = kMargin + m_channelGrid->geometry().right() + 1;
    // The count is at least kFindCountWidth wide and grows to its text's hint; example: a hint of
    // 130 puts its left edge at end-130, so the find field shrinks by 20.
    const int countWidth = std::max(kFindCountWidth, m_findCount->sizeHint().width());
    m_findCount->setGeometry(end - countWidth, kMargin, countWidth, m_findCount->height());
    // The field starts at the channel grid's x, unless the radio button reaches past that, in
    // which case it starts one gap after the button.
    const int left = std::max(findX, m_radioButton->geometry().right() + 1 + kGridGap);
    const int right = m_findCount->x() - kGridGap;
    // When the button and the count leave no room, the width is clamped to 0 instead of going
    // negative.
    m_findEdit->setGeometry(left, kMargin, std::max(right - left, 0), m_findEdit->height());
    m_placement.showIn(layoutDirection());
}

// Runs from the constructor and on each LanguageChange.
void MainWindow::retranslate()
{
    m_tvButton->setText(tr("TV Channels"));
    m_radioButton->setText(tr("Radio Channels"));
    placeTopRow();
    m_categoryGrid->setAccessibleName(tr("Categories"));
    m_entryGrid->setAccessibleName(tr("Lists"));
    m_categoryGrid->setAccessibleDescription(
        tr("How the channels are grouped: SAT, User, A-Z, FTA/CAS and, for TV, "
           "SD/HD. The chosen group fills Lists."));
    m_entryGrid->setAccessibleDescription(
        tr("The entries of the chosen group, such as its satellites or user lists. "
           "The chosen entry fills Channels."));
    m_channelGrid->setAccessibleName(tr("Channels"));
    m_status->setAccessibleName(tr("Status"));
    showStatus();

    m_fileMenu->setTitle(tr("&File"));
    m_editMenu->setTitle(tr("&Edit"));
    // Each action gets tr() of its English text, paired by index with m_actionTexts.
    for (qsizetype i = 0; i < m_actions.size(); ++i)
        m_actions[i]->setText(tr(m_actionTexts[static_cast<std::size_t>(i)]));

    // The icon names follow the language as well, so the grid is given them again.
    m_channelGrid->setImageNames(channelIconNames());
    // The grids keep their selection and scroll position; only the texts change.
    refillCategories();
    // With no mode there are no entries or channel rows to keep, so only the categories are
    // refilled.
    if (m_model.hasMode())
        restoreGrids(rememberGrids());
    updateCommands();
}

void MainWindow::showStatus()
{
    // It speaks of what the receiver was checked to hold, which the list shown may no
    // longer be.
    if (m_statusCheck && m_model.images() != m_checkedImages)
        m_statusCheck.reset();
    // When no check is kept, the label is cleared. The accessible name is set to the same text, so
    // a screen reader reads what is shown.
    QString text;
    if (m_statusCheck == UpdateCheck::Verified)
        text = uiText("UpdateCheck", kReceiverVerifiedText);
    else if (m_statusCheck == UpdateCheck::CouldNotVerify)
        text = uiText("UpdateCheck", kCouldNotVerifyText);
    m_statusLabel->setText(text);
    m_statusLabel->setAccessibleName(text);
}

void MainWindow::clearStatus()
{
    // Used after the receiver's lists are replaced by a connect or an import, so that an older
    // check result is no longer shown.
    m_statusCheck.reset();
    showStatus();
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::LayoutDirectionChange)
        m_placement.showIn(layoutDirection());
    // The base handler still runs for each event type, handled here or not.
    QDialog::changeEvent(event);
}

void MainWindow::syncModeButtons()
{
    // An exclusive group cannot show both buttons unset.
    m_syncingModeButtons = true;
    m_modeGroup->setExclusive(false);
    m_tvButton->setChecked(m_model.mode() == kModeTv);
    m_radioButton->setChecked(m_model.mode() == kModeRadio);
    m_modeGroup->setExclusive(true);
    m_syncingModeButtons = false;
}

void MainWindow::modeButtonClicked(int mode)
{
    // The model reports whether the mode changed. The buttons are synced either way, so a refused
    // switch shows the old mode checked again.
    if (m_model.modeButtonClicked(mode))
        refillAll();
    syncModeButtons();
}

void MainWindow::resizeForRows(int rows)
{
    // growthForRows gives the height gain and the top shift for a row count. The previous count's
    // shift is subtracted, so the top moves only by the difference: going from a shift of 20 to
    // one of 50 raises the top by 30.
    const WindowGrowth growth = growthForRows(rows);
    const WindowGrowth before = growthForRows(m_layoutRows);
    m_layoutRows = rows;
    const int d = growth.heightGrowth;
    m_placement.toLeftToRight();
    std::array<CGridCtrl*, 3> grids = {m_categoryGrid, m_entryGrid, m_channelGrid};
    for (std::size_t i = 0; i < grids.size(); ++i) {
        // Each grid keeps its base position and width and gains d pixels of height.
        grids[i]->setGeometry(m_baseGrids[i].adjusted(0, 0, 0, d));
        // A scroll bar may have come or gone: the columns fill the new width again.
        grids[i]->stretchColumnsToFit();
    }
    m_frame->setGeometry(m_baseFrame.adjusted(0, 0, 0, d));
    m_content->setFixedSize(m_baseContent.width(), m_baseContent.height() + d);
    m_placement.showIn(layoutDirection());
    // activate() applies the new fixed content size to the layout before the window itself is
    // resized.
    layout()->activate();
    // The window stays where the user put it: its top edge moves by the change of the
    // shift, but never above the screen, so the title bar stays reachable. move() places
    // the outer frame, so the top edge moves by exactly the shift.
    int top = y() - (growth.topShift - before.topShift);
    if (const QScreen* shown = screen())
        top = std::max(top, shown->availableGeometry().top());
    // The window size is the base size from construction plus d, so the same row count always
    // gives the same height.
    resize(m_baseWindow.width(), m_baseWindow.height() + d);
    move(x(), top);
}

void MainWindow::channelNumberDisplay()
{
    // The dialog starts at the current row count; the window is resized only when it is accepted
    // and applyChannelRows returns true.
    ChannelNumberDialog dialog(m_model.visibleRows(), m_ports.prompter, this);
    if (dialog.exec() == QDialog::Accepted &&
        applyChannelRows(m_model, m_ports.settings, dialog.value()))
        resizeForRows(dialog.value());
}

void MainWindow::chooseLanguage()
{
    if (!m_ports.language)
        return;
    const std::optional<QString> code =
        askLanguage(this, QString::fromStdString(m_ports.settings.read(kLanguage).value_or("")));
    if (!code)
        return;
    // The choice is stored before it is applied; a cancelled dialog leaves both the setting and
    // the language as they were.
    m_ports.settings.write(kLanguage, code->toStdString());
    m_ports.language->apply(*code);
}

void MainWindow::characterSet()
{
    // The list shows the charsets of defaultNameCharsets by name; current is the index of the
    // model's charset, or 0 when it is not among them.
    QStringList names;
    int current = 0;
    for (const NameCharset charset : defaultNameCharsets()) {
        if (charset == m_model.nameCharset())
            current = static_cast<int>(names.size());
        const std::string_view name = nameCharsetName(charset);
        names << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    }
    bool ok = false;
    const QString chosen = QInputDialog::getItem(this, QString::fromStdString(modelName()),
                                                 tr("Character set of names without a selector:"),
                                                 names, current, false, &ok);
    // A cancelled dialog, or a name that nameCharsetFromName cannot map back, changes nothing.
    const auto charset = nameCharsetFromName(chosen.toStdString());
    if (!ok || !charset)
        return;
    // The choice is stored even when it is unchanged; the model and the grids are touched only
    // when it differs.
    writeNameCharset(m_ports.settings, *charset);
    if (*charset == m_model.nameCharset())
        return;
    m_model.setNameCharset(*charset);
    // Only the texts change: the same rows stay selected and in view.
    if (m_model.hasMode())
        restoreGrids(rememberGrids());
}

void MainWindow::fileBrowser()
{
    // Without an injected clock, a SystemClock is made on first use and owned by m_systemClock,
    // while m_ports.clock points at it for later calls.
    if (!m_ports.clock) {
        m_systemClock = std::make_unique<SystemClock>();
        m_ports.clock = m_systemClock.get();
    }
    FileBrowserPorts ports(m_ports.prompter, m_ports.reachability, *m_ports.clock);
    ports.link = m_ports.link;
    ports.player = &m_ports.player;
    // The browser opens on the model's address, or on the last stored one when the model has none.
    const std::string prefilled =
        m_model.address().empty() ? readLastConnectIp(m_ports.settings) : m_model.address();
    const auto address = runFileBrowser(ports, prefilled, m_model.workingFolder(), this);
    // A returned address becomes the model's and is stored as the next default.
    if (!address)
        return;
    m_model.setAddress(*address);
    m_ports.settings.write(kLastConnectIp, *address);
}

void MainWindow::exitProgram()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Once an exit is confirmed, m_exiting lets any later close through without asking again.
    if (!m_exiting && !confirmExit(m_model, m_ports.prompter)) {
        event->ignore();
        return;
    }
    // Set before the base handler, because QDialog's close handling calls reject(), which ends the
    // dialog only once this flag is set.
    m_exiting = true;
    QDialog::closeEvent(event);
}

void MainWindow::reject()
{
    // Only a confirmed close ends the dialog; Escape never reaches here.
    if (m_exiting)
        QDialog::reject();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only events for which keyPressTarget gives a widget are handled as key presses below; the
    // rest take the normal path.
    QWidget* widget = keyPressTarget(*this, watched, *event);
    if (!widget)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (eatDialogKey(*key, watched, m_findEdit))
        return true;
    // Keys in the channel grid or its children go to channelKey; its false result lets the key
    // reach the grid as usual.
    if (widget == m_channelGrid || m_channelGrid->isAncestorOf(widget))
        return channelKey(key->key(), key->modifiers());
    return QDialog::eventFilter(watched, event);
}

// Categories first, since the entries and channels follow the focused category and entry; the mode
// buttons and commands then follow the new state.
void MainWindow::refillAll()
{
    refillCategories();
    refillEntries();
    refillChannels();
    syncModeButtons();
    updateCommands();
}

void MainWindow::refillCategories()
{
    QStringList rows;
    for (const std::string& row : m_model.categoryRows())
        rows << uiText("MainWindowModel", row);
    fillTextGrid(*m_categoryGrid, rows, m_model.focusedCategory());
}

void MainWindow::refillEntries()
{
    // Names the user or the receiver gave stay as they are; the program's own entries and the
    // labels of unnamed user lists are shown in the user's language.
    const auto kind = m_model.focusedCategoryKind();
    // userListNamed takes 1-based list numbers, hence r + 1. Example: in User, an unnamed list 3
    // shows "User 3". In Sat or FtaCas only row 0 is the program's own text and is translated;
    // later rows keep their stored names.
    const bool userLists = kind == Category::User;
    const bool ownNames = kind == Category::AZ || kind == Category::SdHd || kind == Category::New;
    QStringList rows;
    int r = 0;
    for (const std::string& row : m_model.entryRows()) {
        if (userLists && !userListNamed(m_model.images().menudata, r + 1))
            //: An unnamed user list; %1 is its number (1 to 10).
            rows << tr("User %1").arg(r + 1);
        else if (ownNames || (r == 0 && (kind == Category::Sat || kind == Category::FtaCas)))
            rows << uiText("MainWindowModel", row);
        else
            rows << QString::fromStdString(row);
        ++r;
    }
    fillTextGrid(*m_entryGrid, rows, m_model.focusedEntry());
}

void MainWindow::refillChannels()
{
    // Column headers come from channelColumnNames, indexed by the same column number as the widths
    // in kChannelColumns.
    GridContent content;
    const QStringList names = channelColumnNames();
    for (std::size_t c = 0; c < kChannelColumns.size(); ++c)
        content.columns.push_back(GridColumn{names[static_cast<qsizetype>(c)], kChannelColumns[c],
                                             GridFormat::Default, GridFormat::Default});
    // Shown rows keep the numbers they have without the filter.
    m_shownRows = matchingRows(m_model, m_findEdit->text().toStdString());
    content.rows = static_cast<int>(m_shownRows.size());
    content.rowHeight = kRowHeight;
    content.singleRowSelection = false;
    // Only the rows shown are made: a keystroke in the find field costs a screenful.
    content.rowSource = [this](int row, std::span<const std::unique_ptr<CGridCell>> cells) {
        // The range and cell-count checks mean a row outside the model, or a different column
        // count, leaves the cells untouched.
        const int modelRow = modelRowOf(row);
        if (modelRow >= 0 && modelRow < m_model.channelRowCount() &&
            cells.size() == kChannelColumns.size())
            setChannelCells(cells, m_model.channelRow(modelRow), m_model.channelRowIsNew(modelRow));
    };
    refillGrid(*m_channelGrid, content);
    // Rows are dragged only where Ctrl+Up / Ctrl+Down move them.
    m_channelGrid->setDragAndDrop(m_model.ordersChannels() && !filtered());
    // Example: 7 of 240 channels matching shows findCountText(7, 240); an empty filter clears the
    // count text.
    m_findCount->setText(filtered() ? findCountText(content.rows, m_model.channelRowCount())
                                    : QString());
    // The count's new text can change its width and so the find field's, so the top row is placed
    // again.
    placeTopRow();
}

bool MainWindow::filtered() const
{
    return !m_findEdit->text().isEmpty();
}

// Maps a grid row through the filter; any row outside the shown list, including a focus row of -1,
// gives -1.
int MainWindow::modelRowOf(int gridRow) const
{
    if (gridRow < 0 || gridRow >= static_cast<int>(m_shownRows.size()))
        return -1;
    return m_shownRows[static_cast<std::size_t>(gridRow)];
}

// Inverse of modelRowOf by binary search on the ascending m_shownRows. Example: with shown rows
// {2,5,9}, model row 5 gives grid row 1 and model row 6 gives -1.
int MainWindow::gridRowOf(int modelRow) const
{
    const auto found = std::lower_bound(m_shownRows.begin(), m_shownRows.end(), modelRow);
    if (modelRow < 0 || found == m_shownRows.end() || *found != modelRow)
        return -1;
    return static_cast<int>(found - m_shownRows.begin());
}

void MainWindow::onCategoryNotify(int code, int row, int)
{
    // A selection moved by keys refills only when the model says the focus changed; a click always
    // refills after categoryClicked, even on the current row.
    if (code == GridNotify::SelChanged) {
        if (row >= 0 && m_model.categorySelectionMoved(row)) {
            refillEntries();
            refillChannels();
        }
    } else if (code == GridNotify::Click && row >= 0) {
        m_model.categoryClicked(row);
        refillEntries();
        refillChannels();
    }
}

void MainWindow::onEntryNotify(int code, int row, int)
{
    // Same pattern as the categories, one level down: only the channel grid depends on the entry.
    if (code == GridNotify::SelChanged) {
        if (row >= 0 && m_model.entrySelectionMoved(row))
            refillChannels();
    } else if (code == GridNotify::Click && row >= 0) {
        m_model.entryClicked(row);
        refillChannels();
    }
}

void MainWindow::onChannelNotify(int code, int row, int)
{
    // For a drop, row is the grid row the selection is dropped before; a double-click alone starts
    // streaming.
    if (code == GridNotify::Drop) {
        dropChannels(row);
        return;
    }
    if (code != GridNotify::DoubleClick || row < 0)
        return;
    // The channel streamed is the one on the focused row.
    const int focused = m_channelGrid->focusCell().row;
    // A focus row of -1 falls back to the double-clicked row; modelRowOf maps either through the
    // filter, and runBlocking surrounds the call.
    runBlocking([&] {
        return streamChannel(m_model, modelRowOf(focused >= 0 ? focused : row), m_ports.prompter,
                             m_ports.reachability, m_ports.player, m_ports.link);
    });
}

// Walks the bounding selected range and keeps only rows whose first cell is selected, so gaps
// inside it are skipped. The result is model rows in ascending order, and an invalid range gives
// an empty list.
std::vector<int> MainWindow::selectedChannelRows() const
{
    std::vector<int> rows;
    const GridCellRange range = m_channelGrid->selectedCellRange();
    for (int r = range.minRow; range.isValid() && r <= range.maxRow; ++r) {
        if (m_channelGrid->isCellSelected(r, 0) && modelRowOf(r) >= 0)
            rows.push_back(modelRowOf(r));
    }
    return rows;
}

bool MainWindow::channelKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Delete is handled only while m_model.ordersChannels(); otherwise the key goes on to the
    // grid.
    if (key == Qt::Key_Delete && m_model.ordersChannels()) {
        deleteChannels();
        return true;
    }
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && (modifiers & Qt::ControlModifier) &&
        channelMoveKeysActive(m_model)) {
        // Neighbours in a filtered list are not neighbours in the database.
        if (!filtered())
            moveChannels(key == Qt::Key_Up);
        // The key is consumed even when filtered, so the grid never gets Ctrl+Up/Down while move
        // keys are active.
        return true;
    }
    return false;
}

void MainWindow::deleteChannels()
{
    // The top row and the category count are taken before deleting, to restore the scroll position
    // and to notice a category that went away.
    const int top = m_channelGrid->topRow();
    const auto categories = m_model.categoryRows().size();
    if (!deleteSelectedChannels(m_model, m_ports.prompter, selectedChannelRows(), top))
        return;
    // An emptied "New" went, and "SAT" may be shown instead.
    if (m_model.categoryRows().size() != categories) {
        refillAll();
        return;
    }
    refillChannels();
    updateCommands();
    // The old top row is clamped to the new last row: a top of 50 in a list now 40 rows long
    // becomes 39.
    if (m_channelGrid->rowCount() > 0)
        m_channelGrid->setTopRow(std::min(top, m_channelGrid->rowCount() - 1));
}

void MainWindow::moveChannels(bool up)
{
    // tt:: selects the free function, which this member's name would otherwise hide.
    showMoveResult(tt::moveChannels(m_model, selectedChannelRows(),
                                    up ? MoveDirection::Up : MoveDirection::Down,
                                    m_channelGrid->topRow()));
}

void MainWindow::dropChannels(int beforeRow)
{
    // The same rule as Ctrl+Up/Down: no drops in a filtered list or where move keys are inactive.
    if (filtered() || !channelMoveKeysActive(m_model))
        return;
    const std::vector<int> rows = selectedChannelRows();
    // The block's first row ends where the rows above the drop line, less the moved ones,
    // leave it.
    const int above = static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [&](int r) { return r < beforeRow; }));
    showMoveResult(moveChannelsTo(m_model, rows, beforeRow - above, m_channelGrid->topRow()));
}

void MainWindow::showMoveResult(const MoveResult& result)
{
    // A move that did not happen leaves the grid and the commands as they were.
    if (!result.moved)
        return;
    updateCommands();
    // Moves happen unfiltered, where grid rows are the model's.
    showMovedRows(*m_channelGrid, result);
}

// The receiver exchanges block this thread, as the window's do by design; the busy cursor
// says so, and the dialogs on the way show the normal one.
void MainWindow::connectToStb()
{
    // An empty history folder gives no history; saved is then null and the connect runs without
    // one.
    const auto kept = history();
    const ReceiverHistory* saved = kept ? &*kept : nullptr;
    // On success the old check result is dropped and every grid is refilled from the new images.
    if (runBlocking([&] {
            return tt::connectToStb(m_model, m_ports.prompter, m_ports.reachability,
                                    m_ports.settings, m_ports.link, saved);
        })) {
        clearStatus();
        refillAll();
    }
}

void MainWindow::updateStb()
{
    const auto kept = history();
    const ReceiverHistory* saved = kept ? &*kept : nullptr;
    const auto outcome = runBlocking([&] {
        return tt::updateStb(m_model, m_ports.prompter, m_ports.reachability, m_ports.settings,
                             m_ports.link, saved);
    });
    // The check result is kept with the images as they are now; showStatus drops it as soon as the
    // images differ.
    m_statusCheck = outcome.check;
    m_checkedImages = m_model.images();
    showStatus();
}

std::optional<ReceiverHistory> MainWindow::history() const
{
    if (m_ports.historyFolder.empty())
        return std::nullopt;
    // Built anew on each call from the folder and the limits currently in the settings.
    return ReceiverHistory(m_ports.historyFolder, readHistoryLimits(m_ports.settings));
}

void MainWindow::exportData()
{
    if (!m_model.hasMode())
        return;
    // Nothing happens if the chooser is cancelled.
    if (const auto path = files().chooseSavePath(m_model.backupPath()))
        tt::exportData(m_model, *path, m_ports.prompter);
}

void MainWindow::importData()
{
    const auto path = files().chooseOpenPath(m_model.backupPath());
    const auto kept = history();
    // A cancelled chooser short-circuits before the import; a failed import leaves the grids and
    // status as they were.
    if (path && tt::importData(m_model, *path, m_ports.prompter, kept ? &*kept : nullptr)) {
        clearStatus();
        refillAll();
    }
}

void MainWindow::applyOrderFromBackup()
{
    if (!m_model.hasMode())
        return;
    const auto path = files().chooseOpenPath(m_model.backupPath());
    if (!path)
        return;
    // An empty preview ends the command before the dialog, with the model untouched.
    const auto preview =
        runBlocking([&] { return previewOrder(m_model, *path, m_ports.prompter); });
    if (!preview)
        return;
    ApplyOrderDialog dialog(*preview, QString::fromStdString(modelName()),
                            QFileInfo(QString::fromStdString(*path)).fileName(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The selection, focus and top row from before the change are handed to applyOrderPreview with
    // the change.
    const UndoView view = currentView();
    const auto lists =
        dialog.takeUserLists() ? UserListSource::Reference : UserListSource::OrderOnly;
    if (applyOrderPreview(m_model, *preview, lists, view))
        showFromTheTop();
    // Commands are updated even when nothing was applied.
    updateCommands();
}

void MainWindow::addChannelsFromBackup()
{
    if (!m_model.hasMode())
        return;
    const auto path = files().chooseOpenPath(m_model.backupPath());
    if (path)
        addChannelsFrom(*path, QFileInfo(QString::fromStdString(*path)).fileName());
}

// Shared by the menu command and the history dialog's addChannels action; the result tells the
// caller whether channels were added.
bool MainWindow::addChannelsFrom(const std::string& path, const QString& sourceName)
{
    const auto preview =
        runBlocking([&] { return previewAddition(m_model, path, m_ports.prompter); });
    if (!preview)
        return false;
    AddChannelsDialog dialog(*preview, m_model.images(), QString::fromStdString(modelName()),
                             sourceName, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Remembered before adding, so the same entry and rows can be selected again after the
    // categories are refilled.
    const GridMemory memory = rememberGrids();
    const bool added = addMissingChannels(m_model, *preview, dialog.tickedSources(),
                                          dialog.withUserLists(), m_ports.prompter, currentView());
    if (added) {
        refillCategories();
        restoreGrids(memory);
    }
    updateCommands();
    return added;
}

void MainWindow::showFromTheTop()
{
    // The rows now hold other channels: the list starts again at its top, nothing selected.
    GridMemory memory;
    // Only the entry and the focused widget are set; the channel fields keep GridMemory's
    // defaults.
    memory.entryRow = m_model.focusedEntry();
    memory.focusWidget = QApplication::focusWidget();
    restoreGrids(memory);
}

void MainWindow::findDuplicates()
{
    if (!m_model.hasMode())
        return;
    // checkDatabase runs on the current images and charset; with no duplicate groups, the user is
    // told and nothing else happens.
    const DatabaseProblems problems = checkDatabase(m_model.images(), m_model.nameCharset());
    if (problems.duplicates.empty()) {
        m_ports.prompter.information(Msg::NoDuplicatesFound);
        return;
    }
    DuplicatesDialog dialog(problems.duplicates, QString::fromStdString(modelName()), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    DatabaseProblems chosen = problems;
    const std::vector<std::size_t> kept = dialog.keptCopies();
    // keptCopies gives one chosen copy per group, in the dialog's order; the loop stops at
    // whichever list is shorter.
    for (std::size_t g = 0; g < kept.size() && g < chosen.duplicates.size(); ++g)
        chosen.duplicates[g].keep = kept[g];
    const UndoView view = currentView();
    if (deleteDuplicates(m_model, chosen, view))
        showFromTheTop();
    updateCommands();
}

void MainWindow::printChannelList()
{
    if (!m_model.hasMode())
        return;
    // The table is built once; the paint handler reuses it for each paint request the preview
    // makes.
    ChannelListTable table = shownChannelList(m_model);
    table.title = shownListTitle().toStdString();
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(tr("print channel list"));
    // table is captured by reference and lives until exec() returns, which ends the preview.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&table](QPrinter* target) {
        BusyCursor busy;
        tt::printChannelList(table, *target);
    });
    preview.exec();
}

QString MainWindow::shownListTitle() const
{
    // The category and entry as the grids show them, in the user's language.
    const int category = m_model.focusedCategory();
    const int entry = m_model.focusedEntry();
    // The texts are read from the grids, so the title is in the user's language; a focus outside a
    // grid's rows gives an empty part.
    const QString categoryText = category >= 0 && category < m_categoryGrid->rowCount()
                                     ? m_categoryGrid->itemText(category, 0)
                                     : QString();
    const QString entryText =
        entry >= 0 && entry < m_entryGrid->rowCount() ? m_entryGrid->itemText(entry, 0) : QString();
    // With one part empty, the title is the other part alone, without the separator.
    if (categoryText.isEmpty() || entryText.isEmpty())
        return categoryText + entryText;
    //: The printed channel list's title: %1 is the category (SAT, User, ...), %2 the entry.
    return tr("%1 - %2").arg(categoryText, entryText);
}

void MainWindow::exportChannelList()
{
    if (!m_model.hasMode())
        return;
    // The chosen path is kept in m_channelListPath, so the next export's chooser starts from it.
    if (const auto path = files().chooseListSavePath(m_channelListPath)) {
        m_channelListPath = *path;
        tt::exportChannelList(m_model, *path, m_ports.prompter);
    }
}

void MainWindow::compareWithBackup()
{
    if (!m_model.hasMode())
        return;
    const auto path = files().chooseOpenPath(m_model.backupPath());
    if (!path)
        return;
    const auto report =
        runBlocking([&] { return compareWithBackupFile(m_model, *path, m_ports.prompter); });
    // An empty report ends the command without showing the dialog.
    if (!report)
        return;
    //: %1 is the backup's file name.
    showChanges(tr("Changes from %1 to the list shown:")
                    .arg(valueText(QFileInfo(QString::fromStdString(*path)).fileName())),
                *report);
}

void MainWindow::showChanges(const QString& heading, const DiffReport& report)
{
    ChangesDialog dialog(QString::fromStdString(modelName()), heading, diffReportUiText(report),
                         this);
    dialog.exec();
}

void MainWindow::showHistory()
{
    const auto kept = history();
    // Without a history folder, an empty history built from empty arguments is shown.
    const ReceiverHistory shown = kept ? *kept : ReceiverHistory({}, {});
    HistoryActions actions;
    // The actions capture shown by reference; this is sound because the dialog holding them is
    // destroyed before shown.
    actions.compare = [this, &shown](const HistoryEntry& entry) {
        const auto report = runBlocking(
            [&] { return compareHistoryEntry(m_model, shown, entry, m_ports.prompter); });
        if (report)
            //: %1 is the receiver's address, %2 the date and time of the saved state, %3 what
            //: it was (downloaded, sent, unsent changes).
            showChanges(tr("Changes from %1 %2 (%3) to the list shown:")
                            .arg(valueText(QString::fromStdString(entry.receiver)),
                                 valueText(QString::fromStdString(entry.when)),
                                 uiText("ReceiverHistory", historyKindText(entry.kind))),
                        *report);
    };
    actions.restore = [this, &shown](const HistoryEntry& entry) {
        const UndoView view = currentView();
        if (!runBlocking(
                [&] { return restoreHistoryEntry(m_model, shown, entry, m_ports.prompter, view); }))
            return false;
        // A restore replaces the images, so every grid is refilled before the dialog goes on.
        refillAll();
        return true;
    };
    actions.addChannels = [this](const HistoryEntry& entry) {
        // The source is named by the receiver and the time of the saved state.
        return addChannelsFrom(entry.path,
                               QString::fromStdString(entry.receiver + " " + entry.when));
    };
    actions.exportEntry = [this, &shown](const HistoryEntry& entry) {
        if (const auto path = files().chooseSavePath(m_model.backupPath()))
            exportHistoryEntry(shown, entry, *path, m_ports.prompter);
    };
    actions.remove = [this, &shown](const std::vector<HistoryEntry>& entries) {
        return deleteHistoryEntries(shown, entries, m_ports.prompter);
    };
    HistoryDialog dialog(shown, std::move(actions), m_model.hasMode(), tr("History"), this);
    dialog.exec();
}

void MainWindow::updateTransponders()
{
    if (!m_model.hasMode())
        return;
    const auto path = files().chooseXmlOpenPath(m_satellitesXmlPath);
    if (!path)
        return;
    // The path is remembered even if the preview fails, so the next chooser starts from it.
    m_satellitesXmlPath = *path;
    const auto merge =
        runBlocking([&] { return previewTransponderUpdate(m_model, *path, m_ports.prompter); });
    if (!merge)
        return;
    TransponderImportDialog dialog(*merge, m_model.images().chdata, m_model.nameCharset(),
                                   QString::fromStdString(modelName()),
                                   QFileInfo(QString::fromStdString(*path)).fileName(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Remembered before the update; the grids are restored only when the update was applied.
    const GridMemory memory = rememberGrids();
    if (applyTransponderUpdate(m_model, *merge, currentView()))
        restoreGrids(memory);
    updateCommands();
}

void MainWindow::exportTransponders()
{
    if (!m_model.hasMode())
        return;
    if (const auto path = files().chooseXmlSavePath(m_satellitesXmlPath)) {
        m_satellitesXmlPath = *path;
        tt::exportTransponders(m_model, *path, m_ports.prompter);
    }
}

BackupFileChooser& MainWindow::files()
{
    // An injected chooser takes precedence; otherwise a Qt chooser is made on first use and owned
    // by m_qtFiles.
    if (m_ports.files)
        return *m_ports.files;
    if (!m_qtFiles)
        m_qtFiles = std::make_unique<QtBackupFileChooser>(this);
    return *m_qtFiles;
}

// Selection and focus are stored as model rows, so they survive a refill or a change of filter
// that renumbers the grid rows.
MainWindow::GridMemory MainWindow::rememberGrids() const
{
    GridMemory memory;
    memory.entryRow = m_model.focusedEntry();
    memory.channelRows = selectedChannelRows();
    memory.channelFocus = modelRowOf(m_channelGrid->focusCell().row);
    memory.channelTop = m_channelGrid->topRow();
    memory.focusWidget = QApplication::focusWidget();
    return memory;
}

void MainWindow::restoreGrids(const GridMemory& memory)
{
    // A remembered entry that is at or past the new entry count is passed to rebuildEntries as -1.
    m_model.rebuildEntries(
        memory.entryRow < static_cast<int>(m_model.entryRows().size()) ? memory.entryRow : -1);
    refillEntries();
    refillChannels();
    const int rows = m_channelGrid->rowCount();
    // The remembered rows are the model's; a filter may hide some of them.
    std::vector<int> selected;
    for (const int row : memory.channelRows) {
        if (gridRowOf(row) >= 0)
            selected.push_back(gridRowOf(row));
    }
    const int focus = gridRowOf(memory.channelFocus);
    // The grid takes one block of rows; a selection with gaps comes back as its focused row.
    const bool block = !selected.empty() &&
                       selected.back() - selected.front() + 1 == static_cast<int>(selected.size());
    const int first = block ? selected.front() : focus;
    const int last = block ? selected.back() : focus;
    // With no block and a focus of -1, nothing is selected.
    if (first >= 0 && last < rows)
        m_channelGrid->setSelectedRange(first, 0, last, m_channelGrid->columnCount() - 1);
    if (focus >= 0 && focus < rows)
        m_channelGrid->setFocusCell(focus, 0);
    if (rows > 0)
        m_channelGrid->setTopRow(std::min(memory.channelTop, rows - 1));
    m_channelGrid->viewport()->update();
    // Focus goes back only to a widget that is still inside this window.
    if (memory.focusWidget && isAncestorOf(memory.focusWidget))
        memory.focusWidget->setFocus();
}

// The hand-off goes through a folder of its own, gone when the editor is done: the working
// folder is left as it was found, a file of the user's of the same name untouched.
bool MainWindow::writeHandoff(const PassThroughFolder& folder,
                              std::initializer_list<const char*> files)
{
    // A folder that could not be made counts as a write failure, with the same message.
    if (folder.made() && saveEditorFiles(folder.path(), m_model.images(), files))
        return true;
    m_ports.prompter.message(Msg::FileWriteError);
    return false;
}

bool MainWindow::readBack(const PassThroughFolder& folder, std::initializer_list<const char*> files)
{
    // All or nothing: on failure the images stay as they were before the editor opened.
    if (loadEditorFiles(folder.path(), m_model.images(), files))
        return true;
    m_ports.prompter.message(Msg::FileReadError);
    return false;
}

void MainWindow::editUserLists()
{
    if (!m_model.hasMode())
        return;
    // handoff lives until this function returns, after readBack has read from it.
    const PassThroughFolder handoff(m_model.workingFolder());
    // chdata is written for the editor to read; only chidx and menudata are read back afterwards.
    if (!writeHandoff(handoff, {kChdataFile, kChidxFile, kMenudataFile}))
        return;
    UserListsEditorStart start;
    start.mode = m_model.mode();
    start.satList = m_model.satList();
    start.casList = m_model.casList();
    start.workingFolder = handoff.path();
    start.visibleRows = m_model.visibleRows();
    start.startList = userListsStartList(m_model);
    start.nameCharset = m_model.nameCharset();
    const bool userFocused = m_model.focusedCategoryKind() == Category::User;
    const GridMemory memory = rememberGrids();
    // The document and view from before the editor are passed to recordChange once the files are
    // read back.
    const UndoDocument before = m_model.document();
    const UndoView view = currentView();
    {
        // The inner scope closes the editor window before its files are read back.
        UserListsEditorWindow editor(std::move(start), m_ports.prompter, this);
        if (!editor.load())
            return;
        editor.exec();
    }
    // The editor changes the user lists and their names only; the modified flag stays.
    if (!readBack(handoff, {kChidxFile, kMenudataFile}))
        return;
    // The grids are rebuilt only when User was the focused category before the editor ran.
    if (userFocused)
        restoreGrids(memory);
    recordChange(m_model, UndoKind::EditorSession, before, view);
    updateCommands();
}

void MainWindow::editSatLists()
{
    if (!m_model.hasMode())
        return;
    // The focused channel's model row picks the satellite, transponder and channel ids given to
    // the editor at start.
    const SatStartIdentifiers ids =
        satEditorStartIds(m_model, modelRowOf(m_channelGrid->focusCell().row));
    const GridMemory memory = rememberGrids();
    const UndoDocument before = m_model.document();
    const UndoView view = currentView();
    const PassThroughFolder handoff(m_model.workingFolder());
    if (!writeHandoff(handoff, {kChdataFile, kChidxFile}))
        return;
    bool modifiedChannels = false;
    {
        SatEditorStart start;
        start.mode = m_model.mode();
        start.pin = m_model.pin();
        start.workingFolder = handoff.path();
        start.visibleRows = m_model.visibleRows();
        start.ids = {ids.satelliteId, ids.transponderId, ids.channelId};
        start.nameCharset = m_model.nameCharset();
        // The editor's satellites.xml chooser shares m_satellitesXmlPath with this window's
        // transponder commands.
        start.chooseSatellitesXml = [this]() -> std::optional<std::string> {
            auto path = files().chooseXmlOpenPath(m_satellitesXmlPath);
            if (path)
                m_satellitesXmlPath = *path;
            return path;
        };
        SatListEditor editor(std::move(start), m_ports.prompter, this);
        if (!editor.load())
            return;
        editor.exec();
        modifiedChannels = editor.modifiedChannels();
    }
    if (!readBack(handoff, {kChdataFile, kChidxFile}))
        return;
    // Adding or deleting channels changes the receiver's numbering; nothing else does.
    if (modifiedChannels)
        m_model.setModified(true);
    // Sat list entries are renamed from the channel data that was just read back.
    renameSatListEntries(m_model.satList(), m_model.images().chdata);
    // The editor may have deleted the last new channels.
    if (m_model.dropEmptyNew())
        refillCategories();
    // Unlike the user lists editor, this restore always runs, since the channel data itself may
    // have changed.
    restoreGrids(memory);
    recordChange(m_model, UndoKind::EditorSession, before, view);
    updateCommands();
}

UndoView MainWindow::currentView() const
{
    // The model's part of the view, plus the channel grid's selection, focus and top row as model
    // rows.
    UndoView view = modelView(m_model);
    view.selection = selectedChannelRows();
    view.focusRow = modelRowOf(m_channelGrid->focusCell().row);
    view.topRow = m_channelGrid->topRow();
    return view;
}

void MainWindow::showUndoView(const UndoView& view)
{
    // refillAll comes first, so the grids show the model's state after the step; the view's rows
    // are then selected, with the entry kept as the model's focused one.
    refillAll();
    GridMemory memory;
    memory.entryRow = m_model.focusedEntry();
    memory.channelRows = view.selection;
    memory.channelFocus = view.focusRow;
    memory.channelTop = view.topRow;
    restoreGrids(memory);
}

void MainWindow::undo()
{
    // undoChange gives a view only when a step was undone; otherwise nothing on screen changes.
    if (const auto view = undoChange(m_model))
        showUndoView(*view);
}

void MainWindow::redo()
{
    if (const auto view = redoChange(m_model))
        showUndoView(*view);
}

} // namespace tt

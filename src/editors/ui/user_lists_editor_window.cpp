/*
 * A fixed-size dialog for editing user channel lists. The left grid shows the chosen list and the
 * right grid the channels of a chosen category or satellite, narrowed by find as you type. The
 * list logic lives in UserListsEditor: the window turns buttons, drags and keys into its calls and
 * refills the grids from its rows. The window starts with an editor over empty images; load
 * replaces it with one built from the working folder's files, and finish writes back only after a
 * successful load. An application-wide event filter sees keys first, so Esc and Enter do not close
 * the window, and Insert, Delete and Ctrl+Up/Down act on the grid that has focus.
 */
#include "editors/ui/user_lists_editor_window.h"

#include "base/prompter.h"
#include "base/text_search.h"
#include "editors/editor_files.h"
#include "editors/ui/rename_dialog.h"
#include "grid/channel_icons.h"
#include "grid/grid_ctrl.h"
#include "grid/grid_refill.h"
#include "grid/moved_rows.h"
#include "widgets/find_field.h"
#include "widgets/message_text.h"
#include "widgets/window_keys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace tt {

namespace {

constexpr int kMargin = 10;
constexpr int kFramePadding = 8;
constexpr int kButtonColumn = 64;
constexpr int kChoiceWidth = 200;
// Widths of the four channel columns. Their sum, 426, plus the scroll bar and both grid frames,
// gives each grid's width.
constexpr std::array<int, 4> kColumns = {276, 50, 50, 50};
// The layout is worked out for ten rows. Fewer visible rows still get ten, and more rows add
// growth.
constexpr int kBaseRows = 10;
constexpr int kFindCountWidth = 110;
constexpr int kRowGap = 6;

// True when the key went to the grid or to a widget inside it (its viewport).
bool isIn(const QWidget* widget, const CGridCtrl* grid)
{
    return widget == grid || grid->isAncestorOf(widget);
}

// The grid makes the rows it shows only, each from rowOf when first needed.
void fillRows(CGridCtrl& grid, int rows, std::function<std::optional<ChannelRow>(int)> rowOf)
{
    // Column titles come from channelColumnNames in kColumns order. Several rows may be selected.
    // A row that rowOf cannot give, or a row with other than four cells, is left with its cells
    // unset.
    GridContent content;
    const QStringList names = channelColumnNames();
    for (std::size_t c = 0; c < kColumns.size(); ++c)
        content.columns.push_back(GridColumn{names[static_cast<qsizetype>(c)], kColumns[c],
                                             GridFormat::Default, GridFormat::Default});
    content.rows = rows;
    content.rowHeight = kUserListsEditorRowHeight;
    content.singleRowSelection = false;
    // rowOf is moved into the source so the grid can still call it after this function returns.
    content.rowSource =
        [rowOf = std::move(rowOf)](int r, std::span<const std::unique_ptr<CGridCell>> cells) {
            if (const auto row = rowOf(r); row && cells.size() == kColumns.size())
                setChannelCells(cells, *row);
        };
    refillGrid(grid, content);
}

} // namespace

UserListsEditorWindow::UserListsEditorWindow(UserListsEditorStart start, Prompter& prompter,
                                             QWidget* parent)
    : QDialog(parent), m_start(std::move(start)), m_prompter(prompter),
      m_editor(std::make_unique<UserListsEditor>(ChannelImages{}, m_start.mode, m_start.satList,
                                                 m_start.visibleRows, m_start.startList,
                                                 m_start.nameCharset))
{
    // The program's icon, as the main window shows it.
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
    // Removes the title bar's help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The layout comes first, because fillChoices and the refills write into the widgets it
    // creates.
    buildLayout();
    fillChoices();
    refillLeft();
    refillRight();
    // Esc and Enter do nothing here: every key for this window passes the filter first.
    qApp->installEventFilter(this);
}

UserListsEditorWindow::~UserListsEditorWindow()
{
    qApp->removeEventFilter(this);
}

// On a read failure the message is shown, and both the old editor and m_loaded stay as they were,
// so finish writes nothing. Three files are read; finish writes back only chidx and menudata.
bool UserListsEditorWindow::load()
{
    ChannelImages images;
    if (!loadEditorFiles(m_start.workingFolder, images, {kChdataFile, kChidxFile, kMenudataFile})) {
        m_prompter.message(Msg::FileReadError);
        return false;
    }
    m_editor = std::make_unique<UserListsEditor>(std::move(images), m_start.mode, m_start.satList,
                                                 m_start.visibleRows, m_start.startList,
                                                 m_start.nameCharset);
    // The choices and both grids are refilled from the new editor.
    m_loaded = true;
    fillChoices();
    refillLeft();
    refillRight();
    return true;
}

void UserListsEditorWindow::buildLayout()
{
    m_listChoice = new QComboBox(this);
    m_listChoice->setObjectName(QStringLiteral("listChoice"));
    m_categoryChoice = new QComboBox(this);
    m_categoryChoice->setObjectName(QStringLiteral("categoryChoice"));
    m_categoryChoice->setMaxVisibleItems(20);
    m_renameButton = new QPushButton(this);
    m_exitButton = new QPushButton(this);
    m_frame = new QFrame(this);
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Sunken);
    m_leftGrid = new CGridCtrl(m_frame);
    m_rightGrid = new CGridCtrl(m_frame);
    m_leftGrid->setObjectName(QStringLiteral("leftGrid"));
    m_rightGrid->setObjectName(QStringLiteral("rightGrid"));
    m_leftGrid->setImageList(channelIcons());
    m_rightGrid->setImageList(channelIcons());
    m_leftGrid->setImageNames(channelIconNames());
    m_rightGrid->setImageNames(channelIconNames());
    // The texts "<<" and "X" are not translated. The buttons' accessible names and tool tips come
    // from retranslate.
    m_addButton = new QPushButton(QStringLiteral("<<"), m_frame);
    m_deleteButton = new QPushButton(QStringLiteral("X"), m_frame);
    // The English texts name the buttons for button() in every language.
    m_renameButton->setObjectName(QStringLiteral("Rename"));
    m_exitButton->setObjectName(QStringLiteral("Exit"));
    m_addButton->setObjectName(QStringLiteral("<<"));
    m_deleteButton->setObjectName(QStringLiteral("X"));
    // With no auto-default button, Enter cannot press one of these.
    for (QPushButton* b : {m_renameButton, m_exitButton, m_addButton, m_deleteButton})
        b->setAutoDefault(false);

    // The left grid is refilled only when chooseList reports a change, and the category handler
    // below works the same way for the right grid.
    connect(m_listChoice, &QComboBox::activated, this, [this](int index) {
        if (m_editor->chooseList(index))
            refillLeft();
    });
    connect(m_categoryChoice, &QComboBox::activated, this, [this](int index) {
        if (m_editor->chooseCategory(index))
            refillRight();
    });
    connect(m_renameButton, &QPushButton::clicked, this, &UserListsEditorWindow::rename);
    connect(m_exitButton, &QPushButton::clicked, this, &UserListsEditorWindow::finish);
    connect(m_addButton, &QPushButton::clicked, this, &UserListsEditorWindow::addChannels);
    connect(m_deleteButton, &QPushButton::clicked, this, &UserListsEditorWindow::deleteChannels);

    // Dragging: within the left grid to reorder, from the right grid onto the left to add.
    m_leftGrid->setDragAndDrop(true);
    // A drop inside the left grid reorders through dropChannels. A drop from the right grid onto
    // the left one arrives as DropOnTarget and adds before that row.
    m_rightGrid->setDropTarget(m_leftGrid);
    connect(m_leftGrid, &CGridCtrl::notify, this, [this](int code, int row, int) {
        if (code == GridNotify::Drop)
            dropChannels(row);
    });
    connect(m_rightGrid, &CGridCtrl::notify, this, [this](int code, int row, int) {
        if (code == GridNotify::DropOnTarget)
            addChannelsAt(row);
    });

    const FindField findField = createFindField(this, this);
    m_findEdit = findField.edit;
    m_findCount = findField.count;
    // This must run after the find field exists, since it writes the find count, and before the
    // sizes below, which read the buttons' size hints for their translated texts.
    retranslate();
    // Every change to the find text filters the right grid again and refills it.
    connect(m_findEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_editor->findRight(text.toStdString());
        refillRight();
    });

    // Fixed positions, laid out for ten rows; more rows grow the frame and the grids and
    // move the two buttons down by half of that, so they stay between the grids' middles.
    const int gridFrame = 2 * m_leftGrid->frameWidth();
    const int scrollBar = m_leftGrid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int gridWidth = gridFrame + scrollBar;
    for (int w : kColumns)
        gridWidth += w;
    const int rows = std::max(m_start.visibleRows, kBaseRows);
    // For example, 14 visible rows give a growth of four row heights; 10 or fewer give 0.
    const int growth = (rows - kBaseRows) * kUserListsEditorRowHeight;
    const int gridHeight = kBaseRows * kUserListsEditorRowHeight + gridFrame + growth;

    const int topHeight =
        std::max({m_listChoice->sizeHint().height(), m_renameButton->sizeHint().height(), 26});
    const int renameWidth = std::max(m_renameButton->sizeHint().width(), 80);
    const int exitWidth = std::max(m_exitButton->sizeHint().width(), 80);

    const int border = m_frame->frameWidth();
    const int inner = border + kFramePadding;
    m_leftGrid->setGeometry(inner, inner, gridWidth, gridHeight);
    const int buttonsX = inner + gridWidth + (kButtonColumn - 48) / 2;
    // This is the grid's middle for ten rows, moved down by half the growth. The add button spans
    // middle-40 to middle-8 and the delete button middle+8 to middle+40, so the pair is centred on
    // it with a 16-pixel gap.
    const int middle = inner + (kBaseRows * kUserListsEditorRowHeight + gridFrame) / 2 + growth / 2;
    m_addButton->setGeometry(buttonsX, middle - 40, 48, 32);
    m_deleteButton->setGeometry(buttonsX, middle + 8, 48, 32);
    const int rightX = inner + gridWidth + kButtonColumn;
    m_rightGrid->setGeometry(rightX, inner, gridWidth, gridHeight);
    // The frame holds both grids, the button column, and the border and padding on both sides.
    const int frameWidth = rightX + gridWidth + inner;
    // Find as you type on a row of its own, over the right grid.
    const int findTop = kMargin + topHeight + kRowGap;
    const int findWidth = gridWidth - kFindCountWidth - kRowGap;
    // The frame starts at kMargin, so positions inside it are shifted by kMargin to place the find
    // row in dialog coordinates above the right grid.
    m_findEdit->setGeometry(kMargin + rightX, findTop, findWidth, topHeight);
    m_findCount->setGeometry(kMargin + rightX + findWidth + kRowGap, findTop, kFindCountWidth,
                             topHeight);
    const int frameTop = findTop + topHeight + 8;
    m_frame->setGeometry(kMargin, frameTop, frameWidth, gridHeight + 2 * inner);

    m_listChoice->setGeometry(kMargin + inner, kMargin, kChoiceWidth, topHeight);
    m_renameButton->setGeometry(kMargin + inner + kChoiceWidth + 8, kMargin, renameWidth,
                                topHeight);
    m_categoryChoice->setGeometry(kMargin + rightX, kMargin, kChoiceWidth, topHeight);
    m_exitButton->setGeometry(kMargin + frameWidth - exitWidth, kMargin, exitWidth, topHeight);

    // The window size is fixed from the computed layout. More rows only make it taller.
    setFixedSize(kMargin + frameWidth + kMargin, frameTop + gridHeight + 2 * inner + kMargin);
    // The widgets placed above are handed to m_placement. showInDirection then shows them for the
    // current layout direction.
    m_placement.add({m_listChoice, m_renameButton, m_categoryChoice, m_exitButton, m_findEdit,
                     m_findCount, m_frame, m_leftGrid, m_addButton, m_deleteButton, m_rightGrid});
    showInDirection();

    // Centred over the main window as for ten rows, then moved up by half of the growth,
    // but never above the screen.
    const QRect over = parentWidget() ? parentWidget()->window()->frameGeometry()
                       : QGuiApplication::primaryScreen()
                           ? QGuiApplication::primaryScreen()->availableGeometry()
                           : QRect(0, 0, 1280, 900);
    const int baseHeight = height() - growth;
    int top = over.center().y() - baseHeight / 2 - growth / 2;
    // The top is clamped to the primary screen's available area. Without a parent or a screen, a
    // fixed rectangle is used as the area to centre over.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        top = std::max(top, screen->availableGeometry().top());
    move(over.center().x() - width() / 2, top);
}

void UserListsEditorWindow::retranslate()
{
    setWindowTitle(tr("edit user lists"));
    //: A button: renames the user list shown.
    m_renameButton->setText(tr("Rename"));
    //: A button: saves the user lists and closes the window.
    m_exitButton->setText(tr("Exit"));
    // Named after what the drop-down lists above them choose.
    m_listChoice->setAccessibleName(tr("User list"));
    m_categoryChoice->setAccessibleName(tr("Channels from"));
    m_leftGrid->setAccessibleName(tr("User list channels"));
    m_rightGrid->setAccessibleName(tr("Channels to add"));
    m_addButton->setAccessibleName(tr("Add to list"));
    m_deleteButton->setAccessibleName(tr("Remove from list"));
    m_addButton->setToolTip(tr("Add the selected channels to the list (or drag them onto it)"));
    m_deleteButton->setToolTip(tr("Remove the selected entries from the list"));
    m_leftGrid->setImageNames(channelIconNames());
    m_rightGrid->setImageNames(channelIconNames());
    m_leftGrid->setColumnNames(channelColumnNames());
    m_rightGrid->setColumnNames(channelColumnNames());
    // Only the first fixed entries are words that can be translated; satellite names stay as
    // stored. The min matters during buildLayout, which runs retranslate before fillChoices, when
    // the list still has 0 entries.
    const int fixed = std::min(m_editor->fixedCategoryCount(), m_categoryChoice->count());
    for (int i = 0; i < fixed; ++i)
        m_categoryChoice->setItemText(
            i, uiText("Category", m_editor->categories()[static_cast<std::size_t>(i)]));
    refillFindCount();
    // The translated texts change the buttons' size hints, so their widths are redone.
    fitButtons();
}

void UserListsEditorWindow::fitButtons()
{
    // The geometry is read in left-to-right terms and mirrored again afterwards. Rename keeps its
    // left edge and Exit its right edge while each takes the width its text needs, at least 80.
    m_placement.toLeftToRight();
    QRect rename = m_renameButton->geometry();
    rename.setWidth(std::max(m_renameButton->sizeHint().width(), 80));
    m_renameButton->setGeometry(rename);
    QRect exit = m_exitButton->geometry();
    exit.setLeft(exit.right() + 1 - std::max(m_exitButton->sizeHint().width(), 80));
    m_exitButton->setGeometry(exit);
    showInDirection();
}

void UserListsEditorWindow::showInDirection()
{
    // The count reads left to right, so Qt would keep it left, away from the field right to
    // left.
    m_findCount->setAlignment(
        (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) |
        Qt::AlignAbsolute | Qt::AlignVCenter);
    m_placement.showIn(layoutDirection());
}

void UserListsEditorWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::LayoutDirectionChange)
        showInDirection();
    QDialog::changeEvent(event);
}

void UserListsEditorWindow::fillChoices()
{
    m_listChoice->clear();
    for (const auto& label : m_editor->labels())
        m_listChoice->addItem(QString::fromStdString(label));
    m_listChoice->setCurrentIndex(m_editor->currentList());
    m_categoryChoice->clear();
    const int fixed = m_editor->fixedCategoryCount();
    for (const auto& name : m_editor->categories()) {
        // The satellites are names as stored, the categories before them words.
        m_categoryChoice->addItem(m_categoryChoice->count() < fixed ? uiText("Category", name)
                                                                    : QString::fromStdString(name));
    }
    m_categoryChoice->setCurrentIndex(m_editor->currentCategory());
}

void UserListsEditorWindow::refillLeft()
{
    fillRows(*m_leftGrid, m_editor->leftRowCount(), [this](int r) -> std::optional<ChannelRow> {
        if (r < 0 || r >= m_editor->leftRowCount())
            return std::nullopt;
        return m_editor->leftRow(r);
    });
}

void UserListsEditorWindow::refillRight()
{
    // The right grid shows the rows find leaves, with their unfiltered numbers.
    fillRows(*m_rightGrid, static_cast<int>(m_editor->shownRightRows().size()),
             [this](int r) -> std::optional<ChannelRow> {
                 // shown maps grid rows to editor rows: grid row r shows the editor's row
                 // shown[r]. Out-of-range numbers give no row.
                 const std::vector<int>& shown = m_editor->shownRightRows();
                 if (r < 0 || r >= static_cast<int>(shown.size()) ||
                     shown[static_cast<std::size_t>(r)] >= m_editor->rightRowCount())
                     return std::nullopt;
                 return m_editor->rightRow(shown[static_cast<std::size_t>(r)]);
             });
    refillFindCount();
}

void UserListsEditorWindow::refillFindCount()
{
    const int shown = static_cast<int>(m_editor->shownRightRows().size());
    // The count is shown only while find narrows the list, and is empty otherwise.
    m_findCount->setText(m_editor->rightFiltered() ? findCountText(shown, m_editor->rightRowCount())
                                                   : QString());
}

// Grid rows are turned into editor rows through the find mapping. Selected rows outside it are
// dropped.
std::vector<int> UserListsEditorWindow::selectedRightRows() const
{
    const std::vector<int>& shown = m_editor->shownRightRows();
    std::vector<int> rows;
    for (const int r : m_rightGrid->selectedRows()) {
        if (r >= 0 && r < static_cast<int>(shown.size()))
            rows.push_back(shown[static_cast<std::size_t>(r)]);
    }
    return rows;
}

// Finds a button by its English object name, so it does not depend on the current language.
QPushButton* UserListsEditorWindow::button(const QString& text) const
{
    for (QPushButton* b : {m_renameButton, m_exitButton, m_addButton, m_deleteButton}) {
        if (b->objectName() == text)
            return b;
    }
    return nullptr;
}

void UserListsEditorWindow::addChannels()
{
    showAddResult(m_editor->add(selectedRightRows(), m_prompter));
}

void UserListsEditorWindow::addChannelsAt(int beforeRow)
{
    // The top row is kept because the refill in showAddResult can scroll the grid. It is restored
    // afterwards, then the focus row and the first selected row are brought into view, the latter
    // last so it wins when both cannot be shown.
    const int top = m_leftGrid->topRow();
    const ListAddResult result = m_editor->addAt(selectedRightRows(), beforeRow, m_prompter);
    if (result.added == 0)
        return;
    showAddResult(result);
    // The list stays where the rows were dropped, showing as many of them as it can, and
    // takes the keys, so Ctrl+Up / Ctrl+Down can move what just came in.
    m_leftGrid->setTopRow(top);
    m_leftGrid->ensureVisible(result.focusRow, 0);
    m_leftGrid->ensureVisible(result.selectedRows.front(), 0);
    m_leftGrid->setFocus(Qt::OtherFocusReason);
}

// Nothing added means no refill and no change of selection. scrollToEnd decides whether the focus
// row is scrolled into view.
void UserListsEditorWindow::showAddResult(const ListAddResult& result)
{
    if (result.added == 0)
        return;
    refillLeft();
    selectRowBlock(*m_leftGrid, result.selectedRows);
    m_leftGrid->setFocusCell(result.focusRow, 0);
    if (result.scrollToEnd)
        m_leftGrid->ensureVisible(result.focusRow, 0);
    m_leftGrid->viewport()->update();
}

void UserListsEditorWindow::deleteChannels()
{
    // After removal the old top row is kept but clamped to the last row. For example, a top of 30
    // with 25 rows left becomes 24. An empty list is not scrolled.
    const int top = m_leftGrid->topRow();
    if (!m_editor->remove(m_leftGrid->selectedRows(), m_prompter))
        return;
    refillLeft();
    // The list stays scrolled as far as it was, as far as it still reaches.
    if (m_editor->leftRowCount() > 0)
        m_leftGrid->setTopRow(std::min(top, m_editor->leftRowCount() - 1));
}

void UserListsEditorWindow::moveChannels(bool up)
{
    // The top row is passed along so the editor can report how the moved rows are to be shown.
    showMovedRows(*m_leftGrid,
                  m_editor->move(m_leftGrid->selectedRows(), up, m_leftGrid->topRow()));
}

void UserListsEditorWindow::dropChannels(int beforeRow)
{
    showMovedRows(*m_leftGrid, m_editor->drop(m_leftGrid->selectedRows(), beforeRow));
}

void UserListsEditorWindow::rename()
{
    const int index = m_editor->currentList();
    // The dialog starts with the current list's label. After a rename, the label is read back from
    // the editor rather than taken from the dialog.
    RenameDialog dialog(m_editor->labels()[static_cast<std::size_t>(index)], m_start.nameCharset,
                        m_prompter, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (m_editor->rename(dialog.name(), m_prompter) != ListRenameOutcome::Renamed)
        return;
    m_listChoice->setItemText(
        index, QString::fromStdString(m_editor->labels()[static_cast<std::size_t>(index)]));
    m_listChoice->setCurrentIndex(index);
}

void UserListsEditorWindow::finish()
{
    // Exit and the close box both come here, and the flag keeps the files from being written
    // twice. The window closes as accepted whether or not a load took place.
    if (m_finished)
        return;
    m_finished = true;
    // A failed write removes what it wrote; the main window then finds nothing to read back,
    // says so and keeps what it had.
    if (m_loaded)
        saveEditorFiles(m_start.workingFolder, m_editor->images(), {kChidxFile, kMenudataFile});
    done(QDialog::Accepted);
}

void UserListsEditorWindow::closeEvent(QCloseEvent* event)
{
    finish();
    event->accept();
}

// Before finish has run, a reject is ignored, so the window does not close without saving.
void UserListsEditorWindow::reject()
{
    // Escape never gets here (the filter eats it); the close box comes through closeEvent.
    if (m_finished)
        QDialog::reject();
}

bool UserListsEditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // When keyPressTarget gives no widget, the event passes on unchanged.
    QWidget* widget = keyPressTarget(*this, watched, *event);
    if (!widget)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // eatDialogKey decides first, with the find field given to it. Ctrl+Up/Down then moves rows
    // only when the key came from the left grid.
    if (eatDialogKey(*key, watched, m_findEdit))
        return true;
    if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
        (key->modifiers() & Qt::ControlModifier) && isIn(widget, m_leftGrid)) {
        moveChannels(key->key() == Qt::Key_Up);
        return true;
    }
    // The keys for the two buttons between the grids, each where its rows are chosen.
    if (key->modifiers() == Qt::NoModifier) {
        if (key->key() == Qt::Key_Insert && isIn(widget, m_rightGrid)) {
            addChannels();
            return true;
        }
        if (key->key() == Qt::Key_Delete && isIn(widget, m_leftGrid)) {
            deleteChannels();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tt

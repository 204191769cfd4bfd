#include "grid/grid_ctrl.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace tt {

namespace {

int defaultIndex(bool fixedRow, bool fixedColumn)
{
    return (fixedRow ? 1 : 0) + (fixedColumn ? 2 : 0);
}

QColor rgbColour(std::uint32_t rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

constexpr int kWheelNotch = 120;

} // namespace

CGridCtrl::CGridCtrl(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(m_defaultCells[0].width());
    m_autoScroll.setInterval(kAutoScrollIntervalMs);
    connect(&m_autoScroll, &QTimer::timeout, this, [this] { autoScrollTick(); });
    const int lines = QApplication::wheelScrollLines();
    m_wheelScrollLines = (lines > 0 || lines == -1) ? lines : 3;
}

CGridCtrl::~CGridCtrl() = default;

const CGridDefaultCell* CGridCtrl::defaultsFor(int row, int column) const
{
    return &m_defaultCells[defaultIndex(row < m_fixedRows, column < m_fixedColumns)];
}

CGridDefaultCell* CGridCtrl::defaultCell(bool fixedRow, bool fixedColumn)
{
    return &m_defaultCells[defaultIndex(fixedRow, fixedColumn)];
}

const CGridDefaultCell* CGridCtrl::defaultCell(bool fixedRow, bool fixedColumn) const
{
    return &m_defaultCells[defaultIndex(fixedRow, fixedColumn)];
}

std::unique_ptr<CGridCell> CGridCtrl::makeCell(int row, int column) const
{
    auto cell = std::make_unique<CGridCell>(defaultsFor(row, column));
    unsigned state = 0;
    if (row < m_fixedRows)
        state |= GridState::Fixed | GridState::FixedRow;
    if (column < m_fixedColumns)
        state |= GridState::Fixed | GridState::FixedColumn;
    cell->setState(state);
    return cell;
}

void CGridCtrl::refreshFixedState()
{
    constexpr unsigned fixedBits = GridState::Fixed | GridState::FixedRow | GridState::FixedColumn;
    for (int r = 0; r < rowCount(); ++r) {
        auto& cells = m_rows[static_cast<std::size_t>(r)].cells;
        for (int c = 0; c < columnCount(); ++c) {
            CGridCell& cell = *cells[static_cast<std::size_t>(c)];
            unsigned state = cell.state() & ~fixedBits;
            if (r < m_fixedRows)
                state |= GridState::Fixed | GridState::FixedRow;
            if (c < m_fixedColumns)
                state |= GridState::Fixed | GridState::FixedColumn;
            cell.setState(state);
            cell.setDefaults(defaultsFor(r, c));
        }
    }
    // Fixed cells are never selected.
    std::vector<CellKey> kept;
    for (CellKey k : m_selected)
        if (keyRow(k) >= m_fixedRows && keyColumn(k) >= m_fixedColumns)
            kept.push_back(k);
    applySelection(std::move(kept));
}

bool CGridCtrl::setRowCount(int rows)
{
    if (rows < 0)
        return false;
    const int oldRows = rowCount();
    if (rows == oldRows)
        return true;
    if (rows < oldRows) {
        std::vector<CellKey> kept;
        for (CellKey k : m_selected)
            if (keyRow(k) < rows)
                kept.push_back(k);
        m_selected.swap(kept);
        std::erase_if(m_keptSelection, [rows](CellKey k) { return keyRow(k) >= rows; });
        m_rows.resize(static_cast<std::size_t>(rows));
        if (m_focus.row >= rows)
            m_focus = {};
        if (m_anchor.row >= rows)
            m_anchor = {};
        if (m_leftDownCell.row >= rows)
            m_leftDownCell = {};
        m_fixedRows = std::min(m_fixedRows, rows);
    } else {
        const int columns = columnCount();
        m_rows.reserve(static_cast<std::size_t>(rows));
        for (int r = oldRows; r < rows; ++r) {
            Row row;
            row.height = defaultCell(r < m_fixedRows, false)->height();
            row.cells.reserve(static_cast<std::size_t>(columns));
            for (int c = 0; c < columns; ++c)
                row.cells.push_back(makeCell(r, c));
            m_rows.push_back(std::move(row));
        }
    }
    invalidateLayout();
    return true;
}

bool CGridCtrl::setColumnCount(int columns)
{
    if (columns < 0)
        return false;
    const int oldColumns = columnCount();
    if (columns == oldColumns)
        return true;
    if (columns < oldColumns) {
        std::vector<CellKey> kept;
        for (CellKey k : m_selected)
            if (keyColumn(k) < columns)
                kept.push_back(k);
        m_selected.swap(kept);
        std::erase_if(m_keptSelection, [columns](CellKey k) { return keyColumn(k) >= columns; });
        for (Row& row : m_rows)
            row.cells.resize(static_cast<std::size_t>(columns));
        m_columnWidths.resize(static_cast<std::size_t>(columns));
        if (m_focus.column >= columns)
            m_focus = {};
        if (m_anchor.column >= columns)
            m_anchor = {};
        if (m_leftDownCell.column >= columns)
            m_leftDownCell = {};
        m_fixedColumns = std::min(m_fixedColumns, columns);
    } else {
        for (int c = oldColumns; c < columns; ++c)
            m_columnWidths.push_back(defaultCell(false, c < m_fixedColumns)->width());
        for (int r = 0; r < rowCount(); ++r) {
            auto& cells = m_rows[static_cast<std::size_t>(r)].cells;
            cells.reserve(static_cast<std::size_t>(columns));
            for (int c = oldColumns; c < columns; ++c)
                cells.push_back(makeCell(r, c));
        }
    }
    invalidateLayout();
    return true;
}

bool CGridCtrl::setFixedRowCount(int rows)
{
    if (rows < 0)
        return false;
    if (rows > rowCount())
        setRowCount(rows);
    m_fixedRows = rows;
    refreshFixedState();
    invalidateLayout();
    return true;
}

bool CGridCtrl::setFixedColumnCount(int columns)
{
    if (columns < 0)
        return false;
    if (columns > columnCount())
        setColumnCount(columns);
    m_fixedColumns = columns;
    refreshFixedState();
    invalidateLayout();
    return true;
}

bool CGridCtrl::deleteAllItems()
{
    m_autoScroll.stop();
    m_mouseMode = MouseMode::None;
    m_keepSelection = false;
    m_rows.clear();
    m_columnWidths.clear();
    m_fixedRows = 0;
    m_fixedColumns = 0;
    m_selected.clear();
    m_keptSelection.clear();
    m_focus = {};
    m_anchor = {};
    m_leftDownCell = {};
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    invalidateLayout();
    return true;
}

int CGridCtrl::rowHeight(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    return m_rows[static_cast<std::size_t>(row)].height;
}

bool CGridCtrl::setRowHeight(int row, int height)
{
    if (row < 0 || row >= rowCount() || height < 0)
        return false;
    m_rows[static_cast<std::size_t>(row)].height = height;
    invalidateLayout();
    return true;
}

int CGridCtrl::columnWidth(int column) const
{
    if (column < 0 || column >= columnCount())
        return -1;
    return m_columnWidths[static_cast<std::size_t>(column)];
}

bool CGridCtrl::setColumnWidth(int column, int width)
{
    if (column < 0 || column >= columnCount() || width < 0)
        return false;
    m_columnWidths[static_cast<std::size_t>(column)] = width;
    invalidateLayout();
    return true;
}

void CGridCtrl::stretchColumnsToFit()
{
    ensureLayout();
    std::vector<int> shown;
    int total = 0;
    for (int c = m_fixedColumns; c < columnCount(); ++c) {
        if (columnWidth(c) > 0) {
            shown.push_back(c);
            total += columnWidth(c);
        }
    }
    if (shown.empty())
        return;
    const int count = static_cast<int>(shown.size());
    const int difference = clientSize().width() - fixedWidth() - total;
    const int share = difference / count;
    const int remainder = difference - share * count;
    const int extra = remainder < 0 ? -1 : 1;
    for (int i = 0; i < count; ++i) {
        int& width = m_columnWidths[static_cast<std::size_t>(shown[static_cast<std::size_t>(i)])];
        width += share + (i < std::abs(remainder) ? extra : 0);
        width = std::max(width, 1); // a column squeezed to 0 would become hidden
    }
    invalidateLayout();
}

bool CGridCtrl::isValid(int row, int column) const
{
    return row >= 0 && row < rowCount() && column >= 0 && column < columnCount();
}

CGridCell* CGridCtrl::cellPtr(int row, int column) const
{
    if (!isValid(row, column))
        return nullptr;
    return m_rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)].get();
}

CGridCellBase* CGridCtrl::cell(int row, int column)
{
    return cellPtr(row, column);
}

const CGridCellBase* CGridCtrl::cell(int row, int column) const
{
    return cellPtr(row, column);
}

bool CGridCtrl::setItem(int row, int column, const QString& text, unsigned format)
{
    CGridCell* c = cellPtr(row, column);
    if (!c)
        return false;
    c->setText(text);
    c->setFormat(format);
    repaintCell(row, column);
    return true;
}

bool CGridCtrl::setItemText(int row, int column, const QString& text)
{
    CGridCell* c = cellPtr(row, column);
    if (!c)
        return false;
    c->setText(text);
    repaintCell(row, column);
    return true;
}

QString CGridCtrl::itemText(int row, int column) const
{
    const CGridCell* c = cellPtr(row, column);
    return c ? c->textRef() : QString();
}

bool CGridCtrl::setItemImage(int row, int column, int image)
{
    CGridCell* c = cellPtr(row, column);
    if (!c)
        return false;
    c->setImage(image);
    repaintCell(row, column);
    return true;
}

int CGridCtrl::itemImage(int row, int column) const
{
    const CGridCell* c = cellPtr(row, column);
    return c ? c->image() : -1;
}

bool CGridCtrl::setItemFormat(int row, int column, unsigned format)
{
    CGridCell* c = cellPtr(row, column);
    if (!c)
        return false;
    c->setFormat(format);
    repaintCell(row, column);
    return true;
}

unsigned CGridCtrl::itemFormat(int row, int column) const
{
    const CGridCell* c = cellPtr(row, column);
    return c ? c->format() : 0;
}

bool CGridCtrl::setItemState(int row, int column, unsigned state)
{
    CGridCell* c = cellPtr(row, column);
    if (!c)
        return false;
    c->setState(state);
    repaintCell(row, column);
    return true;
}

unsigned CGridCtrl::itemState(int row, int column) const
{
    const CGridCell* c = cellPtr(row, column);
    return c ? c->state() : 0;
}

bool CGridCtrl::setItemTextColour(int row, int column, std::uint32_t colour)
{
    CGridCell* c = cellPtr(row, column);
    if (!c)
        return false;
    c->setTextColour(colour);
    repaintCell(row, column);
    return true;
}

bool CGridCtrl::setItemBackColour(int row, int column, std::uint32_t colour)
{
    CGridCell* c = cellPtr(row, column);
    if (!c)
        return false;
    c->setBackColour(colour);
    repaintCell(row, column);
    return true;
}

bool CGridCtrl::setItemFont(int row, int column, const QFont& font)
{
    CGridCell* c = cellPtr(row, column);
    if (!c)
        return false;
    c->setFont(font);
    repaintCell(row, column);
    return true;
}

void CGridCtrl::setImageList(const QList<QPixmap>& images)
{
    m_images = images;
    viewport()->update();
}

void CGridCtrl::setImageList(const QList<QIcon>& icons, const QSize& size)
{
    QList<QPixmap> images;
    images.reserve(icons.size());
    for (const QIcon& icon : icons)
        images.push_back(icon.pixmap(size));
    setImageList(images);
}

void CGridCtrl::setListMode(bool on)
{
    resetSelectedRange();
    m_sortColumn = -1;
    m_listMode = on;
    m_singleRowSelection = false;
    viewport()->update();
}

void CGridCtrl::setSingleRowSelection(bool on)
{
    m_singleRowSelection = on;
    if (on && m_listMode && isValid(m_focus) && !m_selected.empty() && m_focus.row >= m_fixedRows)
        setSelectedRange(m_focus.row, m_fixedColumns, m_focus.row, columnCount() - 1);
}

void CGridCtrl::setSelectionEnabled(bool on)
{
    if (!on)
        resetSelectedRange();
    m_selectionEnabled = on;
    viewport()->update();
}

void CGridCtrl::setGridLines(GridLines lines)
{
    m_gridLines = lines;
    viewport()->update();
}

void CGridCtrl::setGridLineColour(std::uint32_t rgb)
{
    m_gridLineColour = rgb;
    viewport()->update();
}

void CGridCtrl::setOutsideBackground(std::uint32_t rgb)
{
    m_outsideBackground = rgb;
    viewport()->update();
}

GridCellRange CGridCtrl::selectedCellRange() const
{
    if (m_selected.empty())
        return {};
    GridCellRange range;
    range.minRow = keyRow(m_selected.front());
    range.maxRow = keyRow(m_selected.back());
    range.minColumn = keyColumn(m_selected.front());
    range.maxColumn = range.minColumn;
    for (CellKey k : m_selected) {
        range.minColumn = std::min(range.minColumn, keyColumn(k));
        range.maxColumn = std::max(range.maxColumn, keyColumn(k));
    }
    return range;
}

std::vector<int> CGridCtrl::selectedRows() const
{
    std::vector<int> rows;
    for (CellKey k : m_selected)
        if (rows.empty() || rows.back() != keyRow(k))
            rows.push_back(keyRow(k));
    return rows;
}

bool CGridCtrl::isCellSelected(int row, int column) const
{
    const CGridCell* c = cellPtr(row, column);
    return m_selectionEnabled && c && c->isSelected();
}

bool CGridCtrl::setSelectedRange(int minRow, int minColumn, int maxRow, int maxColumn)
{
    if (minRow == -1 && minColumn == -1 && maxRow == -1 && maxColumn == -1) {
        applySelection({});
        return true;
    }
    if (!m_selectionEnabled)
        return false;
    if (minRow >= 0 && minRow < m_fixedRows)
        minRow = m_fixedRows;
    if (maxRow >= 0 && maxRow < m_fixedRows)
        maxRow = m_fixedRows;
    if (minColumn >= 0 && minColumn < m_fixedColumns)
        minColumn = m_fixedColumns;
    if (maxColumn >= 0 && maxColumn < m_fixedColumns)
        maxColumn = m_fixedColumns;
    if (minRow < 0 || minColumn < 0 || maxRow >= rowCount() || maxColumn >= columnCount() ||
        minRow > maxRow || minColumn > maxColumn)
        return false;
    std::vector<CellKey> next;
    next.reserve(static_cast<std::size_t>(maxRow - minRow + 1) *
                 static_cast<std::size_t>(maxColumn - minColumn + 1));
    for (int r = minRow; r <= maxRow; ++r)
        for (int c = minColumn; c <= maxColumn; ++c)
            next.push_back(key(r, c));
    applySelection(std::move(next));
    return true;
}

bool CGridCtrl::setSelectedRange(const GridCellRange& range)
{
    return setSelectedRange(range.minRow, range.minColumn, range.maxRow, range.maxColumn);
}

bool CGridCtrl::setFocusCell(int row, int column)
{
    if (row == -1 && column == -1) {
        moveFocus({});
        return true;
    }
    if (!isValid(row, column))
        return false;
    moveFocus({row, column});
    return true;
}

void CGridCtrl::resetSelectedRange()
{
    m_keptSelection.clear();
    applySelection({});
    moveFocus({});
    m_anchor = {};
}

void CGridCtrl::selectAllCells()
{
    if (!m_selectionEnabled || m_fixedRows >= rowCount() || m_fixedColumns >= columnCount())
        return;
    emit notify(GridNotify::SelChanging, m_focus.row, m_focus.column);
    setSelectedRange(m_fixedRows, m_fixedColumns, rowCount() - 1, columnCount() - 1);
    emit notify(GridNotify::SelChanged, m_focus.row, m_focus.column);
}

QString CGridCtrl::selectionText() const
{
    const GridCellRange range = selectedCellRange();
    if (!range.isValid())
        return {};
    QStringList lines;
    for (int r = range.minRow; r <= range.maxRow; ++r) {
        if (rowHeight(r) <= 0)
            continue;
        QString line;
        bool first = true;
        for (int c = range.minColumn; c <= range.maxColumn; ++c) {
            if (columnWidth(c) <= 0)
                continue;
            if (!first)
                line += QLatin1Char('\t');
            first = false;
            const CGridCell* cell = cellPtr(r, c);
            if (cell->isSelected())
                line += cell->textRef();
        }
        lines.push_back(line);
    }
    return lines.join(QStringLiteral("\r\n"));
}

void CGridCtrl::copySelection() const
{
    if (m_selected.empty())
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(selectionText());
}

void CGridCtrl::applySelection(std::vector<CellKey> next)
{
    auto deselect = [this](CellKey k) {
        if (CGridCell* c = cellPtr(keyRow(k), keyColumn(k))) {
            c->setState(c->state() & ~GridState::Selected);
            repaintCell(keyRow(k), keyColumn(k));
        }
    };
    auto select = [this](CellKey k) {
        if (CGridCell* c = cellPtr(keyRow(k), keyColumn(k))) {
            c->setState(c->state() | GridState::Selected);
            repaintCell(keyRow(k), keyColumn(k));
        }
    };
    auto a = m_selected.begin();
    auto b = next.begin();
    while (a != m_selected.end() && b != next.end()) {
        if (*a < *b) {
            deselect(*a++);
        } else if (*b < *a) {
            select(*b++);
        } else {
            ++a;
            ++b;
        }
    }
    std::for_each(a, m_selected.end(), deselect);
    std::for_each(b, next.end(), select);
    m_selected.swap(next);
}

void CGridCtrl::selectFromAnchor(GridCellId cell)
{
    if (!m_selectionEnabled || !isValid(cell))
        return;
    const GridCellId anchor = isValid(m_anchor) ? m_anchor : cell;
    int minRow = std::min(anchor.row, cell.row);
    int maxRow = std::max(anchor.row, cell.row);
    int minColumn = std::min(anchor.column, cell.column);
    int maxColumn = std::max(anchor.column, cell.column);
    bool keep = m_keepSelection;
    switch (m_mouseMode) {
    case MouseMode::SelectRows:
        if (m_listMode && m_singleRowSelection) {
            minRow = maxRow = cell.row;
            keep = false;
        }
        minColumn = m_fixedColumns;
        maxColumn = columnCount() - 1;
        break;
    case MouseMode::SelectColumns:
        minRow = m_fixedRows;
        maxRow = rowCount() - 1;
        break;
    case MouseMode::SelectCells:
    case MouseMode::None:
        break;
    }
    minRow = std::max(minRow, m_fixedRows);
    minColumn = std::max(minColumn, m_fixedColumns);
    std::vector<CellKey> next;
    for (int r = minRow; r <= maxRow; ++r)
        for (int c = minColumn; c <= maxColumn; ++c)
            next.push_back(key(r, c));
    if (keep && !m_keptSelection.empty()) {
        std::vector<CellKey> merged;
        merged.reserve(next.size() + m_keptSelection.size());
        std::set_union(next.begin(), next.end(), m_keptSelection.begin(), m_keptSelection.end(),
                       std::back_inserter(merged));
        next.swap(merged);
    }
    applySelection(std::move(next));
}

void CGridCtrl::moveFocus(GridCellId cell)
{
    if (!isValid(cell))
        cell = {}; // an owner may have emptied the grid while handling a notification
    const GridCellId old = m_focus;
    if (old == cell)
        return;
    if (CGridCell* c = cellPtr(old.row, old.column)) {
        c->setState(c->state() & ~GridState::Focused);
        repaintCell(old.row, old.column);
    }
    m_focus = cell;
    if (CGridCell* c = cellPtr(cell.row, cell.column)) {
        c->setState(c->state() | GridState::Focused);
        repaintCell(cell.row, cell.column);
    }
    // Fixed cells in the focus row and column are drawn sunken.
    if (old.column != cell.column)
        for (int r = 0; r < m_fixedRows; ++r) {
            repaintCell(r, old.column);
            repaintCell(r, cell.column);
        }
    if (old.row != cell.row)
        for (int c = 0; c < m_fixedColumns; ++c) {
            repaintCell(old.row, c);
            repaintCell(cell.row, c);
        }
}

void CGridCtrl::repaintCell(int row, int column)
{
    if (m_layoutDirty)
        return; // a full repaint is already pending
    const QRect rect = cellRect(row, column);
    if (!rect.isEmpty())
        viewport()->update(rect);
}

void CGridCtrl::invalidateLayout()
{
    if (!m_layoutDirty) {
        m_layoutDirty = true;
        QMetaObject::invokeMethod(
            this, [this] { ensureLayout(); }, Qt::QueuedConnection);
    }
    viewport()->update();
}

void CGridCtrl::ensureLayout()
{
    if (!m_layoutDirty || m_inLayout)
        return;
    m_inLayout = true;
    // Showing or hiding a scroll bar resizes the viewport, which can ask for another pass.
    for (int pass = 0; pass < 4 && m_layoutDirty; ++pass) {
        m_layoutDirty = false;
        QScrollBar* vertical = verticalScrollBar();
        vertical->setRange(0, maxTopRow());
        vertical->setPageStep(std::max(1, rowsFittingFrom(scrollTop())));
        int total = 0;
        for (int c = m_fixedColumns; c < columnCount(); ++c)
            total += columnWidth(c);
        const int available = std::max(0, clientSize().width() - fixedWidth());
        QScrollBar* horizontal = horizontalScrollBar();
        horizontal->setRange(0, std::max(0, total - available));
        horizontal->setPageStep(std::max(1, available));
        // The scroll area shows or hides its bars later on its own; do it now so that the
        // viewport size (and a stretch to fit) is right at once. This may resize the
        // viewport and ask for another pass.
        if (isVisible())
            setVerticalScrollBarPolicy(verticalScrollBarPolicy());
    }
    m_inLayout = false;
    viewport()->update();
}

QSize CGridCtrl::clientSize() const
{
    if (isVisible())
        return viewport()->size();
    // A hidden grid has not laid out its scroll bars yet: predict them.
    QSize size = contentsRect().size();
    int total = 0;
    for (int c = m_fixedColumns; c < columnCount(); ++c)
        total += columnWidth(c);
    const Qt::ScrollBarPolicy horizontal = horizontalScrollBarPolicy();
    if (horizontal == Qt::ScrollBarAlwaysOn ||
        (horizontal == Qt::ScrollBarAsNeeded && total > size.width() - fixedWidth()))
        size.rheight() -= horizontalScrollBar()->sizeHint().height();
    const Qt::ScrollBarPolicy vertical = verticalScrollBarPolicy();
    bool rowsFit = true;
    int height = fixedHeight();
    for (int r = m_fixedRows; r < rowCount() && rowsFit; ++r) {
        height += rowHeight(r);
        rowsFit = height <= size.height();
    }
    if (vertical == Qt::ScrollBarAlwaysOn || (vertical == Qt::ScrollBarAsNeeded && !rowsFit))
        size.rwidth() -= verticalScrollBar()->sizeHint().width();
    return size;
}

int CGridCtrl::scrollTop() const
{
    return m_fixedRows + verticalScrollBar()->value();
}

int CGridCtrl::fixedHeight() const
{
    int height = 0;
    for (int r = 0; r < m_fixedRows; ++r)
        height += rowHeight(r);
    return height;
}

int CGridCtrl::fixedWidth() const
{
    int width = 0;
    for (int c = 0; c < m_fixedColumns; ++c)
        width += columnWidth(c);
    return width;
}

int CGridCtrl::maxTopRow() const
{
    const int available = clientSize().height() - fixedHeight();
    int sum = 0;
    int r = rowCount() - 1;
    while (r >= m_fixedRows) {
        const int height = rowHeight(r);
        if (sum + height > available)
            break;
        sum += height;
        --r;
    }
    const int firstFitting = std::min(r + 1, rowCount() - 1);
    return std::max(0, firstFitting - m_fixedRows);
}

int CGridCtrl::rowsFittingFrom(int top) const
{
    const int available = clientSize().height() - fixedHeight();
    int sum = 0;
    int count = 0;
    for (int r = std::max(top, m_fixedRows); r < rowCount(); ++r) {
        sum += rowHeight(r);
        if (sum > available)
            break;
        ++count;
    }
    return std::max(count, 1);
}

int CGridCtrl::rowsFittingBefore(int top) const
{
    const int available = clientSize().height() - fixedHeight();
    int sum = 0;
    int count = 0;
    for (int r = top - 1; r >= m_fixedRows; --r) {
        sum += rowHeight(r);
        if (sum > available)
            break;
        ++count;
    }
    return std::max(count, 1);
}

int CGridCtrl::columnOffset(int column) const
{
    int x = 0;
    for (int c = m_fixedColumns; c < column; ++c)
        x += columnWidth(c);
    return x;
}

int CGridCtrl::rowTop(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    if (row < m_fixedRows) {
        int y = 0;
        for (int r = 0; r < row; ++r)
            y += rowHeight(r);
        return y;
    }
    const int top = scrollTop();
    if (row < top)
        return -1;
    const int bottom = clientSize().height();
    int y = fixedHeight();
    for (int r = top; r < row; ++r) {
        y += rowHeight(r);
        if (y >= bottom)
            return -1;
    }
    return y < bottom ? y : -1;
}

int CGridCtrl::columnLeft(int column) const
{
    if (column < m_fixedColumns) {
        int x = 0;
        for (int c = 0; c < column; ++c)
            x += columnWidth(c);
        return x;
    }
    return fixedWidth() + columnOffset(column) - horizontalScrollBar()->value();
}

QRect CGridCtrl::ordinaryArea() const
{
    const QRect all = viewport()->rect();
    return QRect(QPoint(fixedWidth(), fixedHeight()), all.bottomRight());
}

QRect CGridCtrl::cellRect(int row, int column)
{
    if (!isValid(row, column) || rowHeight(row) <= 0 || columnWidth(column) <= 0)
        return {};
    const int y = rowTop(row);
    if (y < 0)
        return {};
    QRect rect(columnLeft(column), y, columnWidth(column), rowHeight(row));
    QRect visible = viewport()->rect();
    if (column >= m_fixedColumns)
        visible.setLeft(fixedWidth());
    return rect & visible;
}

int CGridCtrl::topRow()
{
    ensureLayout();
    return scrollTop();
}

void CGridCtrl::setTopRow(int row)
{
    ensureLayout();
    verticalScrollBar()->setValue(row - m_fixedRows);
}

void CGridCtrl::scrollRows(int lines)
{
    ensureLayout();
    int top = scrollTop();
    const int step = lines < 0 ? -1 : 1;
    for (int i = 0; i < std::abs(lines); ++i) {
        const int next = nextRow(top, step);
        if (next < 0)
            break;
        top = next;
    }
    verticalScrollBar()->setValue(top - m_fixedRows);
}

void CGridCtrl::scrollPage(bool down)
{
    ensureLayout();
    const int top = scrollTop();
    const int rows = down ? rowsFittingFrom(top) : -rowsFittingBefore(top);
    verticalScrollBar()->setValue(top + rows - m_fixedRows);
}

void CGridCtrl::scrollColumn(bool right)
{
    ensureLayout();
    QScrollBar* bar = horizontalScrollBar();
    const int offset = bar->value();
    int edge = 0;
    int target = right ? bar->maximum() : 0;
    for (int c = m_fixedColumns; c <= columnCount(); ++c) {
        if (right && edge > offset) {
            target = edge;
            break;
        }
        if (!right && edge < offset)
            target = edge;
        if (c < columnCount())
            edge += columnWidth(c);
    }
    bar->setValue(target);
}

bool CGridCtrl::ensureVisible(int row, int column)
{
    if (!isValid(row, column))
        return false;
    ensureLayout();
    if (row >= m_fixedRows) {
        const int top = scrollTop();
        const int available = clientSize().height() - fixedHeight();
        if (row < top) {
            setTopRow(row);
        } else {
            int sum = 0;
            for (int r = top; r <= row && sum <= available; ++r)
                sum += rowHeight(r);
            if (sum > available) {
                int first = row;
                int height = rowHeight(row);
                while (first - 1 >= m_fixedRows && height + rowHeight(first - 1) <= available) {
                    --first;
                    height += rowHeight(first);
                }
                setTopRow(first);
            }
        }
    }
    if (column >= m_fixedColumns) {
        QScrollBar* bar = horizontalScrollBar();
        const int left = columnOffset(column);
        const int right = left + columnWidth(column);
        const int available = clientSize().width() - fixedWidth();
        if (left < bar->value())
            bar->setValue(left);
        else if (right > bar->value() + available)
            bar->setValue(std::min(left, right - available));
    }
    return true;
}

GridCellId CGridCtrl::cellAt(const QPoint& pos)
{
    ensureLayout();
    if (pos.x() < 0 || pos.y() < 0)
        return {};
    int row = -1;
    int y = 0;
    for (int r = 0; r < m_fixedRows && row < 0; ++r) {
        if (pos.y() < y + rowHeight(r) && rowHeight(r) > 0)
            row = r;
        y += rowHeight(r);
    }
    for (int r = scrollTop(); row < 0 && r < rowCount() && y < clientSize().height(); ++r) {
        if (pos.y() < y + rowHeight(r) && rowHeight(r) > 0)
            row = r;
        y += rowHeight(r);
    }
    int column = -1;
    for (int c = 0; c < columnCount() && column < 0; ++c) {
        const int left = columnLeft(c);
        if (c >= m_fixedColumns && pos.x() < fixedWidth())
            break;
        if (columnWidth(c) > 0 && pos.x() >= left && pos.x() < left + columnWidth(c))
            column = c;
    }
    if (row < 0 || column < 0)
        return {};
    return {row, column};
}

GridCellId CGridCtrl::clampedCellAt(const QPoint& pos)
{
    ensureLayout();
    const QRect area = ordinaryArea();
    const int x = std::clamp(pos.x(), area.left(), std::max(area.left(), area.right()));
    const int y = std::clamp(pos.y(), area.top(), std::max(area.top(), area.bottom()));
    int row = -1;
    int top = fixedHeight();
    for (int r = scrollTop(); r < rowCount() && top < clientSize().height(); ++r) {
        if (rowHeight(r) > 0) {
            row = r;
            if (y < top + rowHeight(r))
                break;
        }
        top += rowHeight(r);
    }
    int column = -1;
    for (int c = m_fixedColumns; c < columnCount(); ++c) {
        if (columnWidth(c) <= 0)
            continue;
        const int left = columnLeft(c);
        if (left + columnWidth(c) <= area.left())
            continue;
        if (left >= clientSize().width())
            break;
        column = c;
        if (x < left + columnWidth(c))
            break;
    }
    if (row < 0 || column < 0)
        return {};
    return {row, column};
}

int CGridCtrl::nextRow(int row, int step) const
{
    for (int r = row + step; r >= m_fixedRows && r < rowCount(); r += step)
        if (rowHeight(r) > 0)
            return r;
    return -1;
}

int CGridCtrl::nextColumn(int column, int step) const
{
    for (int c = column + step; c >= m_fixedColumns && c < columnCount(); c += step)
        if (columnWidth(c) > 0)
            return c;
    return -1;
}

void CGridCtrl::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    paintCells(painter, event->region());
}

void CGridCtrl::paintCells(QPainter& painter, const QRegion& region)
{
    ensureLayout();
    const QRect view = viewport()->rect();
    const QRect bounds = region.boundingRect() & view;
    const bool verticalLines = m_gridLines == GridLines::Both || m_gridLines == GridLines::Vertical;
    const bool horizontalLines =
        m_gridLines == GridLines::Both || m_gridLines == GridLines::Horizontal;
    const QColor lineColour = rgbColour(m_gridLineColour);
    const int fixedLeft = fixedWidth();

    std::vector<int> lefts(static_cast<std::size_t>(columnCount()));
    int contentRight = 0;
    for (int c = 0; c < columnCount(); ++c) {
        lefts[static_cast<std::size_t>(c)] = columnLeft(c);
        contentRight = std::max(contentRight, lefts[static_cast<std::size_t>(c)] + columnWidth(c));
    }
    contentRight = std::min(contentRight, view.width());

    auto paintRow = [&](int row, int y) {
        const int height = rowHeight(row);
        if (height <= 0 || y + height <= bounds.top() || y > bounds.bottom())
            return;
        for (int c = 0; c < columnCount(); ++c) {
            const int width = columnWidth(c);
            const int x = lefts[static_cast<std::size_t>(c)];
            if (width <= 0 || x + width <= bounds.left() || x > bounds.right())
                continue;
            const QRect rect(x, y, width, height);
            if (!region.intersects(rect))
                continue;
            const bool clip = c >= m_fixedColumns && x < fixedLeft;
            if (clip) {
                if (x + width <= fixedLeft)
                    continue;
                painter.save();
                painter.setClipRect(QRect(fixedLeft, y, view.width() - fixedLeft, height),
                                    Qt::IntersectClip);
            }
            QRect inner = rect;
            if (verticalLines)
                inner.setWidth(width - 1);
            if (horizontalLines)
                inner.setHeight(height - 1);
            if (!inner.isEmpty())
                cellPtr(row, c)->draw(painter, *this, row, c, inner);
            if (verticalLines)
                painter.fillRect(QRect(rect.right(), rect.top(), 1, height), lineColour);
            if (horizontalLines)
                painter.fillRect(QRect(rect.left(), rect.bottom(), width, 1), lineColour);
            if (clip)
                painter.restore();
            ++m_paintedCells;
        }
    };

    int y = 0;
    for (int r = 0; r < m_fixedRows && y < view.height(); ++r) {
        paintRow(r, y);
        y += rowHeight(r);
    }
    for (int r = scrollTop(); r < rowCount() && y < view.height(); ++r) {
        paintRow(r, y);
        y += rowHeight(r);
    }

    const QColor outside = m_outsideBackground == kGridDefaultColour
                               ? palette().color(QPalette::Dark)
                               : rgbColour(m_outsideBackground);
    if (contentRight < view.width())
        painter.fillRect(QRect(contentRight, 0, view.width() - contentRight, view.height()),
                         outside);
    if (y < view.height())
        painter.fillRect(QRect(0, y, contentRight, view.height() - y), outside);
}

void CGridCtrl::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    m_layoutDirty = true;
    ensureLayout();
}

void CGridCtrl::scrollContentsBy(int, int)
{
    viewport()->update();
}

void CGridCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        if (event->button() == Qt::RightButton)
            setFocus(Qt::MouseFocusReason);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const GridCellId cell = cellAt(event->position().toPoint());
    m_leftDownCell = cell;
    m_mouseMode = MouseMode::None;
    m_keepSelection = false;
    m_lastMousePos = event->position().toPoint();
    if (!isValid(cell))
        return;
    emit notify(GridNotify::ButtonDown, cell.row, cell.column);
    if (!isValid(cell) || m_leftDownCell != cell)
        return; // the owner refilled the grid

    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (!shift)
        m_anchor = cell;
    else if (!isValid(m_anchor))
        m_anchor = isValid(m_focus) ? m_focus : cell;

    const bool fixedRow = cell.row < m_fixedRows;
    const bool fixedColumn = cell.column < m_fixedColumns;
    if (!fixedRow && !fixedColumn) {
        m_mouseMode = m_listMode ? MouseMode::SelectRows : MouseMode::SelectCells;
        moveFocus(cell);
    } else if (fixedRow && !fixedColumn && m_fixedRowSelection) {
        m_mouseMode = MouseMode::SelectColumns;
    } else if (fixedColumn && !fixedRow && m_fixedColumnSelection) {
        m_mouseMode = MouseMode::SelectRows;
        if (!shift)
            m_anchor = {cell.row, m_fixedColumns};
    } else {
        return; // header clicks select nothing here
    }
    m_keepSelection = ctrl;
    if (ctrl)
        m_keptSelection = m_selected;
    else
        m_keptSelection.clear();
    m_dragCell = fixedRow ? GridCellId{m_fixedRows, cell.column} : cell;
    emit notify(GridNotify::SelChanging, cell.row, cell.column);
    selectFromAnchor(cell);
    emit notify(GridNotify::SelChanged, m_focus.row, m_focus.column);
}

void CGridCtrl::mouseMoveEvent(QMouseEvent* event)
{
    m_lastMousePos = event->position().toPoint();
    if (m_mouseMode == MouseMode::None || !(event->buttons() & Qt::LeftButton))
        return;
    if (!ordinaryArea().contains(m_lastMousePos)) {
        if (!m_autoScroll.isActive())
            m_autoScroll.start();
        return;
    }
    m_autoScroll.stop();
    GridCellId cell = clampedCellAt(m_lastMousePos);
    if (!isValid(cell))
        return;
    if (m_mouseMode == MouseMode::SelectColumns)
        cell.row = m_fixedRows;
    dragTo(cell);
}

void CGridCtrl::dragTo(GridCellId cell)
{
    if (cell == m_dragCell)
        return;
    m_dragCell = cell;
    emit notify(GridNotify::SelChanging, cell.row, cell.column);
    if (m_mouseMode != MouseMode::SelectColumns)
        moveFocus(cell);
    selectFromAnchor(cell);
}

void CGridCtrl::autoScrollTick()
{
    if (m_mouseMode == MouseMode::None) {
        m_autoScroll.stop();
        return;
    }
    const QRect area = ordinaryArea();
    const QPoint pos = m_lastMousePos;
    if (pos.y() > area.bottom())
        scrollRows(1);
    else if (pos.y() < area.top())
        scrollRows(-1);
    else if (pos.x() > area.right())
        scrollColumn(true);
    else if (pos.x() < area.left())
        scrollColumn(false);
    else {
        m_autoScroll.stop();
        return;
    }
    GridCellId cell = clampedCellAt(pos);
    if (!isValid(cell))
        return;
    if (m_mouseMode == MouseMode::SelectColumns)
        cell.row = m_fixedRows;
    dragTo(cell);
}

void CGridCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        const GridCellId cell = cellAt(event->position().toPoint());
        emit notify(GridNotify::RightClick, cell.row, cell.column);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_autoScroll.stop();
    m_mouseMode = MouseMode::None;
    m_keepSelection = false;
    const GridCellId down = m_leftDownCell;
    m_leftDownCell = {};
    if (!isValid(down))
        return;
    emit notify(GridNotify::Click, down.row, down.column);
    emit notify(GridNotify::SelChanged, m_focus.row, m_focus.column);
}

void CGridCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const GridCellId cell = cellAt(event->position().toPoint());
    if (isValid(cell))
        emit notify(GridNotify::DoubleClick, cell.row, cell.column);
}

void CGridCtrl::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    m_wheelRemainder += delta;
    const int notches = m_wheelRemainder / kWheelNotch;
    m_wheelRemainder -= notches * kWheelNotch;
    if (notches == 0)
        return;
    // A positive turn scrolls up.
    if (m_wheelScrollLines == -1) {
        for (int i = 0; i < std::abs(notches); ++i)
            scrollPage(notches < 0);
    } else {
        scrollRows(-notches * m_wheelScrollLines);
    }
}

bool CGridCtrl::focusNextPrevChild(bool)
{
    // Tab and Shift+Tab move within the grid; Ctrl+Tab is handled as a key.
    return false;
}

void CGridCtrl::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    bool shift = event->modifiers() & Qt::ShiftModifier;
    int key = event->key();
    if (ctrl && (key == Qt::Key_C || key == Qt::Key_Insert)) {
        copySelection();
        event->accept();
        return;
    }
    if (ctrl && key == Qt::Key_A) {
        selectAllCells();
        event->accept();
        return;
    }
    if (key == Qt::Key_Tab && shift)
        key = Qt::Key_Backtab;
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && ctrl) {
        // Ctrl+Tab leaves the grid for the dialog's next (or previous) control.
        QAbstractScrollArea::focusNextPrevChild(key == Qt::Key_Tab);
        event->accept();
        return;
    }
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        break;
    default:
        // Ctrl+X, Ctrl+V, Delete and F2 would edit; this grid never does.
        event->ignore();
        return;
    }
    event->accept();
    const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    if (tab)
        shift = false;

    if (!isValid(m_focus) || m_focus.row < m_fixedRows || m_focus.column < m_fixedColumns) {
        // Without a focus cell any movement key lands on the first ordinary cell.
        const GridCellId first{firstRow(), firstColumn()};
        if (isValid(first))
            keyMove(first, shift, !shift);
        return;
    }

    GridCellId next = m_focus;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (const int r = nextRow(next.row, key == Qt::Key_Up ? -1 : 1); r >= 0)
            next.row = r;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (const int c = nextColumn(next.column, key == Qt::Key_Left ? -1 : 1); c >= 0)
            next.column = c;
        break;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
        const bool down = key == Qt::Key_PageDown;
        const int before = topRow();
        scrollPage(down);
        const int scrolled = topRow() - before;
        int r = down ? lastRow() : firstRow();
        if (scrolled != 0) {
            r = std::clamp(next.row + scrolled, firstRow(), lastRow());
            if (rowHeight(r) <= 0) {
                const int forward = nextRow(r, down ? 1 : -1);
                r = forward >= 0 ? forward : nextRow(r, down ? -1 : 1);
            }
        }
        if (r >= 0)
            next.row = r;
        break;
    }
    case Qt::Key_Home:
        next.column = firstColumn();
        if (ctrl)
            next.row = firstRow();
        break;
    case Qt::Key_End:
        next.column = lastColumn();
        if (ctrl)
            next.row = lastRow();
        break;
    case Qt::Key_Tab:
        if (const int c = nextColumn(next.column, 1); c >= 0) {
            next.column = c;
        } else if (const int r = nextRow(next.row, 1); r >= 0) {
            next = {r, firstColumn()};
        }
        break;
    case Qt::Key_Backtab:
        if (const int c = nextColumn(next.column, -1); c >= 0) {
            next.column = c;
        } else if (const int r = nextRow(next.row, -1); r >= 0) {
            next = {r, lastColumn()};
        }
        break;
    default:
        break;
    }
    if (!isValid(next) || next == m_focus)
        return;
    keyMove(next, shift, !shift);
}

void CGridCtrl::keyMove(GridCellId next, bool shift, bool resetAnchor)
{
    if (resetAnchor)
        m_anchor = next;
    else if (shift && !isValid(m_anchor))
        m_anchor = isValid(m_focus) ? m_focus : next;
    emit notify(GridNotify::SelChanging, next.row, next.column);
    moveFocus(next);
    m_keptSelection.clear();
    m_keepSelection = false;
    const MouseMode mode = m_mouseMode;
    m_mouseMode = m_listMode ? MouseMode::SelectRows : MouseMode::SelectCells;
    selectFromAnchor(next);
    m_mouseMode = mode;
    emit notify(GridNotify::SelChanged, m_focus.row, m_focus.column);
    ensureVisible(next.row, next.column);
}

} // namespace tt

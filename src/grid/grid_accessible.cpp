/*
 * Exposes a CGridCtrl to assistive technology as a Qt accessible table. installGridAccessibility
 * registers a factory that answers for the grid with a GridTableAccessible, which makes cell
 * interfaces lazily, registers them with QAccessible and caches their ids by position until the
 * shape changes. For grids without a header row, column names serve as headers. The grid reports
 * focus, selection, shape, row and cell changes through the gridAccessibility functions, which do
 * nothing unless a client listens; send routes events to QAccessible or to a sink. Table-interface
 * indexes exclude fixed rows and columns, while child indexes and cache keys use full grid
 * positions.
 */
#include "grid/grid_accessible.h"

#include "grid/grid_ctrl.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace tt {

namespace {

class GridTableAccessible;
void send(QAccessibleEvent& event);

// What every part of a grid shares: a leaf with the grid's table as its parent, read only.
class GridPartAccessible : public QAccessibleInterface
{
public:
    // m_grid is a QPointer, so once the grid is destroyed the checks below see null and answer
    // empty.
    explicit GridPartAccessible(CGridCtrl* grid) : m_grid(grid) {}

    // A part has no QObject of its own; clients reach the grid through parent().
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_grid ? QAccessible::queryAccessibleInterface(m_grid.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {} // the grid never edits

protected:
    QPointer<CGridCtrl> m_grid;
};

// One cell, fixed or ordinary, at its grid position. It holds no copy of the cell: every
// answer is read from the grid when asked, so a row is made only when a client reads it.
class GridCellAccessible : public GridPartAccessible, public QAccessibleTableCellInterface
{
public:
    // row and column are full grid positions, counting the fixed rows and columns.
    GridCellAccessible(CGridCtrl* grid, int row, int column)
        : GridPartAccessible(grid), m_row(row), m_column(column)
    {
    }

    int gridRow() const { return m_row; }
    int gridColumn() const { return m_column; }
    // Only ordinary cells, outside the fixed header rows and columns, are focusable, selectable
    // and offer the table-cell interface.
    bool ordinary() const
    {
        return m_row >= m_grid->fixedRowCount() && m_column >= m_grid->fixedColumnCount();
    }
    // The selected state last reported to clients.
    bool reportedSelected() const { return m_reportedSelected; }
    // Set when the cell is made and by reportSelection, so only changes after that produce
    // selection events.
    void setReportedSelected(bool selected) { m_reportedSelected = selected; }

    // Validity follows the grid's current size, so a cell kept for a row that has since gone
    // answers invalid instead of reading another position.
    bool isValid() const override { return m_grid && m_grid->isValid(m_row, m_column); }

    // Only the Name text is given, spoken as the icon's meaning followed by the cell's text.
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return gridCellSpeech(*m_grid, m_row, m_column);
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // cellRect is in viewport coordinates; mapToGlobal turns it into screen coordinates, which
        // clients expect. An empty rect means the cell is out of view.
        const QRect area = m_grid->cellRect(m_row, m_column);
        if (area.isEmpty())
            return {};
        return {m_grid->viewport()->mapToGlobal(area.topLeft()), area.size()};
    }

    // Fixed rows are tested first, so a corner cell in both a fixed row and a fixed column is a
    // column header; with one of each, (0, 0) is a column header and (1, 0) a row header.
    QAccessible::Role role() const override
    {
        if (m_grid && m_row < m_grid->fixedRowCount())
            return QAccessible::ColumnHeader;
        if (m_grid && m_column < m_grid->fixedColumnCount())
            return QAccessible::RowHeader;
        return QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid()) {
            st.invalid = true;
            return st;
        }
        st.readOnly = true;
        // A zero height or width means the cell is hidden; a sized cell with an empty rect is only
        // scrolled out of view.
        if (m_grid->rowHeight(m_row) <= 0 || m_grid->columnWidth(m_column) <= 0)
            st.invisible = true;
        else if (m_grid->cellRect(m_row, m_column).isEmpty())
            st.offscreen = true;
        // Fixed cells stop here: read only, never focusable or selectable.
        if (!ordinary())
            return st;
        st.focusable = true;
        st.selectable = m_grid->isSelectionEnabled();
        st.selected = m_grid->isCellSelected(m_row, m_column);
        // Focused only while the grid widget itself has focus, not merely when this is the grid's
        // focus cell.
        st.focused = m_grid->hasFocus() && m_grid->focusCell() == GridCellId{m_row, m_column};
        return st;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Fixed cells do not offer the table-cell interface, so clients never see their negative
        // table indexes.
        if (type == QAccessible::TableCellInterface && m_grid && ordinary())
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface: positions among the ordinary rows and columns.
    bool isSelected() const override
    {
        return isValid() && m_grid->isCellSelected(m_row, m_column);
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    // With one fixed column, grid column 3 is table column 2.
    int columnIndex() const override { return m_grid ? m_column - m_grid->fixedColumnCount() : -1; }
    int rowIndex() const override { return m_grid ? m_row - m_grid->fixedRowCount() : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    int m_row;
    int m_column;
    bool m_reportedSelected = false;
};

// A column's name as its header, for a grid without a header row: a screen reader then says
// which column a cell is in as it does under a header row. It is none of the grid's cells.
class GridColumnNameAccessible : public GridPartAccessible
{
public:
    GridColumnNameAccessible(CGridCtrl* grid, int column)
        : GridPartAccessible(grid), m_column(column)
    {
    }

    // Valid while the column exists; a missing name only makes the text empty.
    bool isValid() const override { return m_grid && m_column < m_grid->columnCount(); }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name || m_column >= m_grid->columnNames().size())
            return {};
        return m_grid->columnNames()[m_column].trimmed();
    }
    // The name has no place on screen, so it has an empty rect.
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override
    {
        QAccessible::State st;
        st.invalid = !isValid();
        st.readOnly = true;
        return st;
    }

private:
    int m_column;
};

// The grid as a table. Cell interfaces are made when a client asks for them and kept (the
// accessibility cache owns them by id) until the grid's shape changes or the grid goes.
class GridTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit GridTableAccessible(CGridCtrl* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    // Deletes the registered cell and name interfaces so none stays registered after the table.
    ~GridTableAccessible() override { forgetCells(); }

    CGridCtrl* grid() const { return static_cast<CGridCtrl*>(widget()); }

    // The interface of the cell at a grid position; null outside the grid.
    GridCellAccessible* gridCell(int row, int column) const
    {
        // Positions outside the grid are rejected before they reach the cache.
        if (!grid()->isValid(row, column))
            return nullptr;
        const quint64 key = cellKey(row, column);
        if (GridCellAccessible* known = knownCell(row, column))
            return known;
        // A new cell starts with the grid's current selection marked as reported, so
        // reportSelection sends events only for later changes.
        auto* cell = new GridCellAccessible(grid(), row, column);
        cell->setReportedSelected(grid()->isCellSelected(row, column));
        // Registration hands ownership to QAccessible and returns an id; only the id is kept and
        // looked up again when needed.
        m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    // The interface of a cell a client has already asked about; null otherwise.
    GridCellAccessible* knownCell(int row, int column) const
    {
        // The cast holds because m_cells only receives ids of GridCellAccessible interfaces.
        const auto found = m_cells.constFind(cellKey(row, column));
        return found == m_cells.constEnd()
                   ? nullptr
                   : static_cast<GridCellAccessible*>(QAccessible::accessibleInterface(*found));
    }
    // The header of a column of a grid without a header row: its name; null when unnamed.
    QAccessibleInterface* columnName(int column) const
    {
        const QStringList& names = grid()->columnNames();
        // An empty or missing name gives no header at all rather than an empty one.
        if (column < 0 || column >= names.size() || names[column].isEmpty())
            return nullptr;
        if (const auto found = m_columnNames.constFind(column); found != m_columnNames.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto* header = new GridColumnNameAccessible(grid(), column);
        m_columnNames.insert(column, QAccessible::registerAccessibleInterface(header));
        return header;
    }
    void forgetCells()
    {
        // Both maps are emptied before any interface is deleted, so no lookup during the deletions
        // finds an id that is already gone.
        QList<QAccessible::Id> ids = m_cells.values();
        ids += m_columnNames.values();
        m_cells.clear();
        m_columnNames.clear();
        for (const QAccessible::Id id : ids)
            QAccessible::deleteAccessibleInterface(id);
    }
    // Selected states that changed since they were last reported, cell by cell (the AT-SPI
    // bridge turns these into the cells' "selected" state changes).
    void reportSelection()
    {
        // Only cells a client has already asked for are checked; cells never made send nothing.
        const QList<QAccessible::Id> ids = m_cells.values();
        for (const QAccessible::Id id : ids) {
            auto* cell = static_cast<GridCellAccessible*>(QAccessible::accessibleInterface(id));
            // Cells whose position has left the grid are skipped.
            if (!cell || !cell->isValid())
                continue;
            const bool selected = grid()->isCellSelected(cell->gridRow(), cell->gridColumn());
            if (selected == cell->reportedSelected())
                continue;
            cell->setReportedSelected(selected);
            QAccessibleEvent event(cell, selected ? QAccessible::SelectionAdd
                                                  : QAccessible::SelectionRemove);
            send(event);
        }
    }

    // QAccessibleInterface: the children are every cell, row by row.
    int childCount() const override { return grid()->rowCount() * grid()->columnCount(); }
    // Row-major: with 4 columns, index 9 is row 2, column 1. Zero columns return null, which also
    // keeps the division from running.
    QAccessibleInterface* child(int index) const override
    {
        const int columns = grid()->columnCount();
        if (index < 0 || columns == 0 || index >= childCount())
            return nullptr;
        return gridCell(index / columns, index % columns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* cell = dynamic_cast<const GridCellAccessible*>(child);
        // A cell from another grid's table gets -1.
        if (!cell || !cell->isValid() || cell->parent() != this)
            return -1;
        return cell->gridRow() * grid()->columnCount() + cell->gridColumn();
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Clients pass screen coordinates; cellAt takes viewport coordinates.
        const QPoint at = grid()->viewport()->mapFromGlobal(QPoint(x, y));
        const GridCellId cell = grid()->cellAt(at);
        return cell.isValid() ? gridCell(cell.row, cell.column) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const GridCellId focus = grid()->focusCell();
        if (!grid()->hasFocus() || !focus.isValid())
            return nullptr;
        return gridCell(focus.row, focus.column);
    }
    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        // Several cells can be chosen only when selection is on and not limited to single rows.
        st.multiSelectable = grid()->isSelectionEnabled() && !grid()->singleRowSelection();
        st.extSelectable = st.multiSelectable;
        return st;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTableInterface: the ordinary rows and columns, from 0.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Row 0 here is the first ordinary row: with one fixed row and one fixed column, (0, 2) is
    // grid cell (1, 3). gridCell rejects positions past the end.
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0)
            return nullptr;
        return gridCell(row + grid()->fixedRowCount(), column + grid()->fixedColumnCount());
    }
    int selectedCellCount() const override
    {
        // Fixed cells are never selected.
        return grid()->selectedCount();
    }
    // Walks the grid's selected rows and tests each ordinary column, so a partly selected row adds
    // only its selected cells.
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        for (const int row : grid()->selectedRows())
            for (int c = grid()->fixedColumnCount(); c < grid()->columnCount(); ++c)
                if (grid()->isCellSelected(row, c))
                    cells.push_back(gridCell(row, c));
        return cells;
    }
    // Joins the spoken text of each fixed-row cell above the column, dropping empty ones; with no
    // header text it falls back to the column name at the grid column, so with one fixed column,
    // table column 0 uses names[1].
    QString columnDescription(int column) const override
    {
        QStringList headers;
        for (int r = 0; r < grid()->fixedRowCount(); ++r)
            headers.push_back(gridCellSpeech(*grid(), r, column + grid()->fixedColumnCount()));
        headers.removeAll(QString());
        const QStringList& names = grid()->columnNames();
        const int c = column + grid()->fixedColumnCount();
        if (headers.isEmpty() && column >= 0 && c < names.size())
            return names[c];
        return headers.join(QLatin1Char(' '));
    }
    // Joins the spoken text of the fixed-column cells left of the row, with no fallback.
    QString rowDescription(int row) const override
    {
        QStringList headers;
        for (int c = 0; c < grid()->fixedColumnCount(); ++c)
            headers.push_back(gridCellSpeech(*grid(), row + grid()->fixedRowCount(), c));
        headers.removeAll(QString());
        return headers.join(QLatin1Char(' '));
    }
    int columnCount() const override { return grid()->columnCount() - grid()->fixedColumnCount(); }
    int rowCount() const override { return grid()->rowCount() - grid()->fixedRowCount(); }
    // Keeps only grid rows whose every ordinary cell is selected, turned into table row numbers.
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        for (const int row : grid()->selectedRows())
            if (isRowSelected(row - grid()->fixedRowCount()))
                rows.push_back(row - grid()->fixedRowCount());
        return rows;
    }
    QList<int> selectedColumns() const override
    {
        QList<int> columns;
        for (int c = 0; c < columnCount(); ++c)
            if (isColumnSelected(c))
                columns.push_back(c);
        return columns;
    }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    // A row counts as selected only when each of its ordinary cells is; a table without ordinary
    // columns has none.
    bool isRowSelected(int row) const override
    {
        const int r = row + grid()->fixedRowCount();
        if (row < 0 || r >= grid()->rowCount() || columnCount() == 0)
            return false;
        for (int c = grid()->fixedColumnCount(); c < grid()->columnCount(); ++c)
            if (!grid()->isCellSelected(r, c))
                return false;
        return true;
    }
    bool isColumnSelected(int column) const override
    {
        const int c = column + grid()->fixedColumnCount();
        if (column < 0 || c >= grid()->columnCount() || rowCount() == 0)
            return false;
        for (int r = grid()->fixedRowCount(); r < grid()->rowCount(); ++r)
            if (!grid()->isCellSelected(r, c))
                return false;
        return true;
    }
    // The windows act on the selection a user makes; clients only read it.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Reached through QAccessible::updateAccessibility, or through send when a sink is set, before
    // the event goes on.
    void modelChange(QAccessibleTableModelChangeEvent* event) override
    {
        // Cells read the grid when asked, so changed data needs nothing; other positions may
        // now hold other cells or none.
        if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
            forgetCells();
    }

private:
    // Row in the high 32 bits, column in the low: row 2, column 5 gives 0x200000005. Casting
    // through quint32 keeps a negative value's sign bits out of the other half.
    static quint64 cellKey(int row, int column)
    {
        return (static_cast<quint64>(static_cast<quint32>(row)) << 32) |
               static_cast<quint32>(column);
    }

    // mutable so the const lookups clients call can fill the caches.
    mutable QHash<quint64, QAccessible::Id> m_cells;
    mutable QHash<int, QAccessible::Id> m_columnNames;
};

// The fixed-row cells in this cell's column are its headers; without header rows the column's name
// interface is used, if it has one.
QList<QAccessibleInterface*> GridCellAccessible::columnHeaderCells() const
{
    QList<QAccessibleInterface*> headers;
    // When the parent is not a grid table, for instance after the grid is gone, the list stays
    // empty.
    auto* table = dynamic_cast<GridTableAccessible*>(parent());
    for (int r = 0; table && r < m_grid->fixedRowCount(); ++r)
        headers.push_back(table->gridCell(r, m_column));
    if (table && headers.isEmpty())
        if (QAccessibleInterface* name = table->columnName(m_column))
            headers.push_back(name);
    return headers;
}

QList<QAccessibleInterface*> GridCellAccessible::rowHeaderCells() const
{
    QList<QAccessibleInterface*> headers;
    auto* table = dynamic_cast<GridTableAccessible*>(parent());
    for (int c = 0; table && c < m_grid->fixedColumnCount(); ++c)
        headers.push_back(table->gridCell(m_row, c));
    return headers;
}

// Matches the CGridCtrl class name and confirms the object with qobject_cast; every other key gets
// null.
QAccessibleInterface* gridFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String(CGridCtrl::staticMetaObject.className()))
        if (auto* grid = qobject_cast<CGridCtrl*>(object))
            return new GridTableAccessible(grid);
    return nullptr;
}

// When set, events go here instead of to QAccessible::updateAccessibility, and listening() is true
// even with no active client.
gridAccessibility::EventSink s_sink = nullptr;

void send(QAccessibleEvent& event)
{
    // Without a sink, updateAccessibility also hands model changes to the table.
    if (!s_sink) {
        QAccessible::updateAccessibility(&event);
        return;
    }
    // What updateAccessibility does before it hands a model change on.
    if (event.type() == QAccessible::TableModelChanged)
        if (QAccessibleInterface* iface = event.accessibleInterface();
            iface && iface->tableInterface())
            iface->tableInterface()->modelChange(
                static_cast<QAccessibleTableModelChangeEvent*>(&event));
    s_sink(&event);
}

// The grid's table interface while a client listens; null otherwise.
GridTableAccessible* tableOf(CGridCtrl& grid)
{
    // Nothing is built while no one listens; otherwise the query creates the table through the
    // factory when needed.
    if (!gridAccessibility::listening())
        return nullptr;
    return dynamic_cast<GridTableAccessible*>(QAccessible::queryAccessibleInterface(&grid));
}

} // namespace

void installGridAccessibility()
{
    // The static initializer runs once, so repeated calls never install the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    (void)installed;
}

// With image 1 named "scrambled" and text "News 24" this gives "scrambled News 24"; no image or an
// unnamed one gives just the text, and empty text gives just the meaning.
QString gridCellSpeech(const CGridCtrl& grid, int row, int column)
{
    const QString text = grid.itemText(row, column).trimmed();
    const int image = grid.itemImage(row, column);
    const QStringList& names = grid.imageNames();
    const QString meaning = image >= 0 && image < names.size() ? names[image] : QString();
    if (meaning.isEmpty())
        return text;
    return text.isEmpty() ? meaning : meaning + QLatin1Char(' ') + text;
}

namespace gridAccessibility {

bool listening()
{
    return s_sink || QAccessible::isActive();
}

void nameChanged(QObject& control)
{
    if (!listening())
        return;
    QAccessibleEvent event(&control, QAccessible::NameChanged);
    send(event);
}

void setEventSink(EventSink sink)
{
    s_sink = sink;
}

// The child index is the row-major grid position, as in child(): cell (2, 1) in a 4-column grid is
// child 9. Returns false when nothing was sent.
bool focusCell(CGridCtrl& grid, GridCellId cell)
{
    if (!tableOf(grid) || !grid.isValid(cell))
        return false;
    QAccessibleEvent event(&grid, QAccessible::Focus);
    event.setChild(cell.row * grid.columnCount() + cell.column);
    send(event);
    return true;
}

// One SelectionWithin for the table first, then one add or remove event for each known cell whose
// state changed.
void selectionChanged(CGridCtrl& grid)
{
    GridTableAccessible* table = tableOf(grid);
    if (!table)
        return;
    QAccessibleEvent event(&grid, QAccessible::SelectionWithin);
    send(event);
    table->reportSelection();
}

// A model reset makes the table drop every cached cell and name interface, since positions may now
// hold other cells.
void shapeChanged(CGridCtrl& grid)
{
    if (!tableOf(grid))
        return;
    QAccessibleTableModelChangeEvent event(&grid, QAccessibleTableModelChangeEvent::ModelReset);
    send(event);
}

// Clamped to existing ordinary rows: with one fixed row and 10 rows, 0 to 20 becomes 1 to 9, sent
// as table rows 0 to 8. A data change keeps cached cells, which read the grid when asked.
void rowsChanged(CGridCtrl& grid, int first, int last)
{
    // Only ordinary rows are made again.
    first = std::max(first, grid.fixedRowCount());
    last = std::min(last, grid.rowCount() - 1);
    if (first > last || !tableOf(grid))
        return;
    QAccessibleTableModelChangeEvent event(&grid, QAccessibleTableModelChangeEvent::DataChanged);
    event.setFirstRow(first - grid.fixedRowCount());
    event.setLastRow(last - grid.fixedRowCount());
    event.setFirstColumn(0);
    event.setLastColumn(grid.columnCount() - grid.fixedColumnCount() - 1);
    send(event);
}

// Takes a full grid position; only a cell a client already knows gets NameChanged, and no
// interface is made for others.
void cellChanged(CGridCtrl& grid, int row, int column)
{
    GridTableAccessible* table = tableOf(grid);
    GridCellAccessible* cell = table ? table->knownCell(row, column) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent event(cell, QAccessible::NameChanged);
    send(event);
}

} // namespace gridAccessibility

} // namespace tt

#include "grid/grid_ctrl.h"
#include "grid/grid_refill.h"
#include "support/ui/accessible_events.h"
#include "support/ui/ui_support.h"

#include <QAccessible>
#include <QTest>

#include <memory>
#include <span>

using tt::CGridCtrl;
using tt::GridColumn;
using tt::GridContent;
using tt::test::AccessibleEvents;
using tt::test::waitUntil;

namespace {

// A shown grid of `rows` data rows under a header row ("Name", "HD", "Size"), filled on
// demand: data row r reads "  <r>    name r", its HD cell has image 0 on even rows, its size
// cell the text "<r> KB ". `made` counts the rows the source filled.
struct Table
{
    explicit Table(int rows, bool header = true)
    {
        grid = std::make_unique<CGridCtrl>();
        grid->setAccessibleName(QStringLiteral("Channels"));
        grid->resize(360, 200);
        grid->setImageNames({QStringLiteral("HD")});
        grid->show();
        GridContent content;
        content.columns = {GridColumn{QStringLiteral("Name"), 200},
                           GridColumn{QStringLiteral("HD"), 40},
                           GridColumn{QStringLiteral("Size "), 60}};
        content.rows = rows;
        content.rowHeight = 20;
        content.headerRow = header;
        content.singleRowSelection = false;
        content.rowSource = [this](int r, std::span<const std::unique_ptr<tt::CGridCell>> cells) {
            ++made;
            cells[0]->setText(QStringLiteral("  %1    name %2").arg(r, 4).arg(r));
            cells[1]->setImage(r % 2 == 0 ? 0 : -1);
            cells[2]->setText(QStringLiteral("%1 KB ").arg(r));
        };
        tt::refillGrid(*grid, content);
    }

    QAccessibleInterface* iface() const
    {
        return QAccessible::queryAccessibleInterface(grid.get());
    }
    QAccessibleTableInterface* table() const { return iface()->tableInterface(); }
    QString name(int row, int column) const
    {
        QAccessibleInterface* cell = table()->cellAt(row, column);
        return cell ? cell->text(QAccessible::Name) : QStringLiteral("<none>");
    }

    std::unique_ptr<CGridCtrl> grid;
    int made = 0;
};

} // namespace

class TestGridAccessible : public QObject
{
    Q_OBJECT

private slots:
    void aGridIsATableOfItsOrdinaryRowsUnderItsHeaders()
    {
        Table t(5);
        QAccessibleInterface* iface = t.iface();
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Table);
        QCOMPARE(iface->text(QAccessible::Name), QString("Channels"));
        QVERIFY(iface->state().multiSelectable);
        QAccessibleTableInterface* table = t.table();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 5);
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(table->columnDescription(0), QString("Name"));
        QCOMPARE(table->columnDescription(2), QString("Size"));

        // Texts as drawn, without the padding; an icon cell says what it shows.
        QCOMPARE(t.name(0, 0), QString("0    name 0"));
        QCOMPARE(t.name(0, 1), QString("HD"));
        QCOMPARE(t.name(1, 1), QString());
        QCOMPARE(t.name(4, 2), QString("4 KB"));
        QVERIFY(!table->cellAt(5, 0));
        QVERIFY(!table->cellAt(0, 3));

        QAccessibleInterface* cell = table->cellAt(3, 2);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->parent(), iface);
        QCOMPARE(table->cellAt(3, 2), cell); // the same interface when asked again
        QAccessibleTableCellInterface* position = cell->tableCellInterface();
        QVERIFY(position);
        QCOMPARE(position->rowIndex(), 3);
        QCOMPARE(position->columnIndex(), 2);
        QCOMPARE(position->table(), iface);
        const QList<QAccessibleInterface*> headers = position->columnHeaderCells();
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers[0]->role(), QAccessible::ColumnHeader);
        QCOMPARE(headers[0]->text(QAccessible::Name), QString("Size"));

        // The children are every cell, header row first.
        QCOMPARE(iface->childCount(), 6 * 3);
        QCOMPARE(iface->child(1)->text(QAccessible::Name), QString("HD"));
        QCOMPARE(iface->child(1)->role(), QAccessible::ColumnHeader);
        QCOMPARE(iface->indexOfChild(cell), 4 * 3 + 2);
        QCOMPARE(iface->child(4 * 3 + 2), cell);

        // Where the cell is on the screen, and the cell found there.
        const QRect onScreen = cell->rect();
        QVERIFY(!onScreen.isEmpty());
        QCOMPARE(iface->childAt(onScreen.center().x(), onScreen.center().y()), cell);
    }

    void everyColumnHasAHeaderWithOrWithoutAHeaderRow()
    {
        for (const bool headerRow : {true, false}) {
            Table t(3, headerRow);
            QAccessibleTableInterface* table = t.table();
            QCOMPARE(table->rowCount(), 3);
            QStringList spoken;
            for (int c = 0; c < table->columnCount(); ++c) {
                const auto headers = table->cellAt(2, c)->tableCellInterface()->columnHeaderCells();
                QCOMPARE(headers.size(), 1);
                QCOMPARE(headers[0]->role(), QAccessible::ColumnHeader);
                QCOMPARE(headers[0]->parent(), t.iface());
                // The same interface each time it is asked for.
                QCOMPARE(table->cellAt(0, c)->tableCellInterface()->columnHeaderCells()[0],
                         headers[0]);
                spoken << headers[0]->text(QAccessible::Name);
            }
            QCOMPARE(spoken, QStringList({"Name", "HD", "Size"}));
            // Without a header row the names are no cells of the table.
            QCOMPARE(t.iface()->childCount(), (headerRow ? 4 : 3) * 3);
        }

        // A column without a name has no header.
        Table t(2, false);
        t.grid->setColumnNames({QStringLiteral("Name")});
        QCOMPARE(t.table()->cellAt(0, 0)->tableCellInterface()->columnHeaderCells().size(), 1);
        QVERIFY(t.table()->cellAt(0, 1)->tableCellInterface()->columnHeaderCells().isEmpty());
    }

    void aCellIsReadWithoutMakingTheWholeTable()
    {
        Table t(10000);
        QVERIFY(QTest::qWaitForWindowExposed(t.grid.get()));
        QApplication::processEvents();
        const int shown = t.made;
        QVERIFY(shown < 20);
        QAccessibleTableInterface* table = t.table();
        QCOMPARE(table->rowCount(), 10000);
        QCOMPARE(t.iface()->childCount(), 10001 * 3);
        QCOMPARE(t.name(9000, 0), QString("9000    name 9000"));
        QCOMPARE(t.name(9000, 1), QString("HD"));
        QCOMPARE(t.made, shown + 1);
        QCOMPARE(t.grid->filledRowCount(), shown + 2); // the header row is not a source row

        // Selecting everything and asking which rows are selected makes no rows either.
        t.grid->selectAllCells();
        QCOMPARE(table->selectedRowCount(), 10000);
        QVERIFY(table->isRowSelected(9999));
        QCOMPARE(t.made, shown + 1);
    }

    void selectionAndFocusAreReportedAndSent()
    {
        Table t(8);
        AccessibleEvents events;
        QAccessibleTableInterface* table = t.table();
        QAccessibleInterface* second = table->cellAt(1, 0);
        QAccessibleInterface* third = table->cellAt(2, 0);
        QVERIFY(!second->state().selected);

        t.grid->activateWindow();
        t.grid->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(t.grid.get()));
        QVERIFY(t.grid->hasFocus());
        events.clear();
        // A first key lands on the first row; Shift+Down takes the second with it.
        QTest::keyClick(t.grid.get(), Qt::Key_Down);
        QTest::keyClick(t.grid.get(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(table->selectedRows(), QList<int>({0, 1}));
        QCOMPARE(table->selectedRowCount(), 2);
        QCOMPARE(table->selectedCellCount(), 6);
        QCOMPARE(table->selectedCells().size(), 6);
        QVERIFY(table->isRowSelected(1));
        QVERIFY(!table->isRowSelected(2));
        QVERIFY(!table->isColumnSelected(0));
        QVERIFY(second->state().selected);
        QVERIFY(second->tableCellInterface()->isSelected());
        QVERIFY(second->state().focused);
        QVERIFY(!third->state().selected);
        QCOMPARE(t.iface()->focusChild(), second);

        // Focus went to each cell in turn, named.
        const auto focus = events.of(QAccessible::Focus);
        QCOMPARE(focus.size(), std::size_t{2});
        QCOMPARE(focus[0].child, 1 * 3 + 0);
        QCOMPARE(focus[0].name, QString("0    name 0"));
        QCOMPARE(focus[1].child, 2 * 3 + 0);
        QCOMPARE(focus[1].name, QString("1    name 1"));
        // The selection change is told once for the table, and as a state change of each
        // cell a client had asked about (the two focused ones).
        QVERIFY(waitUntil([&] { return !events.of(QAccessible::SelectionWithin).empty(); }));
        QCOMPARE(events.of(QAccessible::SelectionWithin).size(), std::size_t{1});
        QCOMPARE(events.of(QAccessible::SelectionWithin)[0].object, t.grid.get());
        QStringList added;
        for (const auto& e : events.of(QAccessible::SelectionAdd))
            added << e.name;
        added.sort();
        QCOMPARE(added, QStringList({"0    name 0", "1    name 1"}));
        QVERIFY(events.of(QAccessible::SelectionRemove).empty());

        // Leaving the selection moves it away from the second row, and says so.
        events.clear();
        QTest::keyClick(t.grid.get(), Qt::Key_Down);
        QVERIFY(waitUntil([&] { return !events.of(QAccessible::SelectionAdd).empty(); }));
        QVERIFY(!second->state().selected);
        QVERIFY(third->state().selected);
        QCOMPARE(events.of(QAccessible::SelectionAdd).size(), std::size_t{1});
        QCOMPARE(events.of(QAccessible::SelectionAdd)[0].name, QString("2    name 2"));
        QStringList removed;
        for (const auto& e : events.of(QAccessible::SelectionRemove))
            removed << e.name;
        removed.sort();
        // The cells of the two rows that selectedCells() handed out.
        QCOMPARE(removed, QStringList({"", "0    name 0", "0 KB", "1    name 1", "1 KB", "HD"}));
    }

    void changesOfTheContentsAreSent()
    {
        Table t(4);
        AccessibleEvents events;
        QAccessibleTableInterface* table = t.table();
        QAccessibleInterface* cell = table->cellAt(1, 2);
        const QAccessible::Id id = QAccessible::uniqueId(cell);

        // A known cell whose text changes says its new name.
        t.grid->setItemText(2, 2, QStringLiteral("  9 MB "));
        const auto names = events.of(QAccessible::NameChanged);
        QCOMPARE(names.size(), std::size_t{1});
        QCOMPARE(names[0].name, QString("9 MB"));
        QCOMPARE(cell->text(QAccessible::Name), QString("9 MB"));

        // Rows made again are data changes; the cells stay.
        events.clear();
        t.grid->refreshRows(1, 3);
        auto changes = events.of(QAccessible::TableModelChanged);
        QCOMPARE(changes.size(), std::size_t{1});
        QCOMPARE(changes[0].modelChange, int(QAccessibleTableModelChangeEvent::DataChanged));
        QCOMPARE(changes[0].firstRow, 0);
        QCOMPARE(changes[0].lastRow, 2);
        QCOMPARE(QAccessible::accessibleInterface(id), cell);
        QCOMPARE(cell->text(QAccessible::Name), QString("1 KB"));

        // A refill replaces the table: the old cells go, the new ones read the new rows.
        events.clear();
        GridContent content;
        content.columns = {GridColumn{QStringLiteral("Disk"), 100}};
        content.rows = 2;
        content.rowHeight = 20;
        content.rowSource = [](int r, std::span<const std::unique_ptr<tt::CGridCell>> cells) {
            cells[0]->setText(QStringLiteral("disk %1").arg(r));
        };
        tt::refillGrid(*t.grid, content);
        changes = events.of(QAccessible::TableModelChanged);
        QVERIFY(!changes.empty());
        QCOMPARE(changes[0].modelChange, int(QAccessibleTableModelChangeEvent::ModelReset));
        QVERIFY(!QAccessible::accessibleInterface(id));
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->columnCount(), 1);
        QCOMPARE(table->columnDescription(0), QString("Disk")); // named, with no header row
        QCOMPARE(t.name(1, 0), QString("disk 1"));
        t.grid->deleteAllItems();
        QCOMPARE(table->columnDescription(0), QString());
    }
};

QTEST_MAIN(TestGridAccessible)
#include "tst_grid_accessible.moc"

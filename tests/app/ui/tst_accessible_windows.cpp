/*
 * Checks what a screen reader gets from the program's windows and dialogs through Qt's QAccessible
 * interfaces: the names of controls, the roles of windows, and the rows, columns, headers,
 * selection and events of the grid tables. The helpers all start from a widget. spokenName reads
 * the name a screen reader announces. unnamedControls walks a window's visible controls and
 * collects those whose name has no letter or is only a symbol. namesOf lists the names of one
 * control type, and tableOf reaches a grid's table interface. Test slots build the main window
 * through the sample fixture, open modal editors through its actions with a whenModal callback, or
 * construct and show dialogs directly.
 */
#include "app/order_commands.h"
#include "app/ui/apply_order_dialog.h"
#include "app/ui/changes_dialog.h"
#include "app/ui/changes_question.h"
#include "app/ui/channel_number_dialog.h"
#include "app/ui/connect_dialog.h"
#include "app/ui/duplicates_dialog.h"
#include "app/ui/main_window.h"
#include "app/ui/pin_dialog.h"
#include "base/name_charset.h"
#include "base/settings_store.h"
#include "channeldb/database_check.h"
#include "channeldb/sat_list_rebuild.h"
#include "editors/ui/channel_dialog.h"
#include "editors/ui/rename_dialog.h"
#include "editors/ui/sat_list_editor.h"
#include "editors/ui/satellite_dialog.h"
#include "editors/ui/transponder_dialog.h"
#include "editors/ui/user_lists_editor_window.h"
#include "filebrowser/ui/busy_window.h"
#include "filebrowser/ui/disk_select_dialog.h"
#include "filebrowser/ui/file_browser_window.h"
#include "filebrowser/ui/overwrite_dialog.h"
#include "filebrowser/ui/progress_window.h"
#include "grid/grid_ctrl.h"
#include "sample_db/sample_database.h"
#include "support/fake_player_launcher.h"
#include "support/fake_reachability.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"
#include "support/ui/accessible_events.h"
#include "support/ui/sample_main_window.h"
#include "support/ui/threaded_fake_clock.h"
#include "support/ui/ui_support.h"
#include "widgets/accessible_names.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

using tt::test::clickRow;
using tt::test::ScriptedPrompter;
using tt::test::TempDir;
using tt::test::whenModal;

namespace {

using Fixture = tt::test::SampleMainWindow;

// What a screen reader says a control is: its name, and for a drop-down list (whose name on
// Linux is the entry chosen) the labels it is labelled by.
QString spokenName(QWidget* widget)
{
    // A widget without an accessible interface gives an empty name, which unnamedControls then
    // reports.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface)
        return {};
    if (iface->role() != QAccessible::ComboBox)
        return iface->text(QAccessible::Name);
    QStringList labels;
    // These are the labels that point at the combo box through the Label relation. When there are
    // several, they are joined with spaces.
    for (const auto& [label, relation] : iface->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    // Without any label, the widget's own accessible name is used.
    return labels.isEmpty() ? widget->accessibleName() : tt::labelName(labels.join(' '));
}

// The controls of a window a user reaches or a screen reader reads as one whose spoken name
// is missing, or is only the symbols the control shows ("<<", "X").
QStringList unnamedControls(QWidget* window)
{
    static const QStringList symbols = {"<<", ">>", "X", "PC", "\u2026", "..."};
    QStringList unnamed;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Only controls that would show along with the window count. Qt's own helper children,
        // whose object names start with qt_ or _q_, are skipped.
        if (!w->isVisibleTo(window) || w->objectName().startsWith(QLatin1String("qt_")) ||
            w->objectName().startsWith(QLatin1String("_q_")))
            continue;
        // Buttons, drop-down lists, progress bars, scroll areas (item views among them) and line
        // edits count as controls. A line edit inside a combo box is left out, because it is read
        // as part of the combo box.
        const bool control =
            qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QProgressBar*>(w) || qobject_cast<QAbstractScrollArea*>(w) ||
            (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()));
        // An item view's header is read as its column headers, not as a control.
        if (!control || qobject_cast<QHeaderView*>(w))
            continue;
        const QString name = spokenName(w);
        // \p{L} matches any Unicode letter, so a name such as "<<" or "1" counts as missing. "X"
        // also counts as missing through the symbol list, even though it is a letter. Each entry
        // reads as class 'name' (objectName), so a failing comparison shows which control it was.
        if (!name.contains(QRegularExpression(QStringLiteral("\\p{L}"))) ||
            symbols.contains(name.trimmed()))
            unnamed << QStringLiteral("%1 '%2' (%3)")
                           .arg(QString::fromLatin1(w->metaObject()->className()), name,
                                w->objectName());
    }
    return unnamed;
}

// The spoken names of a window's controls of one kind, in creation order.
template <typename Control> QStringList namesOf(QWidget* window)
{
    QStringList names;
    for (Control* c : window->findChildren<Control*>())
        if (c->isVisibleTo(window))
            names << spokenName(c);
    return names;
}

// Returns null when the widget has no accessible interface or that interface is not a table.
QAccessibleTableInterface* tableOf(QWidget* grid)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid);
    return iface ? iface->tableInterface() : nullptr;
}

} // namespace

class TestAccessibleWindows : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls cleanup after every test slot.
    void cleanup() { tt::test::forgetModalActions(); }

    void theChannelTableReadsAsTheWindowShowsIt()
    {
        Fixture f;
        tt::MainWindow& w = *f.window;
        const auto& model = w.model();
        QAccessibleInterface* channels = QAccessible::queryAccessibleInterface(w.channelGrid());
        QCOMPARE(channels->role(), QAccessible::Table);
        QCOMPARE(channels->text(QAccessible::Name), QString("Channels"));
        QCOMPARE(spokenName(w.categoryGrid()), QString("Categories"));
        QCOMPARE(spokenName(w.entryGrid()), QString("Lists"));

        QAccessibleTableInterface* table = channels->tableInterface();
        // More than five rows are needed, since the selection below uses rows 2 to 4.
        QVERIFY(model.channelRowCount() > 5);
        QCOMPARE(table->rowCount(), model.channelRowCount());
        QCOMPARE(table->columnCount(), 4);
        QStringList columns;
        for (int c = 0; c < 4; ++c)
            columns << table->columnDescription(c);
        QCOMPARE(columns, QStringList({"Channel", "HD", "Scrambled", "Locked"}));
        // Each flag is set once a row shows the HD, scrambled or locked icon, so the check below
        // proves the sample data exercises every icon column.
        bool sawEachIcon[3] = {};
        for (int r = 0; r < model.channelRowCount(); ++r) {
            const tt::ChannelRow row = model.channelRow(r);
            const QString text = QString::fromStdString(row.text).trimmed();
            QCOMPARE(table->cellAt(r, 0)->text(QAccessible::Name), text);
            QCOMPARE(table->cellAt(r, 1)->text(QAccessible::Name), row.hd ? "HD" : "");
            QCOMPARE(table->cellAt(r, 2)->text(QAccessible::Name),
                     row.scrambled ? "scrambled" : "");
            QCOMPARE(table->cellAt(r, 3)->text(QAccessible::Name), row.locked ? "locked" : "");
            sawEachIcon[0] |= row.hd;
            sawEachIcon[1] |= row.scrambled;
            sawEachIcon[2] |= row.locked;
        }
        QVERIFY(sawEachIcon[0] && sawEachIcon[1] && sawEachIcon[2]);
        // The number and the decoded name, as drawn.
        QVERIFY(table->cellAt(0, 0)->text(QAccessible::Name).startsWith("1 "));

        // The user's selection, and the events that tell it.
        tt::test::AccessibleEvents events;
        // The window must be active for the clicks to give focus and send focus events.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        clickRow(w.channelGrid(), 2);
        // The shift-click extends the selection from row 2 to row 4.
        clickRow(w.channelGrid(), 4, Qt::ShiftModifier);
        QCOMPARE(table->selectedRows(), QList<int>({2, 3, 4}));
        QVERIFY(table->cellAt(4, 0)->state().focused);
        // The selection event may arrive after the click returns, so the test waits for it.
        QVERIFY(
            tt::test::waitUntil([&] { return !events.of(QAccessible::SelectionWithin).empty(); }));
        const auto focus = events.of(QAccessible::Focus);
        QVERIFY(!focus.empty());
        // The last focus event names the row that was clicked last.
        QCOMPARE(focus.back().name, QString::fromStdString(model.channelRow(4).text).trimmed());

        // Another mode replaces the rows: the table says so and reads the new ones.
        events.clear();
        // The radio button switches the mode, and the grid must report a model reset for it.
        QTest::mouseClick(w.radioButton(), Qt::LeftButton);
        QCOMPARE(w.model().mode(), tt::kModeRadio);
        bool reset = false;
        for (const auto& e : events.of(QAccessible::TableModelChanged))
            reset |= e.object == w.channelGrid() &&
                     e.modelChange == QAccessibleTableModelChangeEvent::ModelReset;
        QVERIFY(reset);
        QCOMPARE(table->rowCount(), w.model().channelRowCount());
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name),
                 QString::fromStdString(w.model().channelRow(0).text).trimmed());
        // With a text in the find field its clear button shows, an icon only.
        w.findEdit()->setText(QStringLiteral("a"));
        QCOMPARE(unnamedControls(&w), QStringList());
        QCOMPARE(namesOf<QToolButton>(&w), QStringList({"Clear find field"}));
    }

    void theMainWindowIsAFrameWhoseListsSayWhatTheyHold()
    {
        Fixture f;
        tt::MainWindow& w = *f.window;
        // A frame (the program's window), not a dialog waiting for an answer.
        QCOMPARE(QAccessible::queryAccessibleInterface(&w)->role(), QAccessible::Window);
        for (QWidget* list :
             {static_cast<QWidget*>(w.categoryGrid()), static_cast<QWidget*>(w.entryGrid())}) {
            const QString description =
                QAccessible::queryAccessibleInterface(list)->text(QAccessible::Description);
            // Four letters in a row stand for at least one word in the description, not a symbol
            // or an empty text.
            QVERIFY2(description.contains(QRegularExpression(QStringLiteral("\\p{L}{4}"))),
                     qPrintable(list->accessibleName()));
        }
        // The channel table's cells have their column headers, though no header row is drawn.
        QAccessibleTableInterface* table = tableOf(w.channelGrid());
        QVERIFY(table->rowCount() > 0);
        QStringList headers;
        for (int c = 0; c < table->columnCount(); ++c) {
            // Each cell of row 0 must have exactly one column header cell.
            const auto cells = table->cellAt(0, c)->tableCellInterface()->columnHeaderCells();
            QCOMPARE(cells.size(), 1);
            QCOMPARE(cells[0]->role(), QAccessible::ColumnHeader);
            headers << cells[0]->text(QAccessible::Name);
        }
        QCOMPARE(headers, QStringList({"Channel", "HD", "Scrambled", "Locked"}));
    }

    void theEditorsNameEveryControl()
    {
        Fixture f;
        bool userListsSeen = false;
        // Runs when the editor opens modally. The scope guard closes the editor on every exit from
        // the lambda, including a failed QCOMPARE that returns early, so the triggered action can
        // return.
        whenModal([&](QWidget* modal) {
            auto* editor = qobject_cast<tt::UserListsEditorWindow*>(modal);
            QVERIFY(editor);
            const auto closing = qScopeGuard([editor] { editor->close(); });
            userListsSeen = true;
            QCOMPARE(unnamedControls(editor), QStringList());
            QCOMPARE(spokenName(tt::test::button(editor, "<<")), QString("Add to list"));
            QCOMPARE(spokenName(tt::test::button(editor, "X")), QString("Remove from list"));
            QCOMPARE(spokenName(editor->listChoice()), QString("User list"));
            QCOMPARE(spokenName(editor->leftGrid()), QString("User list channels"));
            QCOMPARE(spokenName(editor->rightGrid()), QString("Channels to add"));
            QAccessibleTableInterface* right = tableOf(editor->rightGrid());
            QVERIFY(right->rowCount() > 0);
            QVERIFY(!right->cellAt(0, 0)->text(QAccessible::Name).isEmpty());
        });
        f.window->action("edit user lists")->trigger();
        // Without this flag the test would pass even if the editor never opened.
        QVERIFY(userListsSeen);

        bool satListsSeen = false;
        whenModal([&](QWidget* modal) {
            auto* editor = qobject_cast<tt::SatListEditor*>(modal);
            QVERIFY(editor);
            const auto closing = qScopeGuard([editor] { editor->close(); });
            satListsSeen = true;
            QCOMPARE(unnamedControls(editor), QStringList());
            // The grids are named by the labels over them; the channel list's icons say
            // whether each channel is TV or radio.
            QCOMPARE(namesOf<tt::CGridCtrl>(editor),
                     QStringList({"Satellite", "Transponder", "Channel"}));
            auto* channels = editor->findChild<tt::CGridCtrl*>("channelGrid");
            QAccessibleTableInterface* table = tableOf(channels);
            QVERIFY(table->rowCount() > 0);
            // Column 1 of the channel grid gives the icon's name. After duplicates are removed and
            // the list is sorted, both kinds must be present.
            QStringList kinds;
            for (int r = 0; r < table->rowCount(); ++r)
                kinds << table->cellAt(r, 1)->text(QAccessible::Name);
            kinds.removeDuplicates();
            kinds.sort();
            QCOMPARE(kinds, QStringList({"TV", "radio"}));
        });
        f.window->action("edit sat lists")->trigger();
        QVERIFY(satListsSeen);
    }

    void formFieldsAreNamedAfterTheirLabels()
    {
        ScriptedPrompter prompter;
        const tt::ChannelImages images = tt::makeSampleDatabase(21);

        // Each dialog is built from the sample database and shown before its controls are checked.
        tt::ChannelDialog channel(std::nullopt, images.chdata, 0, {}, "0000", prompter);
        channel.show();
        QCOMPARE(unnamedControls(&channel), QStringList());
        QCOMPARE(namesOf<QLineEdit>(&channel), QStringList({"Channel name", "Service ID", "PMT PID",
                                                            "Video PID", "Audio PID", "PCR PID"}));
        QCOMPARE(namesOf<QComboBox>(&channel), QStringList({"Channel type", "Lock"}));

        tt::SatelliteDialog satellite(tt::SatelliteForm{}, images.chdata, 0, {}, prompter);
        satellite.show();
        QCOMPARE(unnamedControls(&satellite), QStringList());
        QCOMPARE(namesOf<QComboBox>(&satellite),
                 QStringList({"Hemisphere", "LNB", "22 KHz", "DiSEqC", "DiSEqC 1.1", "LNB power"}));

        tt::TransponderDialog transponder(std::nullopt, images.chdata, 0, std::nullopt, prompter);
        transponder.show();
        QCOMPARE(unnamedControls(&transponder), QStringList());
        QCOMPARE(namesOf<QComboBox>(&transponder),
                 QStringList({"Delivery system", "FEC", "Polar", "Pilot"}));

        tt::ConnectDialog connect(QStringLiteral("127.0.0.1"));
        connect.show();
        QCOMPARE(unnamedControls(&connect), QStringList());
        // The address is spread over four fields, and the first is named as part 1 of 4.
        QCOMPARE(namesOf<QLineEdit>(&connect).first(), QString("Address part 1 of 4"));

        tt::PinDialog pin(QStringLiteral("0000"), prompter);
        tt::ChannelNumberDialog number(1, prompter);
        tt::RenameDialog rename("Favourites", tt::NameCharset::Iso8859_1, prompter);
        // These three dialogs are first checked only for unnamed controls. The line edit names of
        // two of them are checked after the loop.
        for (QDialog* dialog : std::initializer_list<QDialog*>{&pin, &number, &rename}) {
            dialog->show();
            QCOMPARE(unnamedControls(dialog), QStringList());
        }
        QCOMPARE(namesOf<QLineEdit>(&pin), QStringList({"PIN"}));
        QCOMPARE(namesOf<QLineEdit>(&number), QStringList({"channel number display"}));
    }

    void theFileBrowserNamesItsButtonsAndPanes()
    {
        ScriptedPrompter prompter;
        tt::test::FakeReachability reachability;
        tt::test::ThreadedFakeClock clock;
        // The browser's ports are fakes, so no receiver or real clock is reached.
        tt::FileBrowserWindow browser(tt::FileBrowserPorts(prompter, reachability, clock), {});
        browser.show();
        QCOMPARE(unnamedControls(&browser), QStringList());
        QStringList buttons;
        for (const char* text : {"PC", "<<", ">>"})
            buttons << spokenName(tt::test::button(&browser, text));
        QCOMPARE(buttons, QStringList({"Choose PC folder", "Copy to PC", "Copy to STB"}));
        QCOMPARE(spokenName(browser.diskList()), QStringLiteral("Receiver disk"));
        // The panes are named by side and folder (none chosen yet on the PC side).
        QCOMPARE(namesOf<tt::CGridCtrl>(&browser), QStringList({"PC files, ", "STB files, /"}));

        // A single disk row, used to check the table's column header and its first cell.
        tt::DiskSelectDialog disks({{"Disk 1-1", "1048576", "/dev/sda1"}}, nullptr);
        disks.show();
        QCOMPARE(unnamedControls(&disks), QStringList());
        QAccessibleTableInterface* table = tableOf(disks.findChild<tt::CGridCtrl*>());
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->columnDescription(0), QString("Disk"));
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QString("Disk 1-1"));

        tt::ProgressWindow progress(prompter, clock, nullptr);
        progress.show();
        QCOMPARE(unnamedControls(&progress), QStringList());
        QCOMPARE(namesOf<QProgressBar>(&progress), QStringList({"File", "Total"}));

        tt::BusyWindow busy(prompter, clock, nullptr);
        tt::OverwriteDialog overwrite(QStringLiteral("/media/sda2/a.ts"), nullptr);
        for (QDialog* dialog : std::initializer_list<QDialog*>{&busy, &overwrite}) {
            dialog->show();
            QCOMPARE(unnamedControls(dialog), QStringList());
        }
    }

    void theReportDialogsNameTheirLists()
    {
        // The reports get a little data each, so that their lists are shown.
        tt::OrderPreview preview;
        preview.notInReference = {"Das Erste"};
        preview.notFound = {"ZDF"};
        tt::ApplyOrderDialog order(preview, "torin-twin", "old.ech");
        tt::DuplicateGroup group;
        group.positions = {3, 9};
        group.text = "ZDF (19.2E 11953/H sid 28006)";
        group.copies = {{3, "TV 4", "ZDF", {1}}, {9, "TV 10", "ZDF HD", {}}};
        tt::DuplicatesDialog duplicates({group}, "torin-twin");
        tt::ChangesDialog changes("torin-twin", "Changes:", "1 channel added");
        tt::ChangesQuestion question("torin-twin", "Update STB?", "channels added: 1\n\n+ X\n",
                                     {true, {}});
        for (QDialog* dialog :
             std::initializer_list<QDialog*>{&order, &duplicates, &changes, &question}) {
            dialog->show();
            // On failure, the message lists the unnamed controls.
            QVERIFY2(unnamedControls(dialog).isEmpty(),
                     qPrintable(unnamedControls(dialog).join(", ")));
        }
        QCOMPARE(namesOf<QListWidget>(&order),
                 QStringList({"Not in the reference (they go to the end)",
                              "Reference channels not found"}));
        QCOMPARE(namesOf<QTreeWidget>(&duplicates), QStringList({"Duplicate channels"}));
    }
};

// QTEST_MAIN supplies the test program's main function. The moc include is needed because a
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAccessibleWindows)
#include "tst_accessible_windows.moc"

/*
 * Runs each user-interface language through the program's windows and checks that texts fit and
 * menus stay usable. For every available language code, the main test builds the main window, the
 * two list editors it opens as modal windows, each standalone dialog and Qt's own boxes and file
 * dialog. It shows each one, then gathers every text that is wider than its widget and every menu
 * where two entries share an Alt letter, and reports them all together. The helpers at the top do
 * the measuring, the mnemonic check and the reading of menu texts and catalogue translations. The
 * other tests check that German menus come from the German catalogue, that Arabic puts the main
 * window right to left down to the pixels, and that a language change reaches a window that is
 * already open. They rely on cleanup to put English back and to drop queued modal handlers between
 * tests.
 */
#include "app/order_commands.h"
#include "app/receiver_history.h"
#include "app/ui/apply_order_dialog.h"
#include "app/ui/backup_file_chooser.h"
#include "app/ui/changes_dialog.h"
#include "app/ui/changes_question.h"
#include "app/ui/channel_number_dialog.h"
#include "app/ui/connect_dialog.h"
#include "app/ui/duplicates_dialog.h"
#include "app/ui/history_dialog.h"
#include "app/ui/main_window.h"
#include "app/ui/pin_dialog.h"
#include "app/ui/qt_prompter.h"
#include "base/name_charset.h"
#include "channeldb/database_check.h"
#include "channeldb/satellites_xml.h"
#include "channeldb/transponder_import.h"
#include "editors/ui/channel_dialog.h"
#include "editors/ui/rename_dialog.h"
#include "editors/ui/sat_list_editor.h"
#include "editors/ui/satellite_dialog.h"
#include "editors/ui/transponder_dialog.h"
#include "editors/ui/transponder_import_dialog.h"
#include "editors/ui/user_lists_editor_window.h"
#include "filebrowser/ui/busy_window.h"
#include "filebrowser/ui/disk_select_dialog.h"
#include "filebrowser/ui/file_browser_window.h"
#include "filebrowser/ui/overwrite_dialog.h"
#include "filebrowser/ui/progress_window.h"
#include "filebrowser/ui/transfer_window.h"
#include "grid/grid_ctrl.h"
#include "sample_db/sample_database.h"
#include "support/fake_reachability.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"
#include "support/ui/sample_main_window.h"
#include "support/ui/threaded_fake_clock.h"
#include "support/ui/ts_file.h"
#include "support/ui/ui_support.h"
#include "widgets/ui_language.h"
#include "widgets/window_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>

#include <functional>
#include <memory>

using tt::withoutMnemonic;
using tt::test::readTsFile;
using tt::test::ScriptedPrompter;
using tt::test::translated;
using tt::test::TsFile;
using tt::test::whenModal;

namespace {

// Counts a child only when it would be visible with the window shown, and skips children whose
// object name starts with "qt_", the prefix Qt gives to the helper widgets it creates itself.
bool shown(QWidget* w, QWidget* window)
{
    return w->isVisibleTo(window) && !w->objectName().startsWith(QLatin1String("qt_"));
}

// Builds one fault line from the widget's class, its text, the width it has and the width it
// needs, for example: QLabel "Name": 40 px for 52 px.
QString describe(QWidget* w, const QString& text, int has, int needs)
{
    return QStringLiteral("%1 \"%2\": %3 px for %4 px")
        .arg(QString::fromLatin1(w->metaObject()->className()), text)
        .arg(has)
        .arg(needs);
}

// Every label, button, check box, radio button and group box title of the window that is
// narrower than its text needs, and every menu title the menu bar cannot show.
QStringList clippedTexts(QWidget* window)
{
    QStringList clipped;
    // Labels that wrap their words reflow instead of clipping, and rich text has no single plain
    // width to measure, so both kinds are skipped along with empty labels.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!shown(label, window) || label->wordWrap() || label->text().isEmpty() ||
            Qt::mightBeRichText(label->text()))
            continue;
        // A label with a buddy turns "&x" into an underlined mnemonic and does not draw the
        // ampersand, so that text is measured without it; a label without a buddy shows its text
        // as it stands.
        const QString text = label->buddy() ? withoutMnemonic(label->text()) : label->text();
        int needs = 0;
        // A multi-line label needs the width of its widest line, not of the whole string.
        for (const QString& line : text.split(QLatin1Char('\n')))
            needs = std::max(needs, label->fontMetrics().horizontalAdvance(line));
        // The width the text really gets is the contents rectangle less the margin on both sides
        // and the indent.
        const int has = label->contentsRect().width() - 2 * label->margin() - label->indent();
        if (has < needs)
            clipped << describe(label, text, has, needs);
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!shown(button, window) || button->text().isEmpty())
            continue;
        // Only push buttons, check boxes and radio buttons are measured; tool buttons and other
        // button kinds are left out.
        if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QCheckBox*>(button) &&
            !qobject_cast<QRadioButton*>(button))
            continue;
        // A push button's hint has a minimum width of its own; what the text needs is the
        // text, the icon and its frame.
        int needs = button->minimumSizeHint().width();
        // Check boxes and radio buttons keep their minimum size hint as their need; push buttons
        // are measured again from their text, because their hint can carry a minimum width that is
        // not about the text.
        if (qobject_cast<QPushButton*>(button)) {
            const int text =
                button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text()));
            // Without an icon, the need is the drawn text width, with the mnemonic ampersand
            // removed, plus 4 px.
            if (button->icon().isNull()) {
                needs = text + 4;
            } else {
                // With an icon the style draws both inside its margins and frame.
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                option.icon = button->icon();
                option.iconSize = button->iconSize();
                // The content is the text and the icon side by side plus 4 px, as tall as the
                // taller of the two; the style's CT_PushButton size then adds its margins and
                // frame to that.
                const QSize content(
                    text + button->iconSize().width() + 4,
                    std::max(button->fontMetrics().height(), button->iconSize().height()));
                needs = button->style()
                            ->sizeFromContents(QStyle::CT_PushButton, &option, content, button)
                            .width();
            }
        }
        // The button's current width is what it has; a need above it is reported with the button's
        // raw text.
        if (button->width() < needs)
            clipped << describe(button, button->text(), button->width(), needs);
    }
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        if (!shown(box, window) || box->title().isEmpty())
            continue;
        // A group box's minimum size hint covers its title, so a box narrower than that hint cuts
        // the title off.
        const int needs = box->minimumSizeHint().width();
        if (box->width() < needs)
            clipped << describe(box, box->title(), box->width(), needs);
    }
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        // Editable combo boxes are skipped; the others are compared against their minimum size
        // hint and reported with their current text.
        if (!shown(combo, window) || combo->isEditable())
            continue;
        const int needs = combo->minimumSizeHint().width();
        if (combo->width() < needs)
            clipped << describe(combo, combo->currentText(), combo->width(), needs);
    }
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        for (QAction* title : bar->actions()) {
            // Titles that do not fit are moved off the bar, which gives them an empty geometry or
            // one that runs past the bar's right edge; either case is reported.
            const QRect place = bar->actionGeometry(title);
            if (place.isEmpty() || place.right() > bar->width())
                clipped << QStringLiteral("menu \"%1\" is not on the menu bar").arg(title->text());
        }
    }
    return clipped;
}

// Menus whose entries share a mnemonic letter; the menu bar's titles count as one menu.
QStringList repeatedMnemonics(QWidget* window)
{
    // Checks one group of actions in order and reports each later entry whose Alt letter an
    // earlier entry already uses.
    const auto check = [](const QList<QAction*>& actions, const QString& where) {
        QStringList faults;
        QHash<QChar, QString> seen;
        for (QAction* a : actions) {
            // Separators and hidden actions take no key, so they cannot clash.
            if (a->isSeparator() || !a->isVisible())
                continue;
            QString text = a->text();
            // "&&" stands for a literal ampersand; removing it first stops "A && B" from being
            // read as the mnemonic " ".
            text.replace(QStringLiteral("&&"), QString());
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            // No ampersand, or one at the very end, means the entry has no mnemonic letter.
            if (at < 0 || at + 1 >= text.size())
                continue;
            // Letters are compared in lower case, so "&File" and "&find" clash on 'f'.
            const QChar key = text.at(at + 1).toLower();
            if (seen.contains(key))
                faults << QStringLiteral("%1: \"%2\" and \"%3\" share '%4'")
                              .arg(where, seen.value(key), a->text(), key);
            // The newest entry with the letter is recorded, so a third entry sharing it is
            // reported against the second.
            seen.insert(key, a->text());
        }
        return faults;
    };
    QStringList faults;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        // The bar's titles form one group, since Alt with a letter picks among them.
        faults << check(bar->actions(), QStringLiteral("menu bar"));
        for (QAction* title : bar->actions()) {
            if (title->menu())
                faults << check(title->menu()->actions(), title->text());
        }
    }
    // Every QMenu child is checked again, including menus that are not on the bar; a menu with no
    // title is named by its object name.
    for (QMenu* menu : window->findChildren<QMenu*>())
        faults << check(menu->actions(),
                        menu->title().isEmpty() ? menu->objectName() : menu->title());
    // Bar menus are reached both through the bar and through the findChildren sweep, so the same
    // fault can appear twice; each one is kept only once.
    faults.removeDuplicates();
    return faults;
}

// The menu bar's titles and every entry of its menus, as shown.
QStringList menuTexts(QWidget* window)
{
    // Collects the texts as the actions hold them, mnemonic ampersands included, so they can be
    // compared directly with catalogue translations.
    QStringList texts;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        for (QAction* title : bar->actions()) {
            texts << title->text();
            if (title->menu()) {
                for (QAction* a : title->menu()->actions()) {
                    // Separators have no text worth comparing.
                    if (!a->isSeparator())
                        texts << a->text();
                }
            }
        }
    }
    return texts;
}

// Collects every translation of one context from a parsed .ts file; the German test treats this as
// the set of texts a menu may show.
QStringList translationsOf(const TsFile& file, const QString& context)
{
    QStringList texts;
    for (const auto& m : file.messages) {
        if (m.context == context)
            texts << m.translation;
    }
    return texts;
}

QStringList languages()
{
    // The data rows come from UiLanguage::available(), so each language it offers is tested.
    QStringList codes = tt::UiLanguage::available();
    return codes;
}

} // namespace

// m_language is shared by all the tests; each test applies a language and cleanup puts English
// back, so no test depends on the one before it.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Drops any whenModal handler a failed test left queued, so it cannot fire on a later
        // test's dialog.
        tt::test::forgetModalActions();
        m_language.apply(QStringLiteral("en"));
    }

    void everyWindowFitsItsTextsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("code");
        // One data row per language code, named by the code, so a failure shows which language it
        // was.
        for (const QString& code : languages())
            QTest::newRow(qPrintable(code)) << code;
    }

    void everyWindowFitsItsTextsInEveryLanguage()
    {
        QFETCH(QString, code);
        // apply() returns the code that was actually applied; comparing it with the requested code
        // stops a language that silently falls back from passing as if its texts had been checked.
        QCOMPARE(m_language.apply(code), code);
        QStringList faults;
        // Shows the window and processes events so its layouts have settled before any geometry is
        // read, then adds the window's name to the front of each fault.
        const auto check = [&](QWidget* window, const QString& name) {
            window->show();
            QApplication::processEvents();
            for (const QString& f : clippedTexts(window))
                faults << name + QStringLiteral(": ") + f;
            for (const QString& f : repeatedMnemonics(window))
                faults << name + QStringLiteral(": ") + f;
        };

        tt::test::SampleMainWindow f(&m_language);
        check(f.window.get(), "main window");
        // The handler is registered before the action, because the triggered action returns only
        // after its modal window is closed; the scope guard closes the modal after the check,
        // which lets the trigger return.
        whenModal([&](QWidget* modal) {
            const auto closing = qScopeGuard([modal] { modal->close(); });
            check(modal, "user lists editor");
        });
        // Opens the user lists editor, which the handler above checks and then closes.
        f.window->action("edit user lists")->trigger();
        whenModal([&](QWidget* modal) {
            const auto closing = qScopeGuard([modal] { modal->close(); });
            check(modal, "sat list editor");
        });
        f.window->action("edit sat lists")->trigger();

        ScriptedPrompter prompter;
        const tt::ChannelImages images = tt::makeSampleDatabase(21);
        // Standalone dialogs are built on the sample database and a scripted prompter, so none of
        // them needs a receiver or shows a real message box.
        tt::ChannelDialog channel(std::nullopt, images.chdata, 0, {}, "0000", prompter);
        check(&channel, "channel dialog");
        tt::SatelliteDialog satellite(tt::SatelliteForm{}, images.chdata, 0, {}, prompter);
        check(&satellite, "satellite dialog");
        tt::TransponderDialog transponder(std::nullopt, images.chdata, 0, std::nullopt, prompter);
        check(&transponder, "transponder dialog");
        tt::ConnectDialog connect(QStringLiteral("127.0.0.1"));
        check(&connect, "connect dialog");
        tt::PinDialog pin(QStringLiteral("0000"), prompter);
        check(&pin, "PIN dialog");
        tt::ChannelNumberDialog number(1, prompter);
        check(&number, "channel number dialog");
        tt::RenameDialog rename("Favourites", tt::NameCharset::Iso8859_1, prompter);
        check(&rename, "rename dialog");

        // Exports the sample's satellites as satellites.xml text and parses it again, so the
        // import dialog gets a real merge result to lay out.
        const auto file = tt::parseSatellitesXml(
            tt::satellitesXmlText(images.chdata, tt::NameCharset::Iso8859_1));
        // A parse failure would leave nothing to build the import dialog from, so the test stops
        // here.
        QVERIFY(file);
        const tt::TransponderImport merge = tt::importTransponders(images.chdata, *file);
        tt::TransponderImportDialog import(merge, images.chdata, tt::NameCharset::Iso8859_1,
                                           "torin-twin", "satellites.xml");
        check(&import, "transponder import");

        tt::test::FakeReachability reachability;
        tt::test::ThreadedFakeClock clock;
        // The file browser's windows get a fake reachability and a fake clock in place of the
        // network and real time.
        tt::FileBrowserWindow browser(tt::FileBrowserPorts(prompter, reachability, clock), {});
        check(&browser, "file browser");
        tt::DiskSelectDialog disks({{"Disk 1-1", "1048576", "/dev/sda1"}}, nullptr);
        check(&disks, "disk choice");
        tt::ProgressWindow progress(prompter, clock, nullptr);
        check(&progress, "progress window");
        tt::BusyWindow busy(prompter, clock, nullptr);
        check(&busy, "busy window");
        tt::OverwriteDialog overwrite(QStringLiteral("/media/sda2/a.ts"), nullptr);
        check(&overwrite, "overwrite question");
        tt::TransferWindow transfer(prompter, clock, nullptr);
        check(&transfer, "transfer window");

        tt::OrderPreview preview;
        // One entry in each list, so the dialog lays out both lists with content instead of empty.
        preview.notInReference = {"Das Erste"};
        preview.notFound = {"ZDF"};
        tt::ApplyOrderDialog order(preview, "torin-twin", "old.ech");
        check(&order, "apply order");
        tt::DuplicateGroup group;
        // A group of two copies, so the duplicates dialog shows a group row with children.
        group.positions = {3, 9};
        group.text = "ZDF (19.2E 11953/H sid 28006)";
        group.copies = {{3, "TV 4", "ZDF", {1}}, {9, "TV 10", "ZDF HD", {}}};
        tt::DuplicatesDialog duplicates({group}, "torin-twin");
        check(&duplicates, "duplicates");
        tt::ChangesDialog changes("torin-twin", "Changes:", "1 channel added");
        check(&changes, "changes");
        tt::ChangesQuestion question("torin-twin", "Update STB?", "channels added: 1\n\n+ X\n",
                                     {true, {}});
        check(&question, "update question");
        tt::test::TempDir historyRoot;
        tt::ReceiverHistory history(historyRoot.str(), {});
        // One saved download at a fixed time gives the history dialog a row to show.
        QVERIFY(history.save("127.0.0.1", tt::HistoryKind::Downloaded, images,
                             std::chrono::system_clock::from_time_t(1'700'000'000)));
        tt::HistoryDialog historyWindow(history, {}, true, "History");
        check(&historyWindow, "history");

        // Qt's own boxes and dialogs as the program opens them.
        const auto checkModal = [&](const QString& name) {
            // The name is captured by value: checkModal is called with a temporary string that is
            // gone by the time the handler runs inside the following trigger or prompt.
            whenModal([&, name](QWidget* modal) {
                const auto closing = qScopeGuard([modal] { modal->close(); });
                check(modal, name);
            });
        };
        // Each checkModal queues the handler for the very next modal, so it must come directly
        // before the call that opens that modal.
        checkModal("language choice");
        f.window->action("Language…")->trigger();
        checkModal("character set choice");
        f.window->action("Character set…")->trigger();
        // A real QtPrompter opens real Qt message boxes on the main window; each call returns once
        // the queued handler has closed its box.
        tt::QtPrompter boxes(f.window.get());
        checkModal("message box");
        boxes.message("Wrong PIN!");
        checkModal("information box");
        boxes.information("Update STB");
        checkModal("question box");
        boxes.question("Update STB?");
        tt::test::TempDir fileDialogFolder;
        tt::QtBackupFileChooser chooser(f.window.get());
        checkModal("file dialog");
        // Closing the file dialog counts as cancelling, so no path comes back.
        QVERIFY(!chooser.chooseOpenPath(fileDialogFolder.str()));

        // All faults from every window are reported together, one per line, rather than stopping
        // at the first.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void germanMenusAndFileBrowserCarryTheirTranslations()
    {
        // The expected texts are read from the German .ts file itself, so the test follows the
        // catalogue when it changes.
        const TsFile de = readTsFile("de");
        QCOMPARE(m_language.apply("de"), QString("de"));
        tt::test::SampleMainWindow f(&m_language);
        const QStringList expected = translationsOf(de, "tt::MainWindow");
        QStringList entries = menuTexts(f.window.get());
        // A floor on the entry count, so a window with missing menus cannot pass the loop below by
        // having nothing to compare.
        QVERIFY(entries.size() > 20);
        for (const QString& text : entries)
            QVERIFY2(expected.contains(text), qPrintable(text));
        QCOMPARE(f.window->action("connect to STB")->text(),
                 translated(de, "&connect to STB", "tt::MainWindow"));
        QCOMPARE(f.window->findEdit()->placeholderText(), translated(de, "Find channel"));

        ScriptedPrompter prompter;
        tt::test::FakeReachability reachability;
        tt::test::ThreadedFakeClock clock;
        tt::FileBrowserWindow browser(tt::FileBrowserPorts(prompter, reachability, clock), {});
        browser.show();
        // The file browser's Refresh button is looked up in its own context,
        // tt::FileBrowserWindow.
        QCOMPARE(browser.refreshButton()->text(),
                 translated(de, "Refresh", "tt::FileBrowserWindow"));

        // Qt's own standard buttons come from Qt's German catalogue.
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QString("Abbrechen"));
    }

    void arabicLaysTheMainWindowOutRightToLeft()
    {
        const TsFile ar = readTsFile("ar");
        QCOMPARE(m_language.apply("ar"), QString("ar"));
        tt::test::SampleMainWindow f(&m_language);
        tt::MainWindow& w = *f.window;
        // Applying Arabic has to flip the whole window's layout direction, not just its texts.
        QCOMPARE(w.layoutDirection(), Qt::RightToLeft);
        QCOMPARE(w.action("connect to STB")->text(),
                 translated(ar, "&connect to STB", "tt::MainWindow"));
        // The lists run from the right: categories, entries, then the channels at the left.
        QVERIFY(w.categoryGrid()->x() > w.entryGrid()->x());
        // The three lists and the find row run from the right, the reverse of their left-to-right
        // order.
        QVERIFY(w.entryGrid()->x() > w.channelGrid()->x());
        QVERIFY(w.tvButton()->x() > w.findEdit()->x());
        // The channel list's first column, the names, is drawn at the list's right: the dark
        // grey of its text lies in the right part of each row, the icons' colours at the left.
        tt::CGridCtrl* grid = w.channelGrid();
        // At least three channel rows past the fixed rows, since the pixel check below looks at
        // three.
        QVERIFY(grid->rowCount() > grid->fixedRowCount() + 3);
        // Grabs the list's viewport as it is painted, so the check sees where the names are really
        // drawn.
        const QImage image = grid->viewport()->grab().toImage();
        const int width = image.width();
        int textLeft = 0;
        int textRight = 0;
        for (int row = grid->fixedRowCount(); row < grid->fixedRowCount() + 3; ++row) {
            const QRect cell = grid->cellRect(row, 0);
            // The first column's cell reaches the viewport's right edge, within 2 px, and starts
            // right of its first third.
            QVERIFY(cell.right() >= width - 2);
            QVERIFY(cell.left() > width / 3);
            for (int y = cell.top() + 1; y < cell.bottom(); ++y) {
                for (int x = 0; x < width; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // A pixel counts as text when it is dark and almost grey; the coloured icons
                    // have higher saturation and do not count.
                    const bool text = c.value() < 100 && c.saturation() < 40;
                    // Text in the left third counts against the layout and text in the right half
                    // counts for it; the band in between is not counted.
                    if (text && x < width / 3)
                        ++textLeft;
                    else if (text && x > width / 2)
                        ++textRight;
                }
            }
        }
        // Requires more than 50 text pixels on the right and none on the left, and reports both
        // counts if not.
        QVERIFY2(textRight > 50 && textLeft == 0,
                 qPrintable(QStringLiteral("%1 left, %2 right").arg(textLeft).arg(textRight)));
    }

    void aLanguageChangeReachesTheOpenMainWindow()
    {
        tt::test::SampleMainWindow f(&m_language);
        tt::MainWindow& w = *f.window;
        // The English menu texts and the channel list's geometry are saved to compare with once
        // the window is back in English.
        const QStringList english = menuTexts(&w);
        const QRect channels = w.channelGrid()->geometry();
        QVERIFY(english.contains("&connect to STB"));

        m_language.apply("de");
        const TsFile de = readTsFile("de");
        // The retranslation may reach the window only after apply() returns, so the text is polled
        // until it changes.
        QTRY_COMPARE(w.action("connect to STB")->text(),
                     translated(de, "&connect to STB", "tt::MainWindow"));
        QCOMPARE(w.tvButton()->text(), translated(de, "TV Channels", "tt::MainWindow"));

        m_language.apply("he");
        QTRY_COMPARE(w.action("connect to STB")->text(),
                     translated(readTsFile("he"), "&connect to STB", "tt::MainWindow"));
        // Hebrew is right to left as well, so switching from German flips the layout of the open
        // window.
        QCOMPARE(w.layoutDirection(), Qt::RightToLeft);
        // In a right-to-left layout the channel list lies left of the categories.
        QVERIFY(w.channelGrid()->x() < w.categoryGrid()->x());

        m_language.apply("en");
        // Back in English, every menu text returns to what it was, and the list returns to exactly
        // its first geometry.
        QTRY_COMPARE(menuTexts(&w), english);
        QCOMPARE(w.layoutDirection(), Qt::LeftToRight);
        QCOMPARE(w.channelGrid()->geometry(), channels);
    }

private:
    // Shared by every test; cleanup applies English after each one.
    tt::UiLanguage m_language;
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"

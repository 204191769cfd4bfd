/*
 * Qt Test suite that drives the program's small dialogs and message boxes the way a user would:
 * the four-part address field, the connect, PIN and channel number dialogs, the changes question,
 * the Qt prompter's boxes, the busy cursor and the backup file chooser. Each test that opens a
 * modal dialog first registers a callback with whenModal and only then calls exec() or the
 * prompter method; the callback gets the modal widget, reads or edits it and closes it by clicking
 * a button that button() finds by its English name. Dialogs that report errors get a
 * ScriptedPrompter, and the tests compare the texts it recorded instead of handling real boxes.
 */
#include "app/ui/backup_file_chooser.h"
#include "app/ui/changes_question.h"
#include "app/ui/channel_number_dialog.h"
#include "app/ui/connect_dialog.h"
#include "app/ui/ipv4_edit.h"
#include "app/ui/pin_dialog.h"
#include "app/ui/qt_prompter.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"
#include "support/ui/bracket_translator.h"
#include "support/ui/ui_support.h"
#include "widgets/busy_cursor.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

using tt::test::button;
using tt::test::ScriptedPrompter;
using tt::test::whenModal;

namespace {

// Types into whichever widget has the focus, as a user would.
void type(const QString& text)
{
    // Focus is looked up again for every character, so when the field moves focus to the next part
    // after a dot or a third digit, the following characters land there; toLatin1 limits the text
    // to Latin-1 characters.
    for (QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

} // namespace

// Each private slot is one test case; slots ending in _data supply the rows for the slot of the
// same name.
class TestSmallDialogs : public QObject
{
    Q_OBJECT

private slots:
    void addressFieldParsesAndPrints_data()
    {
        QTest::addColumn<QString>("prefilled");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "192.168.0.20"
                               << "192.168.0.20";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("part above 255") << "10.0.0.256"
                                        << "";
        QTest::newRow("three parts") << "10.0.1"
                                     << "";
        QTest::newRow("letters") << "a.b.c.d"
                                 << "";
        QTest::newRow("leading zeros") << "010.000.001.002"
                                       << "10.0.1.2";
    }
    void addressFieldParsesAndPrints()
    {
        QFETCH(QString, prefilled);
        QFETCH(QString, shown);
        tt::Ipv4Edit edit;
        edit.setText(prefilled);
        QCOMPARE(edit.text(), shown);
    }

    // The window must be active, or the key clicks sent by type() reach no focused part.
    void addressFieldTakesOnlyNumbersUpTo255()
    {
        tt::Ipv4Edit edit;
        edit.show();
        edit.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        edit.part(0)->setFocus();
        type("127.0.0.1");
        QCOMPARE(edit.text(), QString("127.0.0.1"));

        edit.setText(QString());
        edit.part(0)->setFocus();
        // Trace: '9' is taken, 'x' is refused, the next '9' gives "99" and the last '9' would make
        // 999, above 255, so the part stays "99"; the lone "9" typed next is refused the same way.
        type("9x99");
        QCOMPARE(edit.part(0)->text(), QString("99"));
        type("9");
        QCOMPARE(edit.part(0)->text(), QString("99"));
        type(".25");
        QCOMPARE(edit.part(0)->text(), QString("99"));
        QCOMPARE(edit.part(1)->text(), QString("25"));
        // Blank parts stay blank: the text is then no address.
        QCOMPARE(edit.text(), QString("99.25.."));

        // A whole address typed over a filled field: the dot after a third digit that
        // already moved on does not skip a part.
        for (const QString& typed : {QString("127.66.2.1"), QString("10.100.200.3")}) {
            edit.setText("192.168.0.20");
            edit.part(0)->setFocus();
            // Selecting the prefilled "192" lets the first typed digit replace it instead of being
            // refused.
            edit.part(0)->selectAll();
            type(typed);
            QCOMPARE(edit.text(), typed);
        }

        // Pasting a whole address into any part fills the four parts; a text that is not
        // an address changes nothing.
        QGuiApplication::clipboard()->setText(" 10.20.30.40\n");
        edit.part(1)->setFocus();
        QTest::keySequence(edit.part(1), QKeySequence::Paste);
        QCOMPARE(edit.text(), QString("10.20.30.40"));
        // The part 300 is out of range, so this paste must leave the earlier address in place.
        QGuiApplication::clipboard()->setText("10.20.300.1");
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Paste);
        QCOMPARE(edit.text(), QString("10.20.30.40"));
    }

    void connectDialogYieldsTheTypedAddress()
    {
        // The constructor text prefills the four parts, so the callbacks below only change what
        // they need.
        tt::ConnectDialog dialog("10.1.2.3");
        QCOMPARE(dialog.windowTitle(), QString("Connect"));
        whenModal([](QWidget* modal) {
            auto* d = qobject_cast<tt::ConnectDialog*>(modal);
            QVERIFY(d);
            d->addressEdit()->part(3)->setText("44");
            button(d, "Connect")->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.address(), QString("10.1.2.44"));

        // One part left blank does not become 0.
        whenModal([](QWidget* modal) {
            auto* d = qobject_cast<tt::ConnectDialog*>(modal);
            QVERIFY(d);
            d->addressEdit()->part(1)->clear();
            button(d, "Connect")->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.address(), QString("10..2.44"));

        // The same dialog object is executed a third time; Exit rejects it.
        whenModal([](QWidget* modal) { button(modal, "Exit")->click(); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }

    void openDialogsFollowALanguageChange()
    {
        ScriptedPrompter prompter;
        tt::ConnectDialog connect("10.1.2.3");
        tt::ChannelNumberDialog number(12, prompter);
        tt::PinDialog pin("1234", prompter);
        // The empty braces pass an empty fourth argument.
        tt::ChangesQuestion question("torin-twin", "Update STB?", "1 channel added\n\nline", {});
        // The label that names the dialog's field.
        const auto label = [](QWidget* dialog) {
            for (const QLabel* l : dialog->findChildren<QLabel*>()) {
                if (l->buddy())
                    return l->text();
            }
            return QString();
        };
        // The order here must match the english list below, because the translated list is checked
        // index by index and index 4 is singled out.
        const auto texts = [&] {
            return QStringList{connect.windowTitle(),
                               label(&connect),
                               button(&connect, "Connect")->text(),
                               button(&connect, "Exit")->text(),
                               connect.addressEdit()->part(2)->accessibleName(),
                               number.windowTitle(),
                               label(&number),
                               number.field()->accessibleName(),
                               button(&number, "Apply")->text(),
                               pin.windowTitle(),
                               pin.field()->accessibleName(),
                               question.changesButton()->text(),
                               question.lines()->accessibleName()};
        };
        const QStringList english{"Connect",
                                  "IP Address :",
                                  "Connect",
                                  "Exit",
                                  "Address part 3 of 4",
                                  "channel number display",
                                  "channel number display : ",
                                  "channel number display",
                                  "Apply",
                                  "Enter PIN",
                                  "PIN",
                                  "Show changes",
                                  "Changes"};
        QCOMPARE(texts(), english);

        tt::test::BracketTranslator brackets;
        QVERIFY(qApp->installTranslator(&brackets));
        // QTRY_COMPARE processes events until the title changes, so the texts read next are
        // already the retranslated ones.
        QTRY_COMPARE(pin.windowTitle(), QString("[Enter PIN]"));
        QStringList translated = texts();
        // The buttons are still found by their English names.
        for (int i = 0; i < english.size(); ++i) {
            // trimmed() is needed because the label "channel number display : " ends in a space,
            // which the translated text need not contain at that spot.
            QVERIFY2(translated[i].startsWith('[') && translated[i].contains(english[i].trimmed()),
                     qPrintable(translated[i]));
        }
        QCOMPARE(translated[4], QString("[Address part 3 of 4]"));
        // The address reads from left to right whatever the language's direction.
        QCOMPARE(connect.addressEdit()->layoutDirection(), Qt::LeftToRight);

        QVERIFY(qApp->removeTranslator(&brackets));
        // After the translator is removed every text must come back to English, again once the
        // events have been processed.
        QTRY_COMPARE(texts(), english);
    }

    void wrongPinKeepsTheDialogOpen()
    {
        ScriptedPrompter prompter;
        tt::PinDialog dialog("0042", prompter);
        QCOMPARE(dialog.windowTitle(), QString("Enter PIN"));
        QCOMPARE(dialog.field()->echoMode(), QLineEdit::Password);
        bool stillOpenAfterWrong = false;
        QString keptText;
        bool focusOnField = false;
        whenModal([&](QWidget* modal) {
            // static_cast relies on the only modal dialog here being the PIN dialog just executed.
            auto* d = static_cast<tt::PinDialog*>(modal);
            // "42" differs from the expected "0042", so leading zeros count and this first try is
            // wrong.
            QTest::keyClicks(d->field(), "42");
            button(d, "OK")->click();
            // These are read right after the click: a wrong PIN must leave the dialog open, keep
            // the typed text and put the focus back on the field.
            stillOpenAfterWrong = d->isVisible();
            keptText = d->field()->text();
            focusOnField = d->focusWidget() == d->field();
            d->field()->setText("0042");
            button(d, "OK")->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(stillOpenAfterWrong);
        QCOMPARE(keptText, QString("42"));
        QVERIFY(focusOnField);
        // Exactly one message is expected, so the second, correct try adds none.
        QCOMPARE(prompter.texts(), std::vector<std::string>{"Wrong PIN!"});
    }

    void pinDialogExitCancels()
    {
        ScriptedPrompter prompter;
        tt::PinDialog dialog("7391", prompter);
        whenModal([](QWidget* modal) { button(modal, "Exit")->click(); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        // Leaving with Exit must not show any message.
        QVERIFY(prompter.shown.empty());
    }

    // A question that lists more than the screen holds scrolls its text; the box and its
    // buttons stay on the screen.
    void aLongQuestionKeepsItsButtonsOnTheScreen()
    {
        tt::QtPrompter prompter;
        std::string text = "Delete transponder and channels?\n\n11493/22000/H";
        // 1500 channel lines make a text much taller than any screen the test can run on.
        for (int i = 0; i < 1500; ++i)
            text += "\n   Channel " + std::to_string(i);
        bool seen = false;
        whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            const QRect screen = box->screen()->availableGeometry();
            // The whole box, not only its text, must fit in the screen's available height.
            QVERIFY2(box->height() <= screen.height(), qPrintable(QString::number(box->height())));
            QPushButton* yes = qobject_cast<QPushButton*>(box->button(QMessageBox::Yes));
            QVERIFY(yes);
            // The Yes button's bottom-right corner, mapped into box coordinates, must lie inside
            // the box, so the button is not cut off.
            const QPoint corner = yes->mapTo(box, QPoint(yes->width(), yes->height()));
            QVERIFY(corner.y() <= box->height());
            QVERIFY(box->findChild<QScrollArea*>(QStringLiteral("messageScroll")));
            seen = true;
            yes->click();
        });
        // question() returns true when Yes is clicked.
        QVERIFY(prompter.question(text));
        QVERIFY(seen);
    }

    void qtPrompterBoxesCarryTheModelName()
    {
        tt::QtPrompter prompter;
        QString title, text;
        QMessageBox::StandardButtons buttons;
        int width = 0, captionWidth = 0;
        // Each call arms one callback that records the next box and then closes it with the given
        // button, so it must come just before the prompter call it is meant to catch.
        auto capture = [&](QMessageBox::StandardButton press) {
            // press is copied because capture returns before the box opens and its parameter would
            // be gone; the other variables are locals of this test and outlive the callback.
            whenModal([&, press](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                title = box->windowTitle();
                text = box->text();
                buttons = box->standardButtons();
                width = box->width();
                QFont bold = box->font();
                bold.setBold(true);
                // The caption is measured in a bold version of the box's font.
                captionWidth = QFontMetrics(bold).horizontalAdvance(title);
                box->button(press)->click();
            });
        };
        capture(QMessageBox::Ok);
        prompter.message(tt::Msg::ConnectionFailed);
        QCOMPARE(title, QString("torin-twin"));
        QCOMPARE(text, QString("Connection failed!"));
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

        // The shortest text still leaves the title bar room for the whole caption, its
        // icon and its three buttons.
        capture(QMessageBox::Ok);
        prompter.information(tt::Msg::UpdateStb);
        QCOMPARE(text, QString("Update STB"));
        QVERIFY2(width >= captionWidth + 120, qPrintable(QString::number(width)));

        capture(QMessageBox::Yes);
        QVERIFY(prompter.question(tt::Msg::ExitProgram));
        QCOMPARE(title, QString("torin-twin"));
        QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
        capture(QMessageBox::No);
        // Answering No makes question() return false.
        QVERIFY(!prompter.question(tt::Msg::UpdateStbQuestion));
        QCOMPARE(text, QString("Update STB?"));

        // With details: the same question and buttons, and a "Show changes" area.
        QString details, closed, opened;
        QString counts;
        bool shownAtFirst = true;
        int minimumLines = 0;
        QSize enlarged;
        whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<tt::ChangesQuestion*>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text()->text();
            // The dialog's button box flags are converted through int so they can be compared with
            // the QMessageBox flags expected below.
            buttons = QMessageBox::StandardButtons(int(box->buttons()->standardButtons()));
            // The list of changes must start hidden until "Show changes" is clicked.
            shownAtFirst = box->lines()->isVisible();
            closed = box->changesButton()->text();
            box->changesButton()->click();
            opened = box->changesButton()->text();
            QVERIFY(box->lines()->isVisible());
            counts = box->counts()->text();
            details = box->lines()->toPlainText();
            // Minimum height divided by the line spacing gives how many text lines the list shows
            // at least; at least 20 are required.
            minimumLines =
                box->lines()->minimumHeight() / QFontMetrics(box->lines()->font()).lineSpacing();
            // The user makes it larger; the next question opens as it was left.
            box->resize(box->size() + QSize(200, 150));
            enlarged = box->size();
            QVERIFY(box->isSizeGripEnabled());
            box->buttons()->button(QDialogButtonBox::Yes)->click();
        });
        // One moved channel in the counts and one TvChannelMoved change with "A", "1" and "2" must
        // read back as "> A: TV 1 -> 2" in the list.
        tt::DiffReport report;
        report.counts[static_cast<std::size_t>(tt::DiffCount::ChannelsMoved)] = 1;
        report.changes = {{tt::DiffChangeKind::TvChannelMoved, {"A", "1", "2"}, {}}};
        // empty is set by hand so the report is not treated as having no changes.
        report.empty = false;
        QVERIFY(prompter.questionWithDetails("Update STB?", report));
        QCOMPARE(title, QString("torin-twin"));
        QCOMPARE(text, QString("Update STB?"));
        QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(!shownAtFirst);
        QCOMPARE(closed, QString("Show changes"));
        QCOMPARE(opened, QString("Hide changes"));
        QVERIFY2(counts.startsWith("channels added: 0\nchannels removed: 0\nchannels moved: 1\n"),
                 qPrintable(counts));
        QVERIFY2(counts.endsWith("\nuser lists changed: 0"), qPrintable(counts));
        QCOMPARE(details, QString("> A: TV 1 -> 2\n"));
        QVERIFY2(minimumLines >= 20, qPrintable(QString::number(minimumLines)));

        // Kept for the next question: open, at the size left; Escape answers No.
        bool shownAgain = false;
        QSize sizeAgain;
        whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<tt::ChangesQuestion*>(modal);
            QVERIFY(box);
            shownAgain = box->lines()->isVisible();
            sizeAgain = box->size();
            counts = box->counts()->text();
            // Escape closes the question as No, so questionWithDetails returns false.
            QTest::keyClick(box, Qt::Key_Escape);
        });
        // The report passed here is empty, so the counts must read "No changes.", while the list
        // stays open and the size stays as left by the previous question.
        QVERIFY(!prompter.questionWithDetails("Update STB?", tt::DiffReport{}));
        QVERIFY(shownAgain);
        QCOMPARE(sizeAgain, enlarged);
        QCOMPARE(counts, QString("No changes."));
    }

    // A wrong PIN entered through the prompter opens "Wrong PIN!" on top of the PIN dialog, and
    // the PIN dialog must still be open when that box closes.
    void qtPrompterPinDialogShowsWrongPinOverItself()
    {
        tt::QtPrompter prompter;
        QString boxText;
        bool pinStillOpen = false;
        whenModal([&](QWidget* modal) {
            auto* pin = qobject_cast<tt::PinDialog*>(modal);
            QVERIFY(pin);
            pin->field()->setText("1234");
            // The "Wrong PIN!" box opens on top of the PIN dialog and is closed first.
            whenModal([&, pin](QWidget* box) {
                auto* message = qobject_cast<QMessageBox*>(box);
                QVERIFY(message);
                boxText = message->text();
                message->button(QMessageBox::Ok)->click();
                // The next try is queued with a zero timer so it runs after the box's own event
                // loop has returned and the PIN dialog is modal again; tying it to pin drops it if
                // that dialog is gone.
                QTimer::singleShot(0, pin, [&, pin] {
                    pinStillOpen = pin->isVisible();
                    pin->field()->setText("0815");
                    button(pin, "OK")->click();
                });
            });
            button(pin, "OK")->click();
        });
        // enterPin returns true once the right PIN "0815" is accepted.
        QVERIFY(prompter.enterPin("0815"));
        QCOMPARE(boxText, QString("Wrong PIN!"));
        QVERIFY(pinStillOpen);

        whenModal([](QWidget* modal) { button(modal, "Exit")->click(); });
        // Leaving the connect dialog with Exit yields no address.
        QCOMPARE(prompter.connectAddress("1.2.3.4"), std::nullopt);
    }

    void busyCursorIsRestoredOnEveryPath()
    {
        // True only while an override cursor with the wait shape is set.
        auto busy = [] {
            const QCursor* c = QApplication::overrideCursor();
            return c && c->shape() == Qt::WaitCursor;
        };
        // runBlocking returns what the function returns, and the wait cursor is set while the
        // function runs.
        QCOMPARE(tt::runBlocking([&] { return busy(); }), true);
        QVERIFY(!QApplication::overrideCursor());
        // The exception must pass through runBlocking and the override cursor must still be
        // removed.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, tt::runBlocking([]() -> int {
                                     throw std::runtime_error("exchange failed");
                                 }));
        QVERIFY(!QApplication::overrideCursor());

        // A box shown during the exchange has the normal cursor; the busy one comes back.
        tt::QtPrompter prompter;
        bool busyUnderBox = true;
        bool busyAfterBox = false;
        // A message shown inside the blocking work must take away the override cursor while it is
        // open and bring back the wait cursor once it closes.
        tt::runBlocking([&] {
            whenModal([&](QWidget* modal) {
                busyUnderBox = QApplication::overrideCursor() != nullptr;
                // The cast result is used unchecked; the box shown by message() is the only modal
                // widget expected here.
                qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
            });
            prompter.message(tt::Msg::RecvError);
            busyAfterBox = busy();
        });
        QVERIFY(!busyUnderBox);
        QVERIFY(busyAfterBox);
        QVERIFY(!QApplication::overrideCursor());
    }

    void backupFileDialogs()
    {
        tt::test::TempDir dir;
        // The chooser is built with no parent widget.
        tt::QtBackupFileChooser chooser(nullptr);
        QString title, suffix, folder;
        QStringList filters;
        bool save = false, confirms = false;
        whenModal([&](QWidget* modal) {
            auto* d = qobject_cast<QFileDialog*>(modal);
            QVERIFY(d);
            title = d->windowTitle();
            filters = d->nameFilters();
            suffix = d->defaultSuffix();
            folder = d->directory().absolutePath();
            save = d->acceptMode() == QFileDialog::AcceptSave;
            confirms = !d->testOption(QFileDialog::DontConfirmOverwrite);
            // The name is picked without a suffix, so the default suffix is what must add ".ech".
            d->selectFile(QString::fromStdString(dir.file("backup")));
            // accept is called by name through the meta-object system, which runs the file
            // dialog's own accept so the selected file is taken.
            QMetaObject::invokeMethod(d, "accept");
        });
        const auto chosen = chooser.chooseSavePath(dir.str());
        QCOMPARE(title, QString("Channel Backup File"));
        QCOMPARE(filters, QStringList{"Channel Backup File(*.ech)"});
        QCOMPARE(suffix, QString("ech"));
        // The folder from QDir uses '/' separators, so it is converted before comparing it with
        // the native path of the temporary folder.
        QCOMPARE(QDir::toNativeSeparators(folder), QString::fromStdString(dir.str()));
        QVERIFY(save && confirms);
        QCOMPARE(chosen, std::optional<std::string>(dir.file("backup.ech")));

        whenModal([&](QWidget* modal) {
            auto* d = qobject_cast<QFileDialog*>(modal);
            QVERIFY(d);
            save = d->acceptMode() == QFileDialog::AcceptSave;
            folder = d->directory().absolutePath();
            d->reject();
        });
        // Given a file path, the open dialog must start in that file's folder; rejecting it yields
        // no path.
        QCOMPARE(chooser.chooseOpenPath(dir.file("backup.ech")), std::nullopt);
        QVERIFY(!save);
        QCOMPARE(QDir::toNativeSeparators(folder), QString::fromStdString(dir.str()));
    }

    // Allowed numbers are 10 to 30; refused input leaves the value at its initial 10, and " 12abc"
    // is accepted as 12 because only its leading number is read.
    void channelNumberRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("value");
        QTest::newRow("9") << "9" << false << 10;
        QTest::newRow("31") << "31" << false << 10;
        QTest::newRow("letters") << "abc" << false << 10;
        QTest::newRow("10") << "10" << true << 10;
        QTest::newRow("30") << "30" << true << 30;
        QTest::newRow("leading decimal") << " 12abc" << true << 12;
    }
    void channelNumberRange()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(int, value);
        ScriptedPrompter prompter;
        // The dialog starts with 10, which is both the lowest allowed number and the value
        // expected after any refused input.
        tt::ChannelNumberDialog dialog(10, prompter);
        QCOMPARE(dialog.windowTitle(), QString("channel number display"));
        QCOMPARE(dialog.field()->text(), QString("10"));
        QVERIFY(dialog.field()->alignment() & Qt::AlignRight);
        bool stayedOpen = false;
        whenModal([&](QWidget* modal) {
            auto* d = static_cast<tt::ChannelNumberDialog*>(modal);
            d->field()->setText(typed);
            button(d, "Apply")->click();
            // A dialog still visible after Apply means the input was refused; it is then closed
            // with Exit so exec() returns.
            stayedOpen = d->isVisible();
            if (stayedOpen)
                button(d, "Exit")->click();
        });
        const int result = dialog.exec();
        QCOMPARE(result == QDialog::Accepted, accepted);
        QCOMPARE(stayedOpen, !accepted);
        // The value is compared after both outcomes, so a refused input must not have changed it.
        QCOMPARE(dialog.value(), value);
        if (accepted)
            QVERIFY(prompter.shown.empty());
        else
            QCOMPARE(prompter.texts(), std::vector<std::string>{"Channel number range : 10 ~ 30"});
    }
};

// QTEST_MAIN supplies main() with an application object and runs every test slot; the moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSmallDialogs)
#include "tst_small_dialogs.moc"
